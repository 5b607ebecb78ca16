#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/guard.h"
#include "platform/scene/ref.h"

namespace Platform {

/// A list of callbacks that code subscribes to. Each belongs to an object and dies with it.
///
/// Raising runs the handlers in the order they were added, from a snapshot, so a handler may add, remove, destroy or
/// raise again.
template <class... Args>
class Handlers {
public:
    /// Subscribes a method. Subscribing it again moves it to the end.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Ref<T> subscriber, Method method) {
        Remove(subscriber, method);
        Edit().push_back({subscriber.GetHandle(), IdentityOf(subscriber.Get(), method),
                          [target = subscriber.Get(), method](Args... args) { (target->*method)(args...); }});
    }
    template <class T, class Method>
    void Add(T* subscriber, Method method) {
        Add(Ref<T>(subscriber), method);
    }

    /// Subscribes a function for as long as `owner` lives.
    void Add(const Object& owner, std::function<void(Args...)> handler) {
        Edit().push_back({owner.GetHandle(), {}, std::move(handler)});
    }

    template <class T, class Method>
    void Remove(Ref<T> subscriber, Method method) {
        const Identity identity = IdentityOf(subscriber.Get(), method);
        std::erase_if(Edit(), [&](const Entry& entry) { return entry.identity == identity; });
    }
    template <class T, class Method>
    void Remove(T* subscriber, Method method) {
        Remove(Ref<T>(subscriber), method);
    }

    /// Removes everything that `owner` subscribed.
    void RemoveAll(const Object& owner) {
        std::erase_if(Edit(), [&](const Entry& entry) { return entry.owner == owner.GetHandle(); });
    }
    void Clear() { entries.reset(); }

    bool IsEmpty() const {
        return !entries || std::ranges::none_of(*entries, [](const Entry& entry) { return entry.owner.IsAlive(); });
    }

    void Raise(Args... args) const {
        if (!entries) return;
        const auto snapshot = entries;
        for (const Entry& entry : *snapshot) {
            if (entry.owner.IsAlive()) Guarded(entry.owner, [&] { entry.call(args...); });
        }
    }

private:
    struct Identity {
        const void* target = nullptr;
        std::array<char, 2 * sizeof(void*)> method{};

        bool operator==(const Identity&) const = default;
    };

    struct Entry {
        Detail::Handle owner;
        Identity identity;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static Identity IdentityOf(const void* target, Method method) {
        Identity identity{target};
        static_assert(sizeof method == sizeof identity.method);
        std::memcpy(identity.method.data(), &method, sizeof method);
        return identity;
    }

    /// The list, copied first if a raise is walking it, and without the handlers of destroyed objects.
    std::vector<Entry>& Edit() {
        if (entries.use_count() != 1)
            entries.reset(entries ? new std::vector<Entry>(*entries) : new std::vector<Entry>);
        std::erase_if(*entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        return *entries;
    }

    std::shared_ptr<std::vector<Entry>> entries;
};

}  // namespace Platform
