#pragma once

#include "core/events/impact_packet.h"

namespace Corvane {

/// The base of props that respond to being hit.
class Impact : public Component {
    DESCRIBED(Impact);

public:
    virtual void Activate(ImpactPacket& /*impact*/) {}
};

namespace TaldorEngine {

/// The base of the sounds, shakes and effects that answer an effect event.
class ReactionBehaviour : public Component {
    DESCRIBED(ReactionBehaviour);

public:
    virtual void Activate(ImpactPacket& /*packet*/) {}
};

}  // namespace TaldorEngine
}  // namespace Corvane
