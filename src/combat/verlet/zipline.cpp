/*
 * Steps and draws a cable, and lets riders slide along it by rewriting their velocity. Find offers
 * a rider to each cable; inside a cable's rect the rider goes from the search to Approach, then to
 * Ride, and ends in a jump or a release. The state is kept per cable in the rider's ZipInfo.
 * Heights are turned into speeds by dividing by the frame time, so Find stops when that is zero.
 */
#include "combat/verlet/zipline.h"

#include "player/abilities/climbing/ziplining.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

constexpr float risingDrag = 30;  ///< Units a second squared; it keeps a jump from sailing far over the cable.

/// Where the rider's hands will be after this frame, at that sideways speed.
Vector2 HandsOf(const ThePlayer::AbilityManager& player, const ThePlayer::ZipInfo& zip, float speed) {
    const BoxInfo& box = player.world.box;
    return box.topCenter() + box.right * speed * Time::Delta() + Vector2::up * zip.yOffset;
}

}  // namespace

DESCRIBE(Zipline, SlungChain, FIELDS(upFriction, line, lines), METHODS(CreateZipLine));

Zipline::Zipline() {
    stiffness = 10;
    bounce = 0.1f;
    gravity = 0.01f;
}

void Zipline::WhenCreated() {
    if (createOnAwake) CreateZipLine();
}

void Zipline::CreateZipLine() {
    // BuildChain divides by this count.
    lines = std::max(lines, 1);
    BuildChain(lines);
    DrawLine();
}

void Zipline::EachPhysicsStep() {
    Stick::StepChain(particle, stick, stiffness);
    DrawLine();
}

void Zipline::DrawLine() {
    // The cable works without a line to draw.
    if (!line) return;
    line->SetPositionCount(static_cast<int>(particle.size()));
    for (int i = 0; i < std::ssize(particle); ++i) line->SetPosition(i, particle[i].position());
}

void Zipline::Find(AbilityManager& player, Vector2 center, ZipInfo& zip, Vector2& velocity) {
    // Forgets cables that are no longer registered, before any early return.
    std::erase_if(zip.state, [](const auto& entry) { return !zipLines.Contains(entry.first); });
    if (zipLines.IsEmpty() || Time::Delta() == 0) return;
    zipLines.ForEachReverse([&](Zipline& each) { each.Ziplining(player, center, zip, velocity); });
    zip.FadeExitMomentum(player, velocity);
}

void Zipline::Ziplining(AbilityManager& player, Vector2 center, ZipInfo& zip, Vector2& velocity) {
    if (rect.Contains(center)) return RunZipLineState(player, zip, velocity);
    const auto known = zip.state.find(this);
    // Leaving the rect starts the exit momentum once, not in each frame spent outside. It also
    // ends a Jumped state.
    if (known == zip.state.end() || known->second == PlankState::BeginSearch) return;
    known->second = PlankState::BeginSearch;
    zip.StartExitMomentum();
}

void Zipline::RunZipLineState(AbilityManager& player, ZipInfo& zip, Vector2& velocity) {
    const Vector2 hands = HandsOf(player, zip, velocity.x);
    PlankState state = zip.state[this];
    // After a jump without relatching, the cable is ignored until the rider lands or leaves the
    // rect.
    if (state == PlankState::Jumped && player.ground()) state = PlankState::BeginSearch;
    if (state == PlankState::BeginSearch) {
        const auto cable = TetherIntersection(hands.x);
        // A cable is caught only from above, so hands below it go on searching.
        if (cable && hands.y > cable->point.y) state = PlankState::LerpToTether;
    }
    // These are separate checks in this order, so that one call can take a rider from the search
    // to riding.
    if (state == PlankState::LerpToTether) state = Approach(player, zip, hands, velocity);
    if (state == PlankState::Latched) state = Ride(player, zip, velocity);
    zip.state[this] = state;
}

PlankState Zipline::Approach(AbilityManager& player, ZipInfo& zip, Vector2 hands, Vector2& velocity) {
    if (velocity.y > 0) velocity.y -= risingDrag * Time::Delta();
    if (zip.exitOnInput()) return PlankState::BeginSearch;
    // Checked again after the drag, which may have ended the rise: 0.5 becomes -0.1 in a frame of
    // 0.02 seconds.
    if (velocity.y > 0) return PlankState::LerpToTether;

    // Hands at 5, a box 2 high and a fall of 10 a second over 0.02 seconds search down to 4.
    const float lowest = hands.y - 0.3f * player.world.box.sizeY + velocity.y * Time::Delta() - 0.2f;
    const auto cable = TetherIntersection(hands.x, hands.y, lowest);
    if (!cable) return PlankState::LerpToTether;
    PushDown(*cable, 1.25f);
    zip.Enter(player, *this, cable->index);
    // The speed that brings the hands onto the cable in exactly this frame: 0.5 too high over 0.02
    // seconds gives -25.
    velocity.y = (cable->point.y - hands.y) / Time::Delta();
    return PlankState::Latched;
}

PlankState Zipline::Ride(AbilityManager& player, ZipInfo& zip, Vector2& velocity) {
    const bool goingUp = zip.AutoSlideToCenter(LinePointingUp(zip.zipIndex), player.speed, velocity);
    // An upFriction of 0 means no slowing. At 10 with a zipSpeed of 1.5 and an upFriction of 0.5,
    // the rider goes 7.5 uphill and 15 otherwise.
    const float speed = velocity.x * zip.zipSpeed * (goingUp && upFriction > 0 ? upFriction : 1);
    // Taken anew, since the scaled speed puts the hands elsewhere than the incoming one did.
    const Vector2 hands = HandsOf(player, zip, speed);
    const auto cable = TetherIntersection(hands.x);
    if (!cable) return PlankState::Latched;

    // Letting go adds no jump, and comes before the jump button if both are pressed.
    if (zip.exitOnInput()) {
        zip.OnEndEvent(player);
        return PlankState::Jumped;
    }
    if (player.jumpButtonPressed) {
        zip.OnEndEvent(player);
        player.CheckForAirJumps();
        velocity.y = zip.jumpForce;
        PushDown(*cable, 1);
        // With BeginSearch the same cable can be caught again as soon as the rise is over.
        return zip.canRelatch ? PlankState::BeginSearch : PlankState::Jumped;
    }
    zip.zipIndex = cable->index;
    velocity = {speed, (cable->point.y - hands.y) / Time::Delta()};
    if (speed != 0) PushDown(*cable, std::abs(speed) * 0.03f);
    return PlankState::Latched;
}

int Zipline::LinePointingUp(int index) const {
    if (index < 0 || index >= std::ssize(stick)) return 0;
    // 1 if the stick rises towards its second particle, else -1, also when it is level; 0 above
    // stands for no such stick.
    return particle.at(stick[index].first).y < particle.at(stick[index].second).y ? 1 : -1;
}

}  // namespace Corvane::TaldorEngine::Interactables
