/*
 * Shows where the weapon points, as a beam or as a reticle, once per call to Sight. The beam is
 * cast from the fire point, reports what it meets through events, and may request a shot through
 * `fire`. The reticle either follows the mouse, taking the system cursor's place, or stays at a
 * fixed distance ahead. Whoever stops calling Sight has to call ReleaseCursor, or a hidden cursor
 * stays hidden.
 */
#include "combat/firearms/line_of_sight.h"

#include "combat/projectiles/ignore_edge.h"
#include "core/maths/compute.h"
#include "core/utility/util.h"
#include "platform/render/screen.h"
#include "platform/ui/events/event_system.h"

namespace Corvane::TaldorEngine {
namespace {

void Stretch(Transform& beam, float length) {
    // The parent's scale multiplies the child's, so it is divided out: a length of 10 under a
    // parent scaled by 2 needs a local scale of 5. A parent scale of 0 cannot be divided by, and
    // the length is then used as it is.
    const float parentScale = beam.Parent() ? beam.Parent()->LocalScale().x : 1;
    beam.SetLocalScale({parentScale != 0 ? length / parentScale : length, beam.LocalScale().y, beam.LocalScale().z});
}

}  // namespace

DESCRIBE(LineOfSight, Record,
         FIELDS(lineOfSight, beam, beamEnd, layer, targetLayer, maxLength, autoShoot, onTargetHit, onBeamHit,
                onNothingHit, reticle, reticleType, reticleDistance));

void LineOfSight::Sight(const Transform& weapon, const Transform& firePoint, bool& fire) {
    if (lineOfSight == LineOfSightType::Beam && beam) {
        ShootBeam(firePoint.PositionXY(), weapon.Right().XY(), fire);
    } else if (lineOfSight == LineOfSightType::Reticle && reticle) {
        reticleType == ReticleType::FollowMouse ? FollowMouse() : HoldAhead(weapon, firePoint.PositionXY());
    }
}

void LineOfSight::Reset() {
    // hidesCursor is left alone, because ReleaseCursor needs it to know that the cursor has yet to
    // be shown again.
    changedDirection = false;
    previousAngle = 0;
}

void LineOfSight::ShootBeam(Vector2 origin, Vector2 aim, bool& fire) const {
    const Reach reach = CastPastEdges(origin, aim, maxLength, layer, IgnoreEdge::IgnoreAlways);
    // A cast that gave up without a hit is neither case: no event is raised, and the beam is drawn
    // as far as the cast came.
    const bool unobstructed = !reach.hit && !reach.gaveUp;
    beam->GetTransform().SetPosition(origin);

    if (beamEnd) beamEnd->SetActive(Compute::Valid(reach.hit));
    if (unobstructed) onNothingHit.Raise();
    if (Compute::Valid(reach.hit)) ReportHit(reach.hit, fire);
    // Listeners of the events above still see the length of the last sighting.
    Stretch(beam->GetTransform(), unobstructed ? maxLength : reach.Length());
}

void LineOfSight::ReportHit(const Hit& hit, bool& fire) const {
    if (beamEnd) beamEnd->GetTransform().SetPosition(hit.point);
    if (targetLayer.Contains(hit.collider->Owner().Layer())) {
        onTargetHit.Raise(hit.point);
        fire |= autoShoot;
    }
    onBeamHit.Raise(hit.point);
}

void LineOfSight::FollowMouse() {
    reticle->SetPosition(Util::MousePosition(reticle->PositionXY()));
    const bool onScreen = Rect::FromCorners(Vector2::zero, Platform::Screen::Size()).Contains(Input::MousePosition());
    HideCursor(onScreen && !Platform::EventSystem::IsPointerOverUi());
}

void LineOfSight::HoldAhead(const Transform& weapon, Vector2 origin) {
    // Compared with the angle of the previous call by the shorter way round, so going from 359 to
    // 1 counts as 2 degrees, while 0 to 180 counts as a flip.
    const float angle = weapon.LocalEuler().y;
    // The weapon flips by half a turn; anything less is a rounding error.
    changedDirection |= std::abs(Maths::DeltaAngle(std::exchange(previousAngle, angle), angle)) > 90;
    smoothDirection = Compute::LerpConditional(smoothDirection, weapon.Right(), changedDirection, 0.999999f);
    const Vector2 direction = smoothDirection.XY().Normalized();
    reticle->SetPosition(origin + direction * reticleDistance);
    reticle->SetRotation(Compute::Atan2Quaternion(direction));
}

void LineOfSight::HideCursor(bool hide) {
    // Touches the cursor while hiding it and once more when that ends. In other frames its
    // visibility is left to the rest of the program.
    if (std::exchange(hidesCursor, hide) || hide) Input::SetCursorVisible(!hide);
}

}  // namespace Corvane::TaldorEngine
