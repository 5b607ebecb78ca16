#pragma once

#include "core/events/events.h"
#include "world/variables/mirrored_variable.h"

namespace Corvane::TaldorEngine {

class WorldBool final : public MirroredVariable<SaveBool, WorldBoolSO> {
    DESCRIBED(WorldBool);

public:
    bool saveManually = false;  ///< Only SaveManually writes it.
    EventBool onLoadConditionTrue;
    EventBool onLoadConditionFalse;

    bool IsTrue() const { return currentValue; }
    bool IsFalse() const { return !currentValue; }
    void SetTrue() { SetValue(true); }
    void SetFalse() { SetValue(false); }

    /// Hands it to the scene's tracker, if there is one.
    void WorldBoolTrackerRegister();

private:
    void AnnounceLoad() override { (currentValue ? onLoadConditionTrue : onLoadConditionFalse).Raise(currentValue); }
    bool SavesAutomatically() const override { return save && !saveManually; }
};

/// Collects flags, such as those of the things picked up, to commit them together at a checkpoint. A reset of the
/// level forgets them.
class WorldBoolTracker final : public Component {
    DESCRIBED(WorldBoolTracker);

public:
    static inline Ref<WorldBoolTracker> get;
    static inline Registry<WorldBool> list;

    static void ClearAll() { list.Clear(); }

    void Register(Ref<WorldBool> variable) { list.Add(variable); }
    void SetAllTrueAndClear() { Commit(true); }
    void SetAllFalseAndClear() { Commit(false); }

private:
    static void Commit(bool value);

    void WhenCreated() override { get = this; }
    void WhenStarted() override { ClearAll(); }
};

}  // namespace Corvane::TaldorEngine
