#pragma once

#include <map>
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

    void Reconsider(Collider& collider);
    void Join(Collider& a, Collider& b);
    void Part(Collider& a, Collider& b);
    void SendExits();
    void SendEntersAndStays();

    std::map<Key, Pair> pairs;
    std::unordered_map<const Collider*, std::vector<Collider*>> partners;
    /// Pairs that have ended and still owe their exit.
    std::vector<Pair> exits;
    /// While one side of a pair has been told and the other not yet, exits wait, or they could overtake an enter.
    bool isSending = false;
    uint64_t partings = 0;
    std::vector<Collider*> changed;
};

}  // namespace Platform
