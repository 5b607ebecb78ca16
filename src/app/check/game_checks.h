#pragma once

namespace App {

/// Teaches `check` and the bake the mistakes of the game's own content that load without complaint: tiles without
/// a picture, routes that go nowhere, splines that run away, a fourth star, a map node to no scene and the like.
void AddGameChecks();

}  // namespace App
