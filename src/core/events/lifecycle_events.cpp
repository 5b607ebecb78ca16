/*
 * Describes the component and its five event fields to the platform.
 */
#include "core/events/lifecycle_events.h"

namespace Corvane {

DESCRIBE(LifecycleEvents, Component, FIELDS(onEvent, onAwake, onStart, onEnable, onDisable));

}  // namespace Corvane
