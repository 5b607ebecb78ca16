#pragma once

#include "combat/effects/tags.h"
#include "core/characters/character.h"

namespace Corvane::TaldorEngine {

struct TerrainEvent {
    DESCRIBED(TerrainEvent);

    Name name;  ///< The tag that it answers.
    EventEffect onEvent;
};

struct TerrainCategory {
    DESCRIBED(TerrainCategory);

    std::string name;
    std::vector<TerrainEvent> events{};
};

/// Lets a character's steps, jumps and bumps look and sound like the surface they are on. Each call raises at most
/// one event: that of the first of the surface's tags that has one.
class TerrainEvents final : public Component {
    DESCRIBED(TerrainEvents);

public:
    TerrainCategory terrainJumped{"Jumped"};
    TerrainCategory terrainWalls{"Walls"};
    TerrainCategory terrainCeiling{"Ceiling"};
    TerrainCategory terrainGround{"Ground"};
    Ref<TagListSO> tagListSO;

    void TerrainGround(ImpactPacket& packet);
    void TerrainJumped(ImpactPacket& packet);
    void TerrainCeiling(ImpactPacket& packet);
    void TerrainWalls(ImpactPacket& packet);

    // For events that carry no packet.
    void TerrainGround() { TerrainGround(ImpactPacket::impact); }
    void TerrainJumped() { TerrainJumped(ImpactPacket::impact); }
    void TerrainCeiling() { TerrainCeiling(ImpactPacket::impact); }
    void TerrainWalls() { TerrainWalls(ImpactPacket::impact); }

    static bool FoundTaldorTag(ImpactPacket& packet, const Transform* transform, const TerrainCategory& terrain);
    static bool SearchForEvent(ImpactPacket& packet, const TerrainCategory& terrain, Name name);

private:
    void WhenCreated() override { character = Owner().Find<Character>(); }
    const Transform* Ground() const;

    Ref<Character> character;
};

}  // namespace Corvane::TaldorEngine
