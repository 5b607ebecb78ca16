/*
 * Drives JumpingMotion for a single sprite and for a group, both of which launch whenever they are
 * enabled. A group's items keep their own scene objects between launches, and each runs its own
 * time-out and fade. The group goes inactive once no item is active, so enabling it again starts
 * the next round.
 */
#include "combat/props/jumping_objects.h"

#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {

DESCRIBE(JumpingObject, JumpingSettings, FIELDS(sprite));
DESCRIBE(JumpingObjectItem, Record, FIELDS(sprite));
DESCRIBE(JumpingObjects, JumpingSettings, FIELDS(fadeOut, isRandom, randomMin, randomMax, item));

void JumpingObject::WhenEnabled() {
    counter = 0;
    if (sprite) sprite->SetEnabled(true);
    motion.Launch(*this, GetTransform(), 0.2f);
    // Has to follow Launch, which would wipe these variances.
    motion.Vary(*this, Random::Value());
}

void JumpingObject::EachFrame() {
    if (timeOut > 0 && Clock::Timer(counter, timeOut)) return Owner().SetActive(false);
    motion.Step(*this, GetTransform(), sprite);
}

void JumpingObjectItem::Launch(JumpingObjects& group) {
    if (!sceneObject) sceneObject = Scene::Create("Item", &group.GetTransform());
    renderer = sceneObject->FindOrAdd<Platform::SpriteRenderer>();
    if (sprite) renderer->SetSprite(sprite);
    renderer->color.a = 1;
    renderer->SetEnabled(true);
    sceneObject->GetTransform().SetPosition(group.GetTransform().Position());
    sceneObject->SetActive(true);

    counter = fadeCounter = 0;
    motion.Launch(group, sceneObject->GetTransform(), 0.5f);
    // With a `timeOut` of 4 this lies between -2 and 1, so the item at index 2 times out after 3
    // to 6 seconds.
    fadeVariance = Random::Range(-group.timeOut / 2, 1.f);
    motion.Vary(group, 0);
}

void JumpingObjectItem::Step(const JumpingObjects& group, int index) {
    if (!IsActive()) return;
    const bool isOver = group.timeOut > 0 && Clock::TimerExpired(counter, index * 0.5f + group.timeOut + fadeVariance);
    // Fade is reached only after the time-out. While it returns true the item keeps moving, and
    // then its object goes inactive.
    if (isOver && !Fade(group.fadeOut)) return sceneObject->SetActive(false);
    motion.Step(group, sceneObject->GetTransform(), renderer);
}

bool JumpingObjectItem::Fade(float seconds) {
    // With no fade time the item vanishes at once, which also avoids dividing by zero below.
    if (seconds <= 0 || !renderer) return false;
    renderer->color.a = 1 - Maths::Clamp01(fadeCounter / seconds);
    return !Clock::Timer(fadeCounter, seconds);
}

void JumpingObjects::WhenCreated() {
    for (int i = 0; i < GetTransform().ChildCount() && i < std::ssize(item); ++i) {
        SceneObject& child = GetTransform().Child(i).Owner();
        // Children match items by index. An item whose child has no renderer gets an object of its
        // own at launch.
        if (child.Find<Platform::SpriteRenderer>()) item[i].sceneObject = child;
    }
}

void JumpingObjects::WhenEnabled() {
    const int count = static_cast<int>(item.size());
    int launched = count;
    if (isRandom) {
        // Shuffles the items so that the first `launched` are a random choice. Their place in the
        // list also sets their time-outs.
        for (int i = 0; i < count; ++i) std::swap(item[i], item[Random::Range(i, count)]);
        // The upper bound is excluded, hence the + 1. With 3 items and a range of 2 to 4, a draw
        // of 4 becomes 3.
        launched = Maths::Clamp(Random::Range(randomMin, randomMax + 1), 0, count);
    }
    // Those not drawn are left as they are.
    for (int i = 0; i < launched; ++i) item[i].Launch(*this);
}

void JumpingObjects::EachFrame() {
    for (int i = 0; i < std::ssize(item); ++i) item[i].Step(*this, i);
    if (std::ranges::none_of(item, &JumpingObjectItem::IsActive)) Owner().SetActive(false);
}

}  // namespace Corvane::TaldorEngine
