/*
 * Keeps the ladders' rectangles in place and finds the one that a character can climb.
 */
#include "combat/ladders/ladder.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(Ladder, Component,
         FIELDS(canFlip, canFlipX, canFlipY, reverseTime, fenceFlip, ladder, localBounds, foldOut, reverseFoldOut,
                test));

void Ladder::WhenCreated() {
    ladder.InitializeToTarget(GetTransform());
    if (localBounds) ladder.startOffset = ladder.bottomLeft;
}

Ladder* Ladder::Find(const WorldCollision& character, Vector2 velocity) {
    Ladder* newest = nullptr;
    for (Ladder& each : ladders) {
        // There is no early exit, so with overlapping ladders the last match wins.
        if (each.Holds(character, velocity)) newest = &each;
    }
    return newest;
}

bool Ladder::Holds(const WorldCollision& character, Vector2 velocity) const {
    if (!ladder.target || !ladder.ContainX(character.position().x)) return false;
    // Looks one step ahead on ladders that can be stood on: at -5 and a step of 0.02, the feet are
    // tested 0.1 lower, so a fall onto the top is noticed before it passes.
    const float lookAhead = ladder.standOnLadder ? velocity.y * Time::Delta() : 0;
    return ladder.ContainsY(character.box.top()) || ladder.ContainsY(character.box.bottom() + lookAhead);
}

}  // namespace Corvane::TaldorEngine::Interactables
