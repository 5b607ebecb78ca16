/*
 * Shows star counts on the overworld map and turns input into scene changes. The total is summed
 * once, by a routine that runs a frame after the start, while entering and leaving nodes changes
 * the count of a single level. Pointer and jump both end in UseIfStart; Escape and the start
 * action lead to the main menu.
 */
#include "shell/overworld/overworld_manager.h"

#include "shell/flow/scene_change.h"

namespace TovaleeAdventure {

namespace {

using Platform::ActionContext;

// A held left button goes before touches, and of several touches the first counts. Empty when
// nothing is held.
std::optional<Vector2> HeldPointer() {
    if (Input::MouseHeld(0)) return Input::MousePosition();
    if (!Input::Touches().empty()) return Input::Touches().front().position;
    return {};
}

}  // namespace

DESCRIBE(OverworldManager, Component, FIELDS(OverworldMap, levelStarsLabel, labelTotalStars),
         METHODS(OnEnterNodeLevel, OnExitNodeLevel, OnStartInput, OnJumpInput));
DESCRIBE(OverworldLevel, Component, FIELDS(LockImage, LabelNumber), REQUIRES(WorldLevelData));

Routine OverworldManager::ShowStarsOnceLoaded() {
    // The records are loaded during the first frame, so an earlier sum could miss stars.
    co_await NextFrame();
    const std::vector<WorldLevelData*> records = OverworldMap->Owner().FindAllBelow<WorldLevelData>();
    AllWorldsData.assign(records.begin(), records.end());
    std::int64_t total = 0;
    for (const WorldLevelData* record : records) total += record->GetValue().CollectedStars;
    labelTotalStars->SetText(std::to_string(total));
}

void OverworldManager::OnEnterNodeLevel(Ref<OverworldNode> nodeLevel) {
    // A null node, one that is no level, or one without a record leaves the label unchanged.
    const auto* record = nodeLevel && nodeLevel->isLevel() ? nodeLevel->Owner().Find<WorldLevelData>() : nullptr;
    if (record) levelStarsLabel->SetText(fmt::format("{}/3", record->GetValue().CollectedStars));
}

void OverworldManager::EachFrame() {
    if (const std::optional<Vector2> pixel = HeldPointer()) UseIfStart(OverworldMap->NodeAtPixel(*pixel));
    if (Input::KeyPressed(KeyCode::Escape)) SceneChange::FadeTo(SceneChange::mainMenuIndex);
}

void OverworldManager::OnStartInput(const ActionContext& context) {
    if (context.phase == ActionContext::Phase::Started) SceneChange::FadeTo(SceneChange::mainMenuIndex);
}

void OverworldManager::OnJumpInput(const ActionContext& context) {
    if (context.phase == ActionContext::Phase::Started) UseIfStart(OverworldMap->Node());
}

void OverworldManager::UseIfStart(const OverworldNode* node) const {
    // Pointing at "Start" from another node does nothing: it must also be the map's current node.
    if (node && node == OverworldMap->Node() && node->nodeName == "Start") SceneChange::FadeTo(SceneChange::intro);
}

}  // namespace TovaleeAdventure
