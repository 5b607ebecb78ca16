/*
 * Passes a named shake to the chosen camera or else to the main one; with neither, nothing
 * happens.
 */
#include "combat/effects/camera_shake.h"

namespace Corvane::TaldorEngine {

DESCRIBE(CameraShake, ReactionBehaviour, FIELDS(shakeName, vantrel));

void CameraShake::Activate(ImpactPacket&) {
    if (GameCamera* camera = vantrel ? vantrel : GameCamera::mainCamera) camera->Shake(shakeName);
}

}  // namespace Corvane::TaldorEngine
