/*
 * Resolves which material, colour, sorting and collider settings a terrain uses, from the holder's
 * own values, a scene decorator's substitutes and the terrain material. The getters work these out
 * afresh on each call, so a change of control shows at once.
 */
#include "terrain/generation/terrain/terrain_2d_material_holder.h"

#include "platform/render/material.h"

namespace Zephrin2d {

DESCRIBE(Terrain2DMaterialHolder, Record,
         FIELDS(enabled, terrainMaterial, material, tint, useTint, createColliders, physicsSettingsSource,
                overrideColliderSettings, sceneDecoratorUseSettings, sceneTerrainMaterial, sceneTint,
                changeSortingLayerOptions, overrideSortingSettings));

// Clearing a slot with null keeps the sorting settings and lastUsedMaterial. Any other value
// overwrites overrideSortingSettings, so custom sorting has to be set after the material.
void Terrain2DMaterialHolder::Assign(Ref<Terrain2DMaterial>& slot, Ref<Terrain2DMaterial> value) {
    slot = value;
    if (!value) return;
    overrideSortingSettings.CopyFrom(value->sortingSettings);
    lastUsedMaterial = value;
}

Ref<Terrain2DMaterial> Terrain2DMaterialHolder::GetTerrainMaterial() const {
    return sceneDecoratorUseSettings.IsInControl() ? sceneTerrainMaterial : terrainMaterial;
}

Ref<Material> Terrain2DMaterialHolder::GetCurrentMaterial() const {
    if (sceneDecoratorUseSettings.IsInControl()) {
        if (sceneTint.material) return sceneTint.material;
        if (sceneTerrainMaterial) return sceneTerrainMaterial->material;
    }
    // Null when the holder has neither a material nor a terrain material.
    return material || !terrainMaterial ? material : terrainMaterial->material;
}

std::optional<Color> Terrain2DMaterialHolder::GetColors(TerrainType type) const {
    std::optional<Color> color;
    if (sceneDecoratorUseSettings.IsInControl() && sceneTint.useTint) color = sceneTint.tint;
    // The holder's own tint replaces the decorator's; the two are not mixed.
    if (useTint) color = tint;

    const Terrain2DMaterial* current = GetTerrainMaterial();
    if (type != TerrainType::FILL || !current || current->fillType != Terrain2DMaterial::FillType::COLOR) return color;
    // A white tint over a fill of (0, 0.5, 1) gives (0.5, 0.75, 1).
    return color ? (*color + current->colorFill) * 0.5f : current->colorFill;
}

const SortingSettings& Terrain2DMaterialHolder::GetCurrentSortingOptions() const {
    // Without the override, a terrain material must be set.
    return changeSortingLayerOptions ? overrideSortingSettings : GetTerrainMaterial()->sortingSettings;
}

const SplineColliderSettings& Terrain2DMaterialHolder::GetCurrentColliderSettings() const {
    const bool isLocal = physicsSettingsSource == PhysicsSettingsSource::LOCAL;
    return isLocal ? overrideColliderSettings : GetTerrainMaterial()->colliderSettings;
}

}  // namespace Zephrin2d
