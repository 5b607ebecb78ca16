/*
 * Keeps the set of touching trigger pairs and sends the enter, stay and exit hooks. A step first
 * re-tests the changed colliders, which joins and parts pairs without calling a handler, then
 * sends exits, then enters and stays. Handlers can end pairs through Forget while these are being
 * sent, so the loops here are built to survive that.
 */
#include "platform/physics/trigger_pairs.h"

#include "platform/physics/bodies/rigid_body.h"
#include "platform/physics/collider_space.h"
#include "platform/physics/physics_settings.h"

namespace Platform {
namespace {

using TriggerHook = void (Component::*)(Collider&);

bool BelongTogether(Collider& a, Collider& b) {
    // The null check matters: two colliders without a body would otherwise count as sharing one.
    return &a.Owner() == &b.Owner() || (a.AttachedBody() && a.AttachedBody() == b.AttachedBody());
}

bool FormPair(Collider& a, Collider& b) {
    return (a.IsTrigger() || b.IsTrigger()) && !BelongTogether(a, b) &&
           PhysicsSettings::Get().LayersCollide(a.Owner().Layer(), b.Owner().Layer()) && a.IsTouching(b);
}

void Send(SceneObject& object, TriggerHook hook, Collider& other) {
    object.Send([&](Component& component) {
        // Asked again for each component, since the handler before it may have switched the object
        // off.
        if (object.IsActive()) (component.*hook)(other);
    });
}

/// A rigid body's object hears of the colliders below it, too.
void Tell(Collider& collider, TriggerHook hook, Collider& other) {
    SceneObject& object = collider.Owner();
    SceneObject& carrier = collider.AttachedBody() ? collider.AttachedBody()->Owner() : object;
    Send(object, hook, other);
    if (&carrier != &object) Send(carrier, hook, other);
}

void TellBoth(Collider& a, Collider& b, TriggerHook hook) {
    Tell(a, hook, b);
    Tell(b, hook, a);
}

}  // namespace

TriggerPairs& TriggerPairs::Get() {
    // Never destroyed, so it can still be reached while the program shuts down.
    static TriggerPairs& pairs = *new TriggerPairs;
    return pairs;
}

void TriggerPairs::Step() {
    ColliderSpace::Get().TakeChanged(changed);
    for (Collider* collider : changed) Reconsider(*collider);
    SendExits();
    SendEntersAndStays();
}

void TriggerPairs::Forget(Collider& collider) {
    const std::span<Collider* const> others = PartnersOf(collider);
    if (others.empty()) return;
    for (size_t i = others.size(); i-- > 0;) Part(collider, *others[i]);
    SendExits();
}

TriggerPairs::Key TriggerPairs::KeyOf(const Collider& a, const Collider& b) {
    // Serials make the key the same from either side, 9 and 4 both ways giving {4, 9}, and the
    // walk over `pairs` independent of addresses.
    return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial())};
}

std::span<Collider* const> TriggerPairs::PartnersOf(const Collider& collider) const {
    const auto known = partners.find(&collider);
    if (known == partners.end()) return {};
    return known->second;
}

void TriggerPairs::DropPartner(const Collider& collider, const Collider& partner) {
    // The entry must exist, as it is used unchecked. Join lists both sides, and Part drops both.
    const auto known = partners.find(&collider);
    std::erase(known->second, &partner);
    if (known->second.empty()) partners.erase(known);
}

void TriggerPairs::Reconsider(Collider& collider) {
    const std::span<Collider* const> others = PartnersOf(collider);
    // Parting comes before joining, because Join may grow the list that `others` looks into.
    for (size_t i = others.size(); i-- > 0;) {
        if (!FormPair(collider, *others[i])) Part(collider, *others[i]);
    }
    if (!collider.IsPresent()) return;
    const Extent reach = collider.GetShape().GetExtent().Grown(Collider::touchGap);
    ColliderSpace& space = ColliderSpace::Get();
    // A pair needs at least one trigger, so a collider that is none has only triggers to look for.
    for (Collider* other : collider.IsTrigger() ? space.Near(reach) : space.TriggersNear(reach)) {
        if (FormPair(collider, *other)) Join(collider, *other);
    }
}

void TriggerPairs::Join(Collider& a, Collider& b) {
    const Pair pair = a.Serial() < b.Serial() ? Pair{&a, &b} : Pair{&b, &a};
    // When both colliders changed, each finds the other. The second Join stops here, which keeps
    // hasEntered and avoids listing partners twice.
    if (!pairs.try_emplace(KeyOf(a, b), pair).second) return;
    partners[&a].push_back(&b);
    partners[&b].push_back(&a);
}

void TriggerPairs::Part(Collider& a, Collider& b) {
    const Pair pair = pairs.extract(KeyOf(a, b)).mapped();
    DropPartner(a, b);
    DropPartner(b, a);
    ++partings;
    // A pair that ended before its enter was sent owes no exit.
    if (pair.hasEntered) exits.push_back(pair);
}

void TriggerPairs::SendExits() {
    // A call from inside a handler returns here and leaves its exits to the sender already at
    // work.
    if (std::exchange(isSending, true)) return;
    // Goes by index and asks for the size each time, since handlers can add exits and move the
    // vector's memory.
    for (size_t i = 0; i < exits.size(); ++i)
        TellBoth(*exits[i].first, *exits[i].second, &Component::WhenTriggerExited);
    exits.clear();
    isSending = false;
}

void TriggerPairs::SendEntersAndStays() {
    for (auto next = pairs.begin(); next != pairs.end();) {
        const Key key = next->first;
        const uint64_t partingsBefore = partings;
        Pair& pair = next->second;
        // Marked before any handler runs, so a pair that ends during its own enter still gets its
        // exit.
        const bool isNew = !std::exchange(pair.hasEntered, true);

        isSending = true;
        TellBoth(*pair.first, *pair.second, isNew ? &Component::WhenTriggerEntered : &Component::WhenTriggerStayed);
        isSending = false;
        SendExits();

        // Any parting may have erased the current entry or its neighbour, so the walk then resumes
        // from the copied key. After {4, 9}, that is the first key above it.
        next = partings == partingsBefore ? std::next(next) : pairs.upper_bound(key);
    }
}

}  // namespace Platform
