/*
 * Fills quest windows from a quest asset and opens or closes them by switching their object, which
 * also starts and ends the pause that the base class holds. The window that offers a quest keeps
 * it for a later acceptance. The completion window checks each frame whether it should close.
 */
#include "world/quests/quest_ui.h"

#include "core/level/world_manager.h"
#include "core/utility/clock.h"
#include "platform/ui/events/event_system.h"

namespace Corvane::TaldorEngine {

DESCRIBE(QuestRewardsUI, Record, FIELDS(icon, name, reward, description));
DESCRIBE(QuestUI, Component, METHODS(OpenQuestWindow, CloseQuestWindow));
DESCRIBE(QuestUIAccept, QuestUI, FIELDS(title, description, rewards, questSO), METHODS(AcceptQuest));
DESCRIBE(QuestUIInventory, QuestUIAccept);
DESCRIBE(QuestUIComplete, QuestUI, FIELDS(title, rewards, exitButton, timeOut));

void QuestRewardsUI::Show(const QuestRewards& shown) const {
    // Must come before ShowIcon, which disables the image again when the reward has no icon.
    SetVisible(true);
    Widgets::ShowIcon(icon, shown.icon);
    Widgets::SetText(name, shown.name);
    Widgets::SetText(reward, fmt::format("{}", shown.reward));
    Widgets::SetText(description, shown.description);
}

void QuestRewardsUI::SetVisible(bool value) const {
    Widgets::SetEnabled(icon, value);
    Widgets::SetActive(icon, value);
    for (Platform::TextLabel* label : {name, reward, description}) Widgets::SetEnabled(label, value);
}

void QuestUI::EnableRewards(std::span<const QuestRewards> rewards, std::span<const QuestRewardsUI> rows) {
    // Hides all rows first, as the window may still show an earlier quest: with 2 rewards and 4
    // rows, the last two stay hidden.
    DisableRewards(rows);
    for (std::size_t i = 0; i < std::min(rewards.size(), rows.size()); ++i) rows[i].Show(rewards[i]);
}

void QuestUI::DisableRewards(std::span<const QuestRewardsUI> rows) {
    for (const QuestRewardsUI& row : rows) row.SetVisible(false);
}

void QuestUIAccept::OpenQuestWindow(Ref<QuestSO> quest) {
    if (!quest) return;
    questSO = quest;
    Owner().SetActive(true);
    Widgets::SetText(title, quest->title);
    Widgets::SetText(description, quest->description);
    Platform::EventSystem::Select(&Owner());
    EnableRewards(quest->rewards, rewards);
}

void QuestUIAccept::AcceptQuest() {
    if (questSO) questSO->AcceptQuest();
}

void QuestUIComplete::OpenQuestWindow(Ref<QuestSO> quest) {
    if (!quest) return;
    // The window can be opened again, so time counted during an earlier showing must not shorten
    // this one.
    counter = 0;
    Owner().SetActive(true);
    Widgets::SetText(title, quest->title);
    EnableRewards(quest->rewards, rewards);
}

void QuestUIComplete::WhenCreated() { WorldManager::RegisterInput(exitButton); }

void QuestUIComplete::EachFrame() {
    // An assigned button replaces the timeout altogether. The timer is unscaled so that it runs on
    // while the window keeps the game paused.
    if (exitButton ? exitButton->Pressed() : Clock::TimerExpiredUnscaled(counter, timeOut)) CloseQuestWindow();
}

}  // namespace Corvane::TaldorEngine
