/*
 * Registers the components that react to a renderer's visibility, and passes a found item's packet
 * to the world effects if those exist.
 */
#include "shell/visibility/visibility_reporters.h"

#include "combat/effects/world_effects.h"

namespace TovaleeAdventure {

using Corvane::TaldorEngine::WorldEffects;

DESCRIBE(RendererVisibleHelper, Component, WATCHED(Visible, Visible));
DESCRIBE(RenderEvent, Component, FIELDS(OnBecameVisibleEvent, OnBecameInvisibleEvent));
DESCRIBE(ItemExtras, Component, METHODS(OnFound));

void ItemExtras::OnFound(Corvane::ImpactPacket& packet) {
    if (WorldEffects::get) WorldEffects::get->Activate(packet);
}

}  // namespace TovaleeAdventure
