/*
 * Holds the descriptions of the marker components, of which only AnalyticsHelper runs code of its
 * own.
 */
#include "shell/flow/markers.h"

namespace TovaleeAdventure {

DESCRIBE(AnalyticsHelper, Component);
DESCRIBE(Setup, Component);
DESCRIBE(OverworldConfirmation, Component);
DESCRIBE(GameplayCanvas, Component);
DESCRIBE(RotateAroundPoints, Component);
DESCRIBE(WaterHelper, Component);

}  // namespace TovaleeAdventure
