#pragma once

#include <map>
#include <memory_resource>
#include <span>
#include <unordered_map>

#include "platform/physics/collider.h"

namespace Platform {

/// Remembers which triggers touch which colliders, and tells both sides. Only colliders that changed are tested
/// again. Handlers may do anything to the scene; every enter that was sent is followed by exactly one exit.
class TriggerPairs {
public:
    static TriggerPairs& Get();

    /// Sends this step's exits, then its enters and stays.
    void Step();
    /// Ends the pairs of a collider that was switched off, at once, while it can still be named in an exit.
    void Forget(Collider& collider);

private:
    /// The two serials, the lower first.
    using Key = std::pair<uint64_t, uint64_t>;

    struct Pair {
        Collider* first;
        Collider* second;
        bool hasEntered = false;
    };

    static Key KeyOf(const Collider& a, const Collider& b);

    /// Parting from one leaves those before it in place, so walk it backwards to do that.
    std::span<Collider* const> PartnersOf(const Collider& collider) const;
    void DropPartner(const Collider& collider, const Collider& partner);

    void Reconsider(Collider& collider);
    void Join(Collider& a, Collider& b);
    void Part(Collider& a, Collider& b);
    void SendExits();
    void SendEntersAndStays();

    /// A trigger that walks begins and ends pairs with the ground all the time, so their memory is used again.
    std::pmr::unsynchronized_pool_resource memory;
    std::pmr::map<Key, Pair> pairs{&memory};
    /// Only colliders that have some are listed.
    std::pmr::unordered_map<const Collider*, std::pmr::vector<Collider*>> partners{&memory};
    /// Pairs that have ended and still owe their exit.
    std::vector<Pair> exits;
    /// While one side of a pair has been told and the other not yet, exits wait, or they could overtake an enter.
    bool isSending = false;
    uint64_t partings = 0;
    std::vector<Collider*> changed;
};

}  // namespace Platform
