/*
 * Checks the selection once a frame and moves it to a usable control of the view when it is
 * missing. Collect has to fill the list before Keep starts, because Keep ends at once if the list
 * is empty. Next moves between Begin, which asks whether the view already has the selection,
 * Search, which tries until a control can take it, and End, which watches for its loss.
 */
#include "shell/ui/selection_keeper.h"

#include "platform/ui/events/event_system.h"

namespace ombrix::games::brellix::runtime {

using Platform::Selectable;

void SelectionKeeper::Collect(const SceneObject& view) {
    for (Selectable* control : view.FindAllBelow<Selectable>(Inactive::Include)) {
        if (control->navigable) SelectableChilds.emplace_back(control);
    }
}

Routine SelectionKeeper::Keep() {
    m_searchState = SelectableChilds.empty() ? SearchState::NoSelectable : SearchState::Begin;
    while (m_searchState != SearchState::NoSelectable) {
        m_searchState = Next();
        co_await NextFrame();
    }
}

SearchState SelectionKeeper::Next() const {
    const SceneObject* selected = Platform::EventSystem::Selected();
    switch (m_searchState) {
        case SearchState::Begin: return Owns(selected) ? SearchState::End : SearchState::Search;
        case SearchState::Search: return SelectFirst() ? SearchState::End : SearchState::Search;
        default:
            if (!selected || !selected->IsActive()) return SearchState::Search;
            // A selected object without a Selectable goes back to Begin, which searches again
            // unless the view owns it.
            return selected->Find<Selectable>() ? SearchState::End : SearchState::Begin;
    }
}

bool SelectionKeeper::Owns(const SceneObject* object) const {
    return std::ranges::any_of(SelectableChilds,
                               [object](const Selectable* control) { return control && &control->Owner() == object; });
}

bool SelectionKeeper::SelectFirst() const {
    for (Selectable* control : SelectableChilds) {
        if (!control || !control->IsUsable()) continue;
        control->Select();
        return true;
    }
    // The state then stays at Search, so a control that becomes usable later is still selected.
    return false;
}

}  // namespace ombrix::games::brellix::runtime
