#pragma once

#include "core/events/reaction_behaviour.h"
#include "presentation/audio/audio_manager.h"

namespace Corvane::TaldorEngine {

class TransformTracker;

/// Sets off several reactions with one call, in order.
class ReactionProfile final : public Component {
    DESCRIBED(ReactionProfile);

public:
    std::vector<Ref<ReactionBehaviour>> reaction;

    void Activate(ImpactPacket& packet);
};

class AudioSFX final : public ReactionBehaviour {
    DESCRIBED(AudioSFX);

public:
    Audio sfx;

    void Activate(ImpactPacket& packet) override;
};

/// Hands the packet on to an event of its own.
class ReactionEvent final : public ReactionBehaviour {
    DESCRIBED(ReactionEvent);

public:
    EventEffect onReaction;

    void Activate(ImpactPacket& packet) override { onReaction.Raise(packet); }
};

/// Adds the packet's target, or without a packet its own object, to a tracker.
class RememberTransform final : public ReactionBehaviour {
    DESCRIBED(RememberTransform);

public:
    Ref<TransformTracker> tracker;  ///< Empty for the scene's.

    void Activate(ImpactPacket& packet) override { Remember(packet.transform); }
    void Activate() { Remember(GetTransform()); }

private:
    void Remember(Ref<Transform> transform) const;
};

}  // namespace Corvane::TaldorEngine
