/*
 * Carries out small reactions to an impact: running a list of others, playing a sound, and noting
 * a transform. The sound and the note need a manager or tracker, and are dropped without a
 * complaint when there is none.
 */
#include "combat/effects/reactions.h"

#include "world/variables/transform_tracker.h"

namespace Corvane::TaldorEngine {

DESCRIBE(ReactionProfile, Component, FIELDS(reaction), METHODS(Activate));
DESCRIBE(AudioSFX, ReactionBehaviour, FIELDS(sfx));
DESCRIBE(ReactionEvent, ReactionBehaviour, FIELDS(onReaction));
DESCRIBE(RememberTransform, ReactionBehaviour, FIELDS(tracker), OVERLOAD(Activate, ImpactPacket&), OVERLOAD(Activate));

void ReactionProfile::Activate(ImpactPacket& packet) {
    for (ReactionBehaviour* next : reaction) {
        // Empty slots are skipped. All get the same packet, so what one reaction changes, those
        // after it see.
        if (next) Guarded(*next, [&] { next->Activate(packet); });
    }
}

void AudioSFX::Activate(ImpactPacket&) {
    if (AudioManager::get && sfx.clip) AudioManager::get->PlaySFX(sfx);
}

void RememberTransform::Remember(Ref<Transform> transform) const {
    if (TransformTracker* chosen = tracker ? tracker : TransformTracker::get) chosen->AddToList(transform);
}

}  // namespace Corvane::TaldorEngine
