#pragma once

#include "core/events/impact_packet.h"
#include "core/events/item_event_data.h"

namespace Corvane {

// Events that designers wire, by what they carry. EventEffect and EventItem stand beside their records.
using EventFloat = Event<float>;
using EventBool = Event<bool>;
using EventVector2 = Event<Vector2>;
using EventVector3 = Event<Vector3>;
using EventString = Event<std::string>;

// Lists that code subscribes to.
using WorldUpdate = Handlers<bool>;  ///< Told whether the level is being reset.
using WorldResetAll = Handlers<>;
using NormalCallback = Handlers<>;

}  // namespace Corvane
