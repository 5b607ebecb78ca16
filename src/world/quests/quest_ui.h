#pragma once

#include "world/panels/game_hold.h"
#include "world/panels/widgets.h"
#include "world/quests/quest_so.h"

namespace Corvane::TaldorEngine {

/// One reward's row in a window.
struct QuestRewardsUI {
    DESCRIBED(QuestRewardsUI);

    Ref<Platform::Image> icon;
    Ref<Platform::TextLabel> name, reward, description;

    void Show(const QuestRewards& shown) const;
    void SetVisible(bool value) const;
};

/// The base of the windows that show a quest. The game is paused while one is open.
class QuestUI : public Component {
    DESCRIBED(QuestUI);

public:
    /// Rows without a reward are hidden, and rewards without a row left out.
    static void EnableRewards(std::span<const QuestRewards> rewards, std::span<const QuestRewardsUI> rows);
    static void DisableRewards(std::span<const QuestRewardsUI> rows);

    virtual void OpenQuestWindow(Ref<QuestSO> /*quest*/) {}
    void CloseQuestWindow() { Owner().SetActive(false); }

private:
    void WhenEnabled() override { hold.Begin(PauseGameType::PauseGame); }
    void WhenDisabled() override { hold.End(); }

    GameHold hold;
};

/// Offers a quest.
class QuestUIAccept : public QuestUI {
    DESCRIBED(QuestUIAccept);

public:
    Ref<Platform::TextLabel> title, description;
    std::vector<QuestRewardsUI> rewards;
    Ref<QuestSO> questSO;

    void OpenQuestWindow(Ref<QuestSO> quest) override;
    /// Unlike `Quest::AcceptQuest`, this raises no event and makes no journal entry.
    void AcceptQuest();
};

/// The same window, for a quest picked from a list.
class QuestUIInventory final : public QuestUIAccept {
    DESCRIBED(QuestUIInventory);
};

/// Announces that a quest is complete.
class QuestUIComplete final : public QuestUI {
    DESCRIBED(QuestUIComplete);

public:
    Ref<Platform::TextLabel> title;
    std::vector<QuestRewardsUI> rewards;
    Ref<InputButtonSO> exitButton;
    float timeOut = 5;  ///< Seconds after which it closes, if it has no exit button.

    void OpenQuestWindow(Ref<QuestSO> quest) override;

private:
    void WhenCreated() override;
    void EachFrame() override;

    float counter = 0;
};

}  // namespace Corvane::TaldorEngine
