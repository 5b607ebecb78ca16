#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/reflect/type_info.h"

/// Opens the body of a class or record whose `.cpp` holds a DESCRIBE (see reflect/describe.h).
#define DESCRIBED(T)                                 \
public:                                              \
    using Self = T;                                  \
    static const ::Platform::TypeInfo& StaticType(); \
    const ::Platform::TypeInfo& GetType() const

namespace Platform {

class Asset;

namespace Detail {

/// The current generation of each object slot. A slot's generation moves on when its object is destroyed.
extern constinit const std::uint32_t* slotGenerations;

struct Handle {
    std::uint32_t slot = 0;  ///< Slot 0 is never used, and never at generation 0.
    std::uint32_t generation = 0;

    bool IsAlive() const { return slotGenerations[slot] == generation; }
    auto operator<=>(const Handle&) const = default;
};

}  // namespace Detail

/// Anything a Ref can point at: a scene object, a component or an asset.
class Object {
public:
    using Self = Object;
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const;

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destroyed. The memory stays valid until the end of the frame.
    bool IsAlive() const { return handle.IsAlive(); }
    Detail::Handle GetHandle() const { return handle; }

    /// What log lines call it.
    virtual std::string Label() const;

    /// The stored fields were just filled, from content or from an original, and every reference is resolved.
    /// Also runs for inactive objects and templates. Throwing here rejects the content.
    virtual void WhenLoaded() {}
    /// The stored fields are about to be written out or copied.
    virtual void BeforeStored() {}

private:
    friend class ObjectStore;

    Detail::Handle handle;
};

/// The object as a T (a class or an interface), or null.
template <class T>
T* As(Object* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        if constexpr (std::is_same_v<typename T::Self, T>) {
            return object && object->GetType().IsA(T::StaticType()) ? static_cast<T*>(object) : nullptr;
        }
    }
    return dynamic_cast<T*>(object);
}

template <class T>
const T* As(const Object* object) {
    return As<T>(const_cast<Object*>(object));
}

}  // namespace Platform
