#pragma once

#include "platform/prelude.h"

namespace Corvane::CorvaneSprite {

struct SignalPacket {
    DESCRIBED(SignalPacket);

    Name name;
    bool use = false;
    bool canDelete = false;
};

/// The catalogue of signal names that level tools offer. The engines accept any name.
struct StateSignals {
    DESCRIBED(StateSignals);

    std::vector<SignalPacket> all = Standard();
    std::vector<SignalPacket> extra;  ///< The designer's own.

private:
    static std::vector<SignalPacket> Standard();
};

}  // namespace Corvane::CorvaneSprite
