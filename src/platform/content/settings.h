#pragma once

#include <map>

#include "platform/base/name.h"
#include "platform/input/input_action.h"
#include "platform/input/input_axis.h"
#include "platform/physics/physics_settings.h"
#include "platform/scene/object.h"
#include "platform/services/service_settings.h"

namespace Platform {

/// The content folder's `settings.json`.
struct Settings {
    DESCRIBED(Settings);

    /// Paths without the extension. A scene's name is the last part of its path; its build index is its place here.
    std::vector<std::string> scenes;
    /// Templates that are instantiated before the first scene and outlive every scene.
    std::vector<std::string> persistent;
    /// The names of layers 0 to 31.
    std::vector<std::string> layers{"Default"};
    PhysicsSettings physics;
    /// From the back to the front.
    std::vector<Name> sortingLayers{"Default"_name};
    /// Added to the standard axes, or in their place when named alike.
    std::vector<InputAxis> axes;
    std::vector<ActionMap> actions;
    std::string version = "1.0";
    int buildNumber = 1;
    std::string credits;  ///< One line, for the splash and the menu.
    ServiceSettings services;
    /// What scrambled save files are combined with, from 1 to 1023. Changing it makes those files unreadable.
    int saveScrambleKey = 423;
    /// Set by the bake. Content that was never baked has no terrain, ropes or path grids.
    bool baked = false;

    static Settings& Get();

    void WhenLoaded();
};

}  // namespace Platform
