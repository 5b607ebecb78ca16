#pragma once

#include "core/events/impact_packet.h"

// Each stands on the object of a renderer.
namespace TovaleeAdventure {

class RendererVisibleHelper final : public Component {
    DESCRIBED(RendererVisibleHelper);

public:
    bool Visible() const { return isVisible; }

private:
    void WhenVisible() override { isVisible = true; }
    void WhenInvisible() override { isVisible = false; }

    bool isVisible = false;
};

/// Tells content when its object comes into view or leaves it. It starts out of view, and says so.
class RenderEvent final : public Component {
    DESCRIBED(RenderEvent);

public:
    Event<> OnBecameVisibleEvent;
    Event<> OnBecameInvisibleEvent;

private:
    void WhenStarted() override { OnBecameInvisibleEvent.Raise(); }
    void WhenVisible() override { OnBecameVisibleEvent.Raise(); }
    void WhenInvisible() override { OnBecameInvisibleEvent.Raise(); }
};

/// Keeps an item that has left the screen from being collected.
class ItemExtras final : public Component {
    DESCRIBED(ItemExtras);

public:
    /// Spawns the effect that the packet names.
    void OnFound(Corvane::ImpactPacket& packet);

private:
    void WhenCreated() override { collider = Owner().Find<Collider>(); }
    void WhenVisible() override { collider->SetEnabled(true); }
    void WhenInvisible() override { collider->SetEnabled(false); }

    Ref<Collider> collider;
};

}  // namespace TovaleeAdventure
