/*
 * Builds a chain of particles with a plank sprite on each stick, steps it in physics, and carries
 * characters by rewriting the vertical part of their move. Carry is the way in for a character:
 * inside the chain's rect it runs a small state machine, from the search through Land to Hold, and
 * outside it resets that machine. The state is kept per character in its WorldCollision, under
 * this bridge's surface, so one bridge can hold several at once. Characters in turn push the
 * sticks under them, and those pushes take effect in the next physics step.
 */
#include "combat/verlet/bridge.h"

#include "core/characters/character.h"
#include "core/maths/compute.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

using Platform::SpriteRenderer;

// Pushes on the planks, for each unit a second of the character's speed.
constexpr float impactPush = 0.075f;
constexpr float walkingPush = 0.05f;
// The gap that Hold keeps between the feet and the height it walks at.
constexpr float clearance = 0.02f;

// Divides by the frame time, so it may run only after Carry has turned away a zero one.
float SpeedOf(float displacement) { return std::abs(displacement / Time::Delta()); }

}  // namespace

DESCRIBE(Bridge, SlungChain, FIELDS(plankOffset, plankSprite, plankList, planks), METHODS(CreateBridge));

// May run many times on the same bridge: BuildChain clears the old chain and CreatePlankObjects
// replaces the old planks, so nothing piles up.
void Bridge::WhenValidated() {
    if (!createOnAwake) CreateBridge();
}

void Bridge::WhenCreated() {
    if (createOnAwake) CreateBridge();
}

void Bridge::WhenDisabled() {
    CarryingSurface::all.Remove(Surface());
    // Characters hold their state under this surface; without the erase they would keep entries
    // for a disabled bridge, and a bridge enabled again would resume from an old state.
    for (WorldCollision& world : Character::characters) world.bridge.erase(Surface());
}

void Bridge::CreateBridge() {
    planks = std::max(planks, 2);
    BuildChain(planks);
    CreatePlankObjects();
}

void Bridge::CreatePlankObjects() {
    if (!plankSprite) return Log::Warning("Bridge requires a plank sprite.");
    Tether& first = Scene::Create("Plank", &GetTransform()).Add<Tether>();
    auto& picture = first.Owner().Add<SpriteRenderer>();
    picture.SetSprite(plankSprite);

    // Drops references to planks that are gone, so that front() below is a live one to copy from.
    std::erase_if(plankList, [](const Ref<Tether>& plank) { return !plank; });
    if (!plankList.empty()) {
        const SceneObject& model = plankList.front()->Owner();
        if (const auto* modelPicture = model.Find<SpriteRenderer>()) picture.color = modelPicture->color;
        first.GetTransform().SetLocalScale(model.GetTransform().LocalScale());
    }
    // The old planks may go only now, since the new first plank has just taken its colour and
    // scale from one of them.
    for (Tether* old : std::exchange(plankList, {first})) Scene::DestroyNow(old->Owner());

    // In a straight row along the chain; the physics step then hangs them from it.
    const float plankLength = endOffset.Length() / static_cast<float>(planks);
    const Vector3 along = endOffset.Normalized();
    // Planks are placed by their centres, hence the half length. A chain 6 long with 3 planks has
    // centres at 1, 3 and 5.
    first.GetTransform().SetPosition(GetTransform().Position() + along * (plankLength / 2));
    const Vector3 firstPosition = first.GetTransform().Position();
    for (int i = 1; i < planks; ++i) {
        const Vector3 place = firstPosition + along * (plankLength * static_cast<float>(i));
        plankList.push_back(Scene::Instantiate(
            first,
            {.parent = &GetTransform(), .position = Vector3(place.x, place.y, 0), .rotation = Quaternion::identity}));
        plankList.back()->Owner().SetName(fmt::format("{}_{}", plankSprite->GetName(), i + 1));
    }
}

void Bridge::EachPhysicsStep() {
    Stick::StepChain(particle, stick, stiffness);
    LayPlanks();
}

void Bridge::LayPlanks() {
    // Without a plank sprite the chain exists but the list is empty, so the shorter of the two
    // sets the limit.
    for (std::size_t i = 0; i < std::min(stick.size(), plankList.size()); ++i) {
        plankList[i]->BridgeRotate(particle.at(stick[i].first).position(), particle.at(stick[i].second).position(),
                                   plankOffset);
    }
}

void Bridge::Carry(WorldCollision& world, Vector2 center, bool hasJumped, Vector2& displacement) {
    if (Time::Delta() == 0) return;
    if (rect.Contains(center)) {
        PlankState& state = world.bridge[Surface()];
        state = RunBridgeState(state, world, hasJumped, displacement);
        return;
    }
    const auto known = world.bridge.find(Surface());
    // A character that never came near, or was reset already, needs nothing. This makes the reset
    // and the nudge below happen once per exit.
    if (known == world.bridge.end() || known->second == PlankState::BeginSearch) return;
    known->second = PlankState::BeginSearch;
    // Finds the bank at once, where a gentle fall would count as a moment in the air.
    if (displacement.y < 0) displacement.y -= 0.1f;
}

PlankState Bridge::RunBridgeState(PlankState state, WorldCollision& world, bool hasJumped, Vector2& displacement) {
    if (state == PlankState::Jumped) return state;
    // Only the sideways move is applied here. The vertical part is still open, as the bridge may
    // replace it.
    const Vector2 feet = world.oldPosition + world.box.right * displacement.x;

    if (state == PlankState::BeginSearch || state == PlankState::ThresholdCheck) {
        const auto plank = TetherIntersection(feet.x);
        if (!plank) return state;
        // A newcomer may step up onto the planks; one that came from below must clear them first.
        const float reach = state == PlankState::BeginSearch ? world.box.sizeY : 0;
        // With a box 2 high and a plank at 10, a newcomer with its feet at 8.5 passes, as 10.5 is
        // above 10. One at 7 goes to ThresholdCheck, and then has to get its feet above 10.
        if (feet.y + reach <= plank->point.y) return PlankState::ThresholdCheck;
    }
    // A landing goes on to Hold in the same call. Until one succeeds the state stays LerpToTether,
    // which skips the height check above.
    if (state != PlankState::Latched && !Land(world, feet, displacement)) return PlankState::LerpToTether;
    return Hold(world, feet, hasJumped, displacement);
}

bool Bridge::Land(WorldCollision& world, Vector2 feet, Vector2& displacement) {
    if (displacement.y > 0) return false;
    // Looks from head height to a little below the end of the fall, so that a fast fall cannot
    // skip the chain. Feet at 10, a box 2 high and a move of -0.3 search from 12 down to 9.5.
    const auto plank = TetherIntersection(feet.x, feet.y + world.box.sizeY, feet.y + displacement.y - 0.2f);
    if (!plank) return false;
    // Has to come before the next line, which overwrites the fall that the push is measured by.
    PushDown(*plank, SpeedOf(displacement.y) * impactPush);
    displacement.y = plank->point.y - feet.y;
    world.onBridge = true;
    return true;
}

PlankState Bridge::Hold(WorldCollision& world, Vector2 feet, bool hasJumped, Vector2& displacement) {
    const auto plank = TetherIntersection(feet.x);
    if (!plank) return PlankState::Latched;
    // The upward move is left as it is. The search can start over at once, because Land refuses a
    // character that is still rising.
    if (hasJumped) {
        PushDown(*plank, SpeedOf(displacement.y) * impactPush);
        return PlankState::BeginSearch;
    }
    if (displacement.x != 0) PushDown(*plank, SpeedOf(displacement.x) * walkingPush);
    // Replaces the vertical move whole, so gravity gathered in it has no effect while the
    // character is held.
    displacement.y = CornerHop(world, feet, *plank, displacement.x) + clearance - feet.y;
    world.onBridge = true;
    return PlankState::Latched;
}

float Bridge::CornerHop(const WorldCollision& world, Vector2 feet, const Crossing& plank, float sideways) const {
    const Vector2 start = particle.at(stick[plank.index].first).position();
    const Vector2 end = particle.at(stick[plank.index].second).position();
    const Vector2 corner = sideways > 0 ? end : start;
    // Only the outermost stick on the side it is heading for leads to a bank.
    const bool isLeaving = sideways != 0 && plank.index == (sideways > 0 ? std::ssize(stick) - 1 : 0);
    if (!isLeaving || std::abs(feet.x - corner.x) >= 2 * world.box.sizeX) return plank.point.y;

    const float lead = world.box.BottomExactCorner(sideways).x + world.box.right.x * sideways;
    const float height = Compute::PointOnLine(start, end, lead, plank.point.y);
    // The line may run on past the bank; the height stops at the corner. With a corner at 10, a
    // result of 10.2 becomes 10.
    if (height > corner.y) return corner.y;
    return height > feet.y && std::abs(lead - corner.x) > 0.75f ? height - 0.1f : height;
}

}  // namespace Corvane::TaldorEngine::Interactables
