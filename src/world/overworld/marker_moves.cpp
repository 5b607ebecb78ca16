/*
 * Moves the map's marker between nodes, one leg at a time, for released arrows and for taps. Both
 * movers share a pattern: WaitForInput picks a way and begins a leg, and Moving advances it each
 * frame until it arrives. An arrow step sets the map's index as it begins, while a walk sets it
 * when it stops. Starting either one cancels the other, so that a single leg drives the marker.
 */
#include "world/overworld/marker_moves.h"

#include "core/level/world_manager.h"
#include "core/maths/compute.h"
#include "world/overworld/overworld_map.h"

namespace Corvane::TaldorEngine {
namespace {

/// Of the neighbours that lie on the input's side along the given axes, the one most in line with it. One that lies
/// nearer another arrow's way on the map is left to that arrow, so each arrow walks the way that it points.
OverworldNode* BestNeighbour(const OverworldNode& from, Vector2 input, bool alongX, bool alongY) {
    constexpr float widestAngle = 60;  // Degrees either side of the arrow.
    OverworldNode* best = nullptr;
    float bestAngle = widestAngle;
    for (OverworldNode* neighbour : from.path) {
        if (!neighbour) continue;
        const Vector2 way = neighbour->position() - from.position();
        if ((alongX && !Compute::SameSign(way.x, input.x)) || (alongY && !Compute::SameSign(way.y, input.y))) continue;
        // Starting at 60 and comparing strictly keeps wider neighbours out: for an arrow to the
        // right, one at (3, 1) is about 18 degrees off and qualifies, one at (1, 3) is about 72
        // off and does not.
        if (const float angle = Angle(way, input); angle < bestAngle) {
            best = neighbour;
            bestAngle = angle;
        }
    }
    return best;
}

OverworldNode* NeighbourTowards(const OverworldNode& from, Vector2 input) {
    if (OverworldNode* found = BestNeighbour(from, input, true, true)) return found;
    if (OverworldNode* found = BestNeighbour(from, input, true, false)) return found;
    return BestNeighbour(from, input, false, true);
}

/// In pixels.
std::optional<Vector2> NewPress() {
    if (Input::MousePressed(0)) return Input::MousePosition();
    const auto touches = Input::Touches();
    if (!touches.empty() && touches.front().phase == Platform::Touch::Phase::Began) return touches.front().position;
    return {};
}

}  // namespace

DESCRIBE(MoveTargetManually, Record, FIELDS(left, right, down, up));

void MarkerLeg::Begin(const OverworldMap& map, const OverworldNode& to) {
    movingTarget = true;
    // Taken from where the marker is, not from the node it left, so a chained step doesn't jump.
    start = map.Marker().PositionXY();
    destination = map.StandingPoint(to);
    startTime = Time::Now();
}

bool MarkerLeg::Advance(OverworldMap& map) const {
    map.onMoving.Raise(destination.x - start.x);
    float percent = 0;
    map.Marker().SetPosition(Compute::DistanceLerp(start, destination, map.speed, startTime, map.tween, percent));
    return percent >= 1;
}

float MarkerLeg::DistanceLeft(const OverworldMap& map) const {
    return Distance(map.Marker().PositionXY(), destination);
}

void MoveTargetManually::RegisterInputs() const {
    for (const Ref<InputButtonSO>& button : {left, right, down, up}) WorldManager::RegisterInput(button);
}

Vector2 MoveTargetManually::ReleasedDirection() const {
    const auto axis = [](InputButtonSO* negative, InputButtonSO* positive) {
        const bool backwards = negative && negative->Released();
        // With both released in one frame, the positive side wins.
        return positive && positive->Released() ? 1.f : backwards ? -1.f : 0.f;
    };
    return {axis(left, right), axis(down, up)};
}

bool MoveTargetManually::WaitForInput(OverworldMap& map) {
    // Kept because SetIndex changes what map.Node() returns before onExitNode is raised.
    const Ref<OverworldNode> from = map.Node();
    OverworldNode* to = NeighbourTowards(*from, ReleasedDirection());
    if (!to) return false;
    if (!from->LetsThrough(*to)) {
        map.onMoveFailed.Raise();
        return false;
    }
    // Must precede Begin, whose movingTarget it would clear.
    map.CancelMoves();
    leg.Begin(map, *to);
    map.SetIndex(to);
    map.onMoveBegin.Raise();
    from->onExitNode.Raise(from);
    return true;
}

bool MoveTargetManually::Moving(OverworldMap& map) {
    if (!leg.movingTarget) return false;
    // With 3 units left this is true; with 0.6 it is false, yet movingTarget stays set, so the leg
    // runs on to onEnterNode unless a new step replaces it.
    if (!leg.Advance(map)) return leg.DistanceLeft(map) > 1;
    Cancel();
    map.Node()->onEnterNode.Raise(map.Node());
    return false;
}

void MoveTargetAutomatically::WaitForInput(OverworldMap& map) {
    const std::optional<Vector2> press = NewPress();
    if (OverworldNode* target = press ? map.NodeAtPixel(*press) : nullptr) AutomaticSetNext(map, *target);
}

void MoveTargetAutomatically::AutomaticSetNext(OverworldMap& map, OverworldNode& target) {
    const Ref<OverworldNode> from = map.Node();
    // BeginNextLeg asks lastPath for passage, so it must name the current node first.
    lastPath = from;
    path = aStar.FindPath(*from, target);
    // Tapping the current node finds an empty path and so fails too.
    if (!BeginNextLeg(map)) return map.onMoveFailed.Raise();
    // Not CancelMoves, which would also stop the leg just begun.
    map.manual.Cancel();
    map.onMoveBegin.Raise();
    from->onExitNode.Raise(from);
}

bool MoveTargetAutomatically::BeginNextLeg(const OverworldMap& map) {
    leg.movingTarget = !path.empty() && path.front() && lastPath->LetsThrough(*path.front());
    if (!leg.movingTarget) return false;
    lastPath = path.front();
    path.erase(path.begin());
    leg.Begin(map, *lastPath);
    return true;
}

bool MoveTargetAutomatically::Moving(OverworldMap& map) {
    if (!leg.movingTarget) return false;
    // On arrival the next leg begins in the same frame. If there is none or it is barred, the
    // marker stays at lastPath, which becomes the current node.
    if (!leg.Advance(map) || BeginNextLeg(map)) return true;
    map.SetIndex(lastPath);
    map.Node()->onEnterNode.Raise(map.Node());
    return false;
}

}  // namespace Corvane::TaldorEngine
