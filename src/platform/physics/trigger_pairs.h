#pragma once

#include <map>
#include <memory_resource>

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
    /// The serials of two colliders.
    using Key = std::pair<uint64_t, uint64_t>;

    struct Pair {
        Collider* first;
        Collider* second;
        bool hasEntered = false;
    };

    using Partners = std::pmr::map<Key, Collider*>;

    void Reconsider(Collider& collider);
    void PartIf(Collider& collider, auto isOver);
    void Join(Collider& a, Collider& b);
    /// Gives the entry after it.
    Partners::iterator Part(Partners::iterator entry);
    void SendExits();
    void SendEntersAndStays();

    /// A trigger that walks begins and ends pairs with the ground all the time, so their memory is used again.
    std::pmr::unsynchronized_pool_resource memory;
    std::pmr::map<Key, Pair> pairs{&memory};  ///< The lower serial comes first.
    /// Each pair from both sides: the partner, under a collider's own serial and then the partner's.
    Partners partners{&memory};
    /// Pairs that have ended and still owe their exit.
    std::vector<Pair> exits;
    /// While one side of a pair has been told and the other not yet, exits wait, or they could overtake an enter.
    bool isSending = false;
    uint64_t partings = 0;
    std::vector<Collider*> changed;
};

}  // namespace Platform
