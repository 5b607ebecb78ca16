/*
 * Builds the action set from the settings and keeps the player's rebindings as JSON, keyed by the
 * place of the binding. Saving and loading form the keys through the same helper, so the two
 * agree.
 */
#include "platform/input/action_set.h"

#include "platform/base/log.h"
#include "platform/content/assets.h"
#include "platform/content/settings.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

constexpr std::string_view settingsPath = "settings";

// Answers to the path "settings" alone. The maps are copied, so rebinding a control leaves the
// settings as they were.
const AssetImporter importer(&ActionSet::StaticType, [](const std::string& path) -> Asset* {
    if (path != settingsPath) return nullptr;
    ActionSet& set = NewAsset<ActionSet>();
    set.maps = Settings::Get().actions;
    return &set;
});

/// By "map/action/index of the binding".
using Overrides = std::map<std::string, ActionControl>;

// A template, so that it serves both the const set that is saved and the one that is changed. The
// index restarts with each action: the second binding of "Jump" in the map "Player" is
// "Player/Jump/1". Reordering bindings in the content therefore moves a saved override to another
// binding.
template <class Maps, class Visit>
void ForEachBinding(Maps& maps, Visit visit) {
    for (auto& map : maps) {
        for (auto& action : map.actions) {
            int index = 0;
            for (auto& binding : action.bindings)
                visit(binding, fmt::format("{}/{}/{}", map.name, action.name, index++));
        }
    }
}

// Unreadable text counts as no overrides, so LoadOverrides then clears those that are set.
Overrides ParseOverrides(std::string_view json) {
    try {
        return FromSaveJson<Overrides>(json);
    } catch (const ContentError& error) {
        Log::Warning("The saved controls cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace

DESCRIBE(ActionSet, Asset, FIELDS(maps));

ActionSet& ActionSet::FromSettings() { return Assets::Load<ActionSet>(settingsPath); }

// The pointer leads into `maps` and is good only until the maps or their actions are added to,
// removed or replaced.
InputAction* ActionSet::Find(Name action) {
    for (ActionMap& map : maps) {
        const auto found = std::ranges::find(map.actions, action, &InputAction::name);
        if (found != map.actions.end()) return &*found;
    }
    return nullptr;
}

std::string ActionSet::SaveOverrides() const {
    Overrides overrides;
    ForEachBinding(maps, [&](const ActionBinding& binding, const std::string& id) {
        if (binding.rebound) overrides[id] = *binding.rebound;
    });
    return ToSaveJson(overrides);
}

void ActionSet::LoadOverrides(std::string_view json) {
    const Overrides overrides = ParseOverrides(json);
    ForEachBinding(maps, [&](ActionBinding& binding, const std::string& id) {
        // Assigned even when nothing is saved for the binding, so that an earlier override doesn't
        // survive the load.
        binding.rebound = overrides.contains(id) ? std::optional(overrides.at(id)) : std::nullopt;
    });
}

void ActionSet::RemoveOverrides() {
    ForEachBinding(maps, [](ActionBinding& binding, const std::string&) { binding.rebound.reset(); });
}

void ActionSet::RemoveOverrides(Name group) {
    ForEachBinding(maps, [group](ActionBinding& binding, const std::string&) {
        if (binding.group == group) binding.rebound.reset();
    });
}

}  // namespace Platform
