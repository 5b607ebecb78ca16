#pragma once

#include "world/quests/quest_so.h"

namespace Corvane::TaldorEngine {

class QuestUI;

/// Ties a quest to the level. A collector that touches its object accepts it.
class Quest final : public Component {
    DESCRIBED(Quest);

public:
    Ref<QuestSO> questSO;
    Ref<QuestUI> questUI;
    std::string journal = "journal";  ///< The name of the journal that lists it once it is accepted.
    Event<> onQuestAccepted;
    Event<> onQuestCompleted;

    void AcceptQuest();
    /// Counts only between acceptance and completion.
    void ProgressQuest();
    void OpenQuestWindow();

private:
    void WhenStarted() override;

    SaveQuest Status() const { return questSO ? questSO->saveQuest : SaveQuest(); }
};

}  // namespace Corvane::TaldorEngine
