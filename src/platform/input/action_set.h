#pragma once

#include "platform/input/input_action.h"
#include "platform/scene/asset.h"

namespace Platform {

/// Maps of actions, with the player's binding overrides. Content refers to the "actions" of the settings as
/// "settings".
class ActionSet final : public Asset {
    DESCRIBED(ActionSet);

public:
    std::vector<ActionMap> maps;

    static ActionSet& FromSettings();

    /// The first action of that name in any map, or null.
    InputAction* Find(Name action);

    std::string SaveOverrides() const;
    /// Replaces all overrides. Those of bindings that no longer exist are dropped, and damaged text with a warning.
    void LoadOverrides(std::string_view json);
    void RemoveOverrides();
    /// Only those of one control scheme.
    void RemoveOverrides(Name group);
};

}  // namespace Platform
