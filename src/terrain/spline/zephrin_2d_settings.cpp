/*
 * Supplies the settings object that callers share: the stored resource if it is found, otherwise
 * defaults kept in memory.
 */
#include "terrain/spline/zephrin_2d_settings.h"

#include "platform/content/assets.h"
#include "platform/render/material.h"

namespace Zephrin2d {

DESCRIBE(Zephrin2DSettings, Asset,
         FIELDS(bezierSpline_quality, bezierSpline_shapeTangentMode, bezierSpline_snapMode, arch_architectureMode,
                bezierSpline_smoothness, bezierSpline_splineAlwaysVisible, bezierSpline_sceneHandleSize,
                materials_createSplineWhenCreatingMaterial, terrain2d_defaultMat));

Zephrin2DSettings& Zephrin2DSettings::GetOrCreateSettings() {
    constexpr std::string_view path = "Assets/Ardenvale/Plugins/Resources";
    static Ref<Zephrin2DSettings> fileInstance, runtimeInstance;

    // The search is repeated on each call until it succeeds, so a resource that turns up later
    // takes over. References handed out before then still point to the runtime defaults.
    if (!fileInstance) fileInstance = Platform::Assets::FindResource<Zephrin2DSettings>("Zephrin2DSettings");
    if (fileInstance) return *fileInstance;
    // Made once and kept, so changes to it last between calls.
    if (!runtimeInstance) {
        Log::Warning("Couldnt not write a Config file at path '{}/Zephrin2DSettings.asset'. Using runtime data instead",
                     path);
        runtimeInstance = NewAsset<Zephrin2DSettings>();
    }
    return *runtimeInstance;
}

}  // namespace Zephrin2d
