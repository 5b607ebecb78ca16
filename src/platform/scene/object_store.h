#pragma once

#include <span>

#include "platform/scene/object.h"

namespace Platform {

/// Owns the memory of every object. Game code goes through Scene and Assets instead.
class ObjectStore {
public:
    template <class T>
    static T& Adopt(std::unique_ptr<T> object) {
        T& adopted = *object;
        AdoptObject(std::move(object));
        return adopted;
    }

    /// Makes `dependant` die with `owner`.
    static void Tie(Object& dependant, const Object& owner);
    static std::span<const Detail::Handle> Dependants(const Object& owner);

    /// The object behind a handle; null once it is destroyed.
    static Object* Find(Detail::Handle handle);

    /// Kills every reference to the object and to its dependants. Runs no hooks.
    static void Kill(Object& object);
    /// Frees what was killed.
    static void CollectGarbage();

private:
    friend class Object;

    static void AdoptObject(std::unique_ptr<Object> object);
    static Detail::Handle Occupy(Object& object);
};

}  // namespace Platform
