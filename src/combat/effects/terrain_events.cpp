/*
 * Picks the event that suits the surface a character touches. Each entry point checks the contact
 * in the character's world state, takes the transform that is touched, and goes through that
 * object's tags until one has an event in the matching category. Without a character, a contact,
 * tags or a match, nothing is raised.
 */
#include "combat/effects/terrain_events.h"

namespace Corvane::TaldorEngine {

DESCRIBE(TerrainEvent, Record, FIELDS(name, onEvent));
DESCRIBE(TerrainCategory, Record, FIELDS(name, events));
DESCRIBE(TerrainEvents, Component, FIELDS(terrainJumped, terrainWalls, terrainCeiling, terrainGround, tagListSO),
         OVERLOAD(TerrainGround, ImpactPacket&), OVERLOAD(TerrainGround), OVERLOAD(TerrainJumped, ImpactPacket&),
         OVERLOAD(TerrainJumped), OVERLOAD(TerrainCeiling, ImpactPacket&), OVERLOAD(TerrainCeiling),
         OVERLOAD(TerrainWalls, ImpactPacket&), OVERLOAD(TerrainWalls));

const Transform* TerrainEvents::Ground() const {
    return character && character->world.onGround ? character->world.verticalTransform.Get() : nullptr;
}

void TerrainEvents::TerrainGround(ImpactPacket& packet) { FoundTaldorTag(packet, Ground(), terrainGround); }

// Uses the ground as well, so it has to be called while onGround still holds; once the character
// is in the air it finds no surface.
void TerrainEvents::TerrainJumped(ImpactPacket& packet) { FoundTaldorTag(packet, Ground(), terrainJumped); }

void TerrainEvents::TerrainCeiling(ImpactPacket& packet) {
    // The floor and the ceiling share verticalTransform, so the flag has to tell which of them it
    // is.
    if (character && character->world.onCeiling)
        FoundTaldorTag(packet, character->world.verticalTransform, terrainCeiling);
}

void TerrainEvents::TerrainWalls(ImpactPacket& packet) {
    if (character && character->world.onWall()) FoundTaldorTag(packet, character->world.wallTransform, terrainWalls);
}

bool TerrainEvents::FoundTaldorTag(ImpactPacket& packet, const Transform* transform, const TerrainCategory& terrain) {
    const TaldorTag* surface = transform ? transform->Owner().Find<TaldorTag>() : nullptr;
    // The search stops at the first tag that is answered, so the order on the surface decides: of
    // the tags wood and wet, wet gets its turn only if wood has no event.
    return surface &&
           std::ranges::any_of(surface->tags, [&](Name tag) { return SearchForEvent(packet, terrain, tag); });
}

bool TerrainEvents::SearchForEvent(ImpactPacket& packet, const TerrainCategory& terrain, Name name) {
    // When two entries carry the same name, only the first is raised.
    const auto found = std::ranges::find(terrain.events, name, &TerrainEvent::name);
    if (found == terrain.events.end()) return false;
    found->onEvent.Raise(packet);
    return true;
}

}  // namespace Corvane::TaldorEngine
