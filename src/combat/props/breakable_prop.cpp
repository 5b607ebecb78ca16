/*
 * Swaps a whole prop for loose pieces and back again. Their local positions are recorded at the
 * start, so that Reset can put them back after Break has thrown them.
 */
#include "combat/props/breakable_prop.h"

namespace Corvane::TaldorEngine {

DESCRIBE(BreakableProp, PropJump, FIELDS(collider2D, renderer, onBreak, list), METHODS(Break, Reset));

void BreakableProp::WhenStarted() {
    for (const Ref<RigidBody>& piece : list) resetPoint.push_back(piece->GetTransform().LocalPosition());
}

void BreakableProp::Break(ImpactPacket& impact) {
    const float directionX = impact.direction.x;  // The event may refill the shared record.
    SetWhole(false);
    onBreak.Raise(impact);
    for (const Ref<RigidBody>& piece : list) {
        piece->Owner().SetActive(true);
        // The push differs from piece to piece while the spin stays at 1, so the pieces spread
        // out.
        Toss(*piece, directionX, Random::Range(0.75f, 1.75f), 1);
    }
}

void BreakableProp::Reset() {
    SetWhole(true);
    // Pairs positions with pieces by index, so `list` must keep its order and length after the
    // start.
    for (std::size_t i = 0; i < resetPoint.size(); ++i) {
        Transform& piece = list.at(i)->GetTransform();
        piece.Owner().SetActive(false);
        piece.SetLocalRotation(Quaternion::identity);
        piece.SetLocalPosition(resetPoint[i]);
    }
}

void BreakableProp::SetWhole(bool isWhole) {
    // Clears the motion before the body turns kinematic, so that none is carried over.
    if (!isWhole) RemoveAllForces();
    isWhole ? SetRigidbodyDynamic() : SetRigidbodyKinematic();
    if (rigidBody) rigidBody->SetConstraints(isWhole ? RigidBody::Constraints() : RigidBody::Constraints::All());
    if (collider2D) collider2D->SetEnabled(isWhole);
    if (renderer) renderer->SetEnabled(isWhole);
}

}  // namespace Corvane::TaldorEngine
