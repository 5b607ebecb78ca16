#pragma once

#include "platform/prelude.h"
#include "platform/ui/controls/selectable.h"

namespace ombrix::games::brellix::runtime {

enum class SearchState { NoSelectable, Begin, Search, End };

/// Brings the selection into a view, so that keys and gamepads work there. After that the player may take it to any
/// control, and the keeper steps in only when it is lost.
class SelectionKeeper {
public:
    /// Takes the controls below `view`, inactive ones too.
    void Collect(const SceneObject& view);
    /// Never ends, unless there are no controls.
    Routine Keep();

private:
    SearchState Next() const;
    bool Owns(const SceneObject* object) const;
    bool SelectFirst() const;

    std::vector<Ref<Platform::Selectable>> SelectableChilds;
    SearchState m_searchState = SearchState::Begin;
};

}  // namespace ombrix::games::brellix::runtime
