#pragma once

#include "terrain/generation/material/terrain_2d_material.h"
#include "terrain/spline/components/scene_decorator_link.h"
#include "terrain/spline/decoration/render_colors.h"

namespace Zephrin2d {

enum class PhysicsSettingsSource { SAME_AS_MATERIAL, LOCAL };

/// A terrain material as one terrain uses it.
struct Terrain2DMaterialHolder {
    DESCRIBED(Terrain2DMaterialHolder);

    /// The material most recently given to any holder.
    static inline Ref<Terrain2DMaterial> lastUsedMaterial;

    bool enabled = true;
    Ref<Terrain2DMaterial> terrainMaterial;
    Ref<Material> material;  ///< In place of the terrain material's.
    Color tint = Color::white;
    bool useTint = false;
    bool createColliders = true;
    PhysicsSettingsSource physicsSettingsSource = PhysicsSettingsSource::SAME_AS_MATERIAL;
    SplineColliderSettings overrideColliderSettings;
    SceneDecoratorUseSettings sceneDecoratorUseSettings;
    Ref<Terrain2DMaterial> sceneTerrainMaterial;  ///< This and the tint are a scene decorator's substitutes.
    RenderTintColor sceneTint;
    bool changeSortingLayerOptions = false;
    SortingSettings overrideSortingSettings;

    void SetTerrainMaterial(Ref<Terrain2DMaterial> value) { Assign(terrainMaterial, value); }
    void SetTerrainMaterial_BySceneDecorator(Ref<Terrain2DMaterial> value) { Assign(sceneTerrainMaterial, value); }

    /// The one in use: the scene decorator's while that is in control.
    Ref<Terrain2DMaterial> GetTerrainMaterial() const;
    /// Its own, or the one in use if it has none.
    Ref<Terrain2DMaterial> GetOwnTerrainMaterial() const {
        return terrainMaterial ? terrainMaterial : GetTerrainMaterial();
    }
    Ref<Material> GetCurrentMaterial() const;
    /// The blend of the colours that apply to such a piece, if any does.
    std::optional<Color> GetColors(TerrainType type) const;
    const SortingSettings& GetCurrentSortingOptions() const;
    const SplineColliderSettings& GetCurrentColliderSettings() const;

private:
    void Assign(Ref<Terrain2DMaterial>& slot, Ref<Terrain2DMaterial> value);
};

}  // namespace Zephrin2d
