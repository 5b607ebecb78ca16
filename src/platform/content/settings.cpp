#include "platform/content/settings.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(Settings, Record, FIELDS(scenes, layers, sortingLayers, physics, axes, actions, version, buildNumber));

Settings& Settings::Get() {
    static Settings settings;
    return settings;
}

}  // namespace Platform
