/*
 * Defines a string and a vector variable that take storing, linking and saving from
 * MirroredVariable and add an event for the loaded value.
 */
#pragma once

#include "core/events/events.h"
#include "world/variables/mirrored_variable.h"

namespace Corvane::TaldorEngine {

class WorldString final : public MirroredVariable<SaveString, WorldStringSO> {
    DESCRIBED(WorldString);

public:
    EventString afterLoad;

private:
    // Initialize calls this after any restore, so listeners receive the restored value.
    void AnnounceLoad() override { afterLoad.Raise(currentValue); }
};

class WorldVector3 final : public MirroredVariable<SaveVector3, WorldVector3SO> {
    DESCRIBED(WorldVector3);

public:
    EventVector3 afterLoad;

private:
    void AnnounceLoad() override { afterLoad.Raise(currentValue); }
};

}  // namespace Corvane::TaldorEngine
