/*
 * Works out where an AI's target is at the moment of asking. OffsetTarget asks the virtual
 * GetTransform for something to aim at and adds the offset, or gives the AI's own position if
 * there is none; a subclass only has to supply the transform. TargetPlayer replaces that path,
 * because its fallback depends on how it looks for players. Between queries it keeps its random
 * index, and TargetCharacter leaves word of a failed search in `hasNoTargets`.
 */
#include "ai/blackboard/targets.h"

#include "core/utility/util.h"
#include "player/player.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

DESCRIBE(TargetPoint, Blackboard, FIELDS(point, randomOffset));
DESCRIBE(TargetMouse, Blackboard);
DESCRIBE(TargetTransform, Blackboard, FIELDS(target, offset));
DESCRIBE(TargetAI, Blackboard, FIELDS(offset));
DESCRIBE(TargetPlayer, Blackboard, FIELDS(type, offset, randomIndex));
DESCRIBE(TargetCharacter, Blackboard, FIELDS(layer, offset, ignoreInactive));

Vector2 Jitter(Vector2 point, Vector2 reach) {
    // An axis with a reach of 0 takes no draw and stays exact: (4, 1) with reach (2, 0) gives an x
    // between 2 and 6, and y 1.
    if (reach.x != 0) point.x += Random::Range(-reach.x, reach.x);
    if (reach.y != 0) point.y += Random::Range(-reach.y, reach.y);
    return point;
}

Vector2 TargetMouse::GetTarget(int) { return Util::MousePosition(Vector2::zero); }

Vector2 OffsetTarget::GetTarget(int) {
    const Transform* transform = GetTransform();
    return transform ? transform->PositionXY() + offset : OwnPosition();
}

Vector2 TargetPlayer::GetTarget(int) {
    if (type == PlayerFindType::IsSinglePlayer) return Player::PlayerPosition(OwnPosition()) + offset;
    // Read before the search, whose walk lets the players that have gone drop out.
    const bool listsAny = Player::players.ListedCount() > 0;
    if (const Transform* transform = GetPlayerTransform()) return transform->PositionXY() + offset;
    // A registry whose players have all gone still moves the nearest one's fallback by the offset.
    const bool allGone = type == PlayerFindType::FindNearestPlayer && listsAny;
    // With the AI at (3, 0), offset (0, 2) and only departed players listed, the nearest search
    // gives (3, 2), the random one (3, 0).
    return allGone ? OwnPosition() + offset : OwnPosition();
}

Transform* TargetPlayer::GetPlayerTransform() {
    if (type == PlayerFindType::IsSinglePlayer) return Player::PlayerTransform();
    if (type == PlayerFindType::FindRandomPlayer) return RandomPlayer();
    const auto placeOf = [](const Player& player) { return player.GetTransform().PositionXY(); };
    return Entries::TransformOf(Entries::Nearest(Player::players, OwnPosition(), placeOf));
}

Transform* TargetPlayer::RandomPlayer() {
    // The draw is among the registry's places, so it can fall on a player that has gone.
    const int count = Player::players.ListedCount();
    if (count == 0) return nullptr;
    // The index starts at 0, so the first listed player is taken without a draw. ResetIndex makes
    // it -1, and a shrunken registry can leave it too high; either brings a new draw.
    if (randomIndex < 0 || randomIndex >= count) randomIndex = Random::Range(0, count);
    const Player* player = Player::players.ListedAt(randomIndex);
    return player ? &player->GetTransform() : nullptr;
}

Transform* TargetCharacter::GetNPCTransform() {
    const WorldCollision* nearest = Entries::Nearest(
        Character::characters, OwnPosition(),
        [&](const WorldCollision& body) { return IsCandidate(body) ? std::optional(body.position()) : std::nullopt; });
    // Written by every search, so it tells only of the latest one.
    hasNoTargets = !nearest;
    return nearest ? nearest->transform.Get() : nullptr;
}

bool TargetCharacter::IsCandidate(const WorldCollision& body) const {
    const SceneObject& object = body.transform->Owner();
    if (&object == &Owner() || !layer.Contains(object.Layer())) return false;
    // A body without a box is judged by its object alone.
    return !ignoreInactive || (object.IsActive() && (!body.boxCollider || body.boxCollider->IsEnabled()));
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
