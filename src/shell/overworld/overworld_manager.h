#pragma once

#include "platform/input/input_action.h"
#include "platform/ui/graphics/text_label.h"
#include "world/level/world_level_data.h"
#include "world/overworld/overworld_map.h"

namespace TovaleeAdventure {

/// What the game adds to the map: the star counts, the way back to the menu, and the intro behind the node "Start".
class OverworldManager final : public Component {
    DESCRIBED(OverworldManager);

public:
    using OverworldNode = Corvane::TaldorEngine::OverworldNode;

    Ref<Corvane::TaldorEngine::OverworldMap> OverworldMap;
    Ref<Platform::TextLabel> levelStarsLabel;
    Ref<Platform::TextLabel> labelTotalStars;
    /// Every level record under the map, once the first frame has loaded them.
    std::vector<Ref<::WorldLevelData>> AllWorldsData;

    void OnEnterNodeLevel(Ref<OverworldNode> nodeLevel);
    void OnExitNodeLevel(Ref<OverworldNode>) { levelStarsLabel->SetText(""); }

    /// Leads to the menu, as Escape does.
    void OnStartInput(const Platform::ActionContext& context);
    void OnJumpInput(const Platform::ActionContext& context);

private:
    void WhenCreated() override { Time::SetScale(1); }
    void WhenStarted() override { StartRoutine(ShowStarsOnceLoaded()); }
    void EachFrame() override;

    Routine ShowStarsOnceLoaded();
    void UseIfStart(const OverworldNode* node) const;
};

/// Names the parts of a level's node.
class OverworldLevel final : public Component {
    DESCRIBED(OverworldLevel);

public:
    Ref<SceneObject> LockImage;
    Ref<SceneObject> LabelNumber;
    Ref<::WorldLevelData> WorldLevelData;  ///< Its own, taken as it wakes.

private:
    void WhenCreated() override { WorldLevelData = Owner().Find<::WorldLevelData>(); }
};

}  // namespace TovaleeAdventure
