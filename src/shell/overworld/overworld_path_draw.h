#pragma once

#include "world/overworld/overworld_map.h"

namespace TovaleeAdventure {

/// Gives its mesh renderer a strip for each link of the map, when the scene is baked. Keep it at the origin.
class OverworldPathDraw final : public Component {
    DESCRIBED(OverworldPathDraw);

public:
    Ref<Corvane::TaldorEngine::OverworldMap> OverworldMap;
    float width = 1;

    void ManualUpdate();
    void CleanupMesh();

private:
    using Link = std::pair<Vector2, Vector2>;

    void WhenValidated() override { ManualUpdate(); }

    /// Nodes that list each other give one.
    std::vector<Link> Links() const;
};

}  // namespace TovaleeAdventure
