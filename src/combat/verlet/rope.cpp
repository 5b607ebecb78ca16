/*
 * Builds a rope as particles joined by sticks, with a sprite laid along each stick, and keeps it
 * moving in physics. Each step pins the anchors to the object first, then solves the chain, then
 * lays the sprites on the result. Characters reach ropes through Find, which pushes idle ones and
 * tests the others for a hold; the grip is written into the character's RopeSwing. Pushes wait in
 * the particles until the next physics step.
 */
#include "combat/verlet/rope.h"

#include "core/maths/compute.h"
#include "platform/render/sprite_renderer.h"
#include "player/abilities/climbing/rope_swing.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

bool IsWithin(Vector2 a, Vector2 b, float radius) { return (a - b).LengthSquared() <= radius * radius; }

}  // namespace

DESCRIBE(Rope, Component,
         FIELDS(type, tetherRadius, isClimbable, stiffness, force, ropeRadius, doubleAnchor, endOffset, segments,
                plankLength, gravity, ropeSprite, tetherSize, ropeEnd, particle, stick, tethers, searchPoint),
         METHODS(UnlatchEndAnchor, ResetAll));

void Rope::WhenValidated() {
    // A built rope is kept, so a change to the segments or the gravity shows only once the
    // particles have been emptied.
    if (!particle.empty()) return;
    BuildChain();
    if (ropeSprite) BuildTethers();
}

void Rope::BuildChain() {
    segments = std::max(segments, 1);
    // An offset of (3, 4) over 10 segments gives 0.5 each. A longer length set by hand makes a
    // rope with two anchors sag.
    if (plankLength <= 0) plankLength = endOffset.Length() / segments;
    const Vector2 top = GetTransform().PositionXY();
    const Vector2 step = doubleAnchor ? endOffset / segments : Vector2::down * plankLength;
    // Relies on the list being empty, as WhenValidated has checked, because the sticks count their
    // indices from 0. There is one particle more than there are segments.
    particle.emplace_back(top, -gravity, true);
    stick.clear();
    for (int i = 1; i <= segments; ++i) {
        particle.emplace_back(top + step * i, -gravity, doubleAnchor && i == segments);
        stick.emplace_back(i - 1, i, plankLength);
    }
    searchPoint = top + step * segments / 2;
}

void Rope::BuildTethers() {
    for (const Stick& each : stick) {
        SceneObject& object = Scene::Create(fmt::format("Tether {}", each.second), &GetTransform());
        object.GetTransform().SetLocalScale({tetherSize, 1});
        object.Add<Platform::SpriteRenderer>().SetSprite(ropeSprite);
        Tether& tether = object.Add<Tether>();
        tether.particleIndexA = each.first;
        tether.particleIndexB = each.second;
        tethers.push_back(tether);
    }
    LayTethers();
    if (!ropeEnd) return;
    ropeEnd->GetTransform().SetPositionXY(ropeHandle().position());
    // BuildChain makes at least one segment, so there is a last tether to tie to.
    ropeEnd->GetTransform().SetParent(&tethers.back()->GetTransform());
}

void Rope::EachPhysicsStep() {
    if (particle.empty()) return;
    const Vector2 top = GetTransform().PositionXY();
    // SetPosition also moves the old position, so an anchor follows the object without gaining
    // speed.
    particle.front().SetPosition(top);
    if (doubleAnchor) particle.back().SetPosition(top + endOffset);
    Stick::StepChain(particle, stick, stiffness);
    LayTethers();
}

void Rope::LayTethers() {
    for (std::size_t i = 0; i < tethers.size(); ++i)
        tethers[i]->RopeRotate(particle, stick.at(i).first, stick[i].second);
}

bool Rope::Find(Vector2 characterCenter, Vector2 noneGravityVel, ThePlayer::RopeSwing& ropeSwing) {
    Rope* found = nullptr;
    ropes.ForEachReverse([&](Rope& rope) {
        // Once a rope is found the rest are skipped, idle ones included.
        if (found) return;
        if (rope.type == RopeType::Idle) return rope.PushThroughRope(characterCenter, noneGravityVel);
        if (rope.LatchToRope(ropeSwing, characterCenter)) found = &rope;
    });
    if (found) ropeSwing.rope = found;
    return found && found != ropeSwing.oldRope.Get();
}

bool Rope::LatchToRope(ThePlayer::RopeSwing& ropeSwing, Vector2 center) const {
    // More than a test: on success HoldPoint has already stored the grip in ropeSwing.
    if (isClimbable) return HoldPoint(ropeSwing, center, Vector2::right).has_value();
    // The handle of an empty rope would be at index -1, so emptiness is checked first.
    return !particle.empty() && IsWithin(ropeHandle().position(), center, tetherRadius);
}

std::optional<Vector2> Rope::HoldPoint(ThePlayer::RopeSwing& ropeSwing, Vector2 center, Vector2 right) const {
    const Vector2 reach = right * tetherRadius;
    for (int i = 1; i <= last(); ++i) {
        const Vector2 lower = particle[i].position();
        const auto crossing =
            Compute::LineIntersection(center - reach, center + reach, lower, particle[i - 1].position());
        if (!crossing) continue;
        ropeSwing.particle1 = i;
        ropeSwing.particle2 = i - 1;
        // Measured from the lower of the two particles, which is particle1.
        ropeSwing.grabDistance = Distance(*crossing, lower);
        return crossing;
    }
    return {};
}

void Rope::PushThroughRope(Vector2 center, Vector2 noneGravityVel) {
    if (!IsWithin(center, searchPoint, ropeRadius)) return;
    // Leaves out the anchors. Their Step returns early, so a push would stay pending in them until
    // they were freed. Only the direction of the passer-by counts, as its velocity is normalized.
    for (int i = 1; i <= last() - (doubleAnchor ? 1 : 0); ++i) {
        if (IsWithin(particle[i].position(), center, tetherRadius)) Push(i, noneGravityVel.Normalized() * force);
    }
}

void Rope::ApplyImpact(int indexA, int indexB, float impact, Vector2 direction) {
    Push(indexA, direction * impact);
    Push(indexB, direction * impact);
}

void Rope::Push(int index, Vector2 push) {
    // Ignores an index outside the rope. That covers a push at the end of an empty one, where
    // last() is -1.
    if (index >= 0 && index <= last()) particle[index].ApplyAcceleration(push);
}

// Both flags have to change: the particle's lets it move, and the rope's stops the physics step
// from pinning it back.
void Rope::UnlatchEndAnchor() {
    if (!particle.empty()) particle.back().anchor = false;
    doubleAnchor = false;
    searchPoint = GetTransform().PositionXY();
}

void Rope::ResetAll() {
    const Vector2 top = GetTransform().PositionXY();
    // Clears all speed too. A second anchor returns to its place in the next physics step.
    for (int i = 0; i <= last(); ++i) particle[i].SetPosition(top + Vector2::down * plankLength * i);
}

}  // namespace Corvane::TaldorEngine::Interactables
