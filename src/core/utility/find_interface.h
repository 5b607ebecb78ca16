#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// Like `SceneObject::Find`, for an interface that is kept beyond the call: the Ref dies with the component.
template <class Interface>
Ref<Interface> FindInterface(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (Interface* found = As<Interface>(component)) return {*component, *found};
    }
    return nullptr;
}

}  // namespace Corvane
