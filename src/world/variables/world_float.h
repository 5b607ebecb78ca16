#pragma once

#include "core/events/events.h"
#include "core/events/impact_packet.h"
#include "core/events/item_event_data.h"
#include "world/variables/mirrored_variable.h"

namespace Corvane::TaldorEngine {

/// A number between two bounds. Only incrementing it raises the events of change.
class WorldFloat : public MirroredVariable<SaveFloat, WorldFloatSO> {
    DESCRIBED(WorldFloat);

public:
    float minValue = 0;
    float maxValue = 100;
    bool broadcastValue = false;  ///< Every new value is copied to the other floats of its name.
    bool saveManually = false;    ///< It is not saved with the level.
    Platform::Name worldEffect;

    EventEffect onValueChanged;
    EventEffect onMinValue;
    EventEffect onMaxValue;
    EventEffect onValueIncreased;
    EventEffect onValueDecreased;
    EventFloat onLoadConditionTrue;  ///< It started above 0.
    EventFloat onLoadConditionFalse;
    EventFloat onSceneStart;

    float refreshValue = 0;  ///< As last loaded or saved.
    float tempValue = 0;     ///< Counted by GetValue, but lost in a reset unless SaveTempValue commits it.
    bool cantIncrement = false;

    WorldFloat() { currentValue = 10; }

    float GetValue() const override { return currentValue + tempValue; }
    bool IsTrue() const { return currentValue > 0; }

    void SetValue(float value) override { Assign(Maths::Clamp(value, minValue, maxValue)); }
    /// Writes whatever the flags say.
    void SetValueAndSave(float value) override;
    /// These two ignore the bounds.
    void SetTrue() { Assign(1); }
    void SetFalse() { Assign(0); }
    void SetMaxValue(float value) { maxValue = value; }

    /// False if it is frozen, or was at the bound already.
    bool IncrementValue(Ref<Transform> aggressor, float floatValue, Vector2 direction) override;
    void Increment(float amount) { IncrementValue(nullptr, amount, {}); }
    void Increment(ItemEventData& item) { item.success = IncrementValue(nullptr, item.genericFloat, {}); }
    /// Raises no event, and works while it is frozen.
    void IncrementValueBypass(float amount) { SetValue(currentValue + amount); }
    void CantIncrement(bool value) { cantIncrement = value; }

    void IncreaseTempValue(float amount);
    void IncreaseTempValue(ItemEventData& item) { IncreaseTempValue(item.genericFloat); }
    void SaveTempValue() { SetValueAndSave(currentValue + std::exchange(tempValue, 0)); }
    void ClearTempValue() override { tempValue = 0; }

    void SetRefreshValue() { Assign(refreshValue); }
    void UpdateRefreshValue() { refreshValue = currentValue; }

    void Initialize() override;
    void RestoreValue() override;
    void SaveManually() override;
    void SaveNow() { SaveManually(); }

    std::string_view Name() const override { return variableName; }
    void InternalSet(float newValue) override { currentValue = newValue; }

    /// Refills the shared record, with this object as the target.
    ImpactPacket& BasicImpact(Ref<Transform> attacker, Vector2 direction, float value);

protected:
    Ref<Collider> OwnCollider();

private:
    void AnnounceLoad() override;
    void SetSOValue() override;
    bool SavesAutomatically() const override { return save && !saveManually; }

    Ref<Collider> colliderRef;
};

}  // namespace Corvane::TaldorEngine
