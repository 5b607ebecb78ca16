#pragma once

#include <concepts>
#include <functional>

#include "platform/scene/object.h"

namespace Platform {

namespace Detail {
[[noreturn]] void ThrowMissing(std::string_view typeName, bool wasDestroyed);
}

/// A pointer that knows when its target is gone. Use one for whatever is kept beyond a call.
///
/// An empty or dead Ref tests false and converts to a null pointer; `->` and `*` throw. A dead Ref still equals its
/// own copies and no other, so it stays a valid map key. T may be incomplete wherever no Ref is made from a T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), handle(object ? object->GetHandle() : Detail::Handle()) {}
    Ref(T& object) : Ref(&object) {}

    /// Points at a member or an interface of `owner`, and dies with it.
    Ref(const Object& owner, T& member) : target(&member), handle(owner.GetHandle()) {}
    template <class Whole>
    Ref(const Ref<Whole>& owner, T& member) : target(&member), handle(owner.GetHandle()) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target(other.target), handle(other.handle) {}

    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }

    T& operator*() const {
        if (!handle.IsAlive()) Detail::ThrowMissing(Detail::SpelledType<T>(), target != nullptr);
        return *target;
    }
    T* operator->() const { return &**this; }

    /// Identifies the object that keeps the target alive.
    Detail::Handle GetHandle() const { return handle; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle == other.handle && target == other.target;
    }
    /// An order that is the same in every run.
    bool operator<(const Ref& other) const {
        return handle != other.handle ? handle < other.handle : std::less<T*>()(target, other.target);
    }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Detail::Handle handle;
};

}  // namespace Platform

template <class T>
struct std::hash<Platform::Ref<T>> {
    std::size_t operator()(const Platform::Ref<T>& ref) const { return ref.GetHandle().slot; }
};
