/*
 * Declares the row that ties one listed object to its journal and forwards presses to it.
 */
#pragma once

#include "platform/ui/events/ui_handlers.h"
#include "world/journal/journal_object.h"
#include "world/panels/widgets.h"

namespace Corvane::TaldorEngine {

// Declared ahead because journal.h includes this header.
class Journal;

/// One row of a journal.
class JournalSlot final : public Component, public Platform::PressHandler {
    DESCRIBED(JournalSlot);

public:
    Ref<Platform::Image> icon;
    // At most one of the two shows at a time.
    Ref<Platform::Image> complete, incomplete;  ///< The marks of a quest.
    Ref<Platform::TextLabel> title, extraInfo, description;
    Event<> slotClicked;

    Ref<Journal> parent;
    Ref<JournalObject> journalObject;

    // Needed before Select, which shows no details without a parent and an object.
    void Set(Journal& journal, JournalObject& object);
    void Select(bool callEvent);
    void RefreshCompleteStatus();

private:
    void WhenPointerDown(const Platform::Pointer&) override;
};

}  // namespace Corvane::TaldorEngine
