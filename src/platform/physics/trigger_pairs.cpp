#include "platform/physics/trigger_pairs.h"

#include "platform/physics/bodies/rigid_body.h"
#include "platform/physics/collider_space.h"
#include "platform/physics/physics_settings.h"

namespace Platform {
namespace {

using TriggerHook = void (Component::*)(Collider&);

bool BelongTogether(Collider& a, Collider& b) {
    return &a.Owner() == &b.Owner() || (a.AttachedBody() && a.AttachedBody() == b.AttachedBody());
}

bool FormPair(Collider& a, Collider& b) {
    return (a.IsTrigger() || b.IsTrigger()) && !BelongTogether(a, b) &&
           PhysicsSettings::Get().LayersCollide(a.Owner().Layer(), b.Owner().Layer()) && a.IsTouching(b);
}

void Send(SceneObject& object, TriggerHook hook, Collider& other) {
    object.Send([&](Component& component) {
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
    static TriggerPairs& pairs = *new TriggerPairs;
    return pairs;
}

void TriggerPairs::PartIf(Collider& collider, auto isOver) {
    auto next = partners.lower_bound({collider.Serial(), 0});
    while (next != partners.end() && next->first.first == collider.Serial()) {
        next = isOver(*next->second) ? Part(next) : std::next(next);
    }
}

void TriggerPairs::Step() {
    ColliderSpace::Get().TakeChanged(changed);
    for (Collider* collider : changed) Reconsider(*collider);
    SendExits();
    SendEntersAndStays();
}

void TriggerPairs::Forget(Collider& collider) {
    const uint64_t partingsBefore = partings;
    PartIf(collider, [](Collider&) { return true; });
    if (partings != partingsBefore) SendExits();
}

void TriggerPairs::Reconsider(Collider& collider) {
    PartIf(collider, [&](Collider& partner) { return !FormPair(collider, partner); });
    if (!collider.IsPresent()) return;
    const Extent reach = collider.GetShape().GetExtent().Grown(Collider::touchGap);
    ColliderSpace& space = ColliderSpace::Get();
    for (Collider* other : collider.IsTrigger() ? space.Near(reach) : space.TriggersNear(reach)) {
        if (!partners.contains({collider.Serial(), other->Serial()}) && FormPair(collider, *other))
            Join(collider, *other);
    }
}

void TriggerPairs::Join(Collider& a, Collider& b) {
    const Pair pair = a.Serial() < b.Serial() ? Pair{&a, &b} : Pair{&b, &a};
    pairs.try_emplace({pair.first->Serial(), pair.second->Serial()}, pair);
    partners[{a.Serial(), b.Serial()}] = &b;
    partners[{b.Serial(), a.Serial()}] = &a;
}

TriggerPairs::Partners::iterator TriggerPairs::Part(Partners::iterator entry) {
    const auto [own, other] = entry->first;
    const Pair pair = pairs.extract(std::minmax(own, other)).mapped();
    ++partings;
    if (pair.hasEntered) exits.push_back(pair);
    partners.erase({other, own});
    return partners.erase(entry);
}

void TriggerPairs::SendExits() {
    if (std::exchange(isSending, true)) return;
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
        const bool isNew = !std::exchange(pair.hasEntered, true);

        isSending = true;
        TellBoth(*pair.first, *pair.second, isNew ? &Component::WhenTriggerEntered : &Component::WhenTriggerStayed);
        isSending = false;
        SendExits();

        next = partings == partingsBefore ? std::next(next) : pairs.upper_bound(key);
    }
}

}  // namespace Platform
