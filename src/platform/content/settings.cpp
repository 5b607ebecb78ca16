/*
 * Describes the fields of the settings for reflection and holds their one instance, created on
 * first use; after loading, layers are resolved for physics and the scramble key is checked.
 */
#include "platform/content/settings.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(Settings, Record,
         FIELDS(scenes, persistent, layers, sortingLayers, physics, axes, actions, version, buildNumber, credits,
                services, saveScrambleKey, baked));

Settings& Settings::Get() {
    static Settings settings;
    return settings;
}

void Settings::WhenLoaded() {
    physics.ResolveLayers(layers);
    if (saveScrambleKey < 1 || saveScrambleKey > 1023) throw ContentError("saveScrambleKey must be from 1 to 1023");
}

}  // namespace Platform
