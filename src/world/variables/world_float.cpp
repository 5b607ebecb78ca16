/*
 * Moves a number between its bounds and reports how it moved. An increment picks its branch by the
 * unclamped sum, assigns the result and only then raises the events, so that listeners find the
 * new value in place. Loads and saves also note the value in refreshValue, to which
 * SetRefreshValue can return.
 */
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldFloat, WorldVariable,
         FIELDS(currentValue, minValue, maxValue, broadcastValue, isDataAsset, saveManually, soReference, worldEffect,
                onValueChanged, onMinValue, onMaxValue, onValueIncreased, onValueDecreased, onLoadConditionTrue,
                onLoadConditionFalse, onSceneStart),
         METHODS(SetValue, SetValueAndSave, SetTrue, SetFalse, SetMaxValue, IncrementValueBypass, CantIncrement,
                 SaveTempValue, ClearTempValue, SetRefreshValue, UpdateRefreshValue, RestoreValue, SaveNow),
         OVERLOAD(Increment, float), OVERLOAD(Increment, ItemEventData&), OVERLOAD(IncreaseTempValue, float),
         OVERLOAD(IncreaseTempValue, ItemEventData&), WATCHED(value, GetValue));

void WorldFloat::SetValueAndSave(float value) {
    SetValue(value);
    SaveManually();
}

bool WorldFloat::IncrementValue(Ref<Transform> aggressor, float floatValue, Vector2 direction) {
    if (cantIncrement) return false;
    // The impact record is shared, so it is refilled before each event: a listener that increments
    // another float overwrites it.
    const auto raise = [&](const auto&... events) {
        (events.Raise(BasicImpact(aggressor, direction, floatValue)), ...);
    };
    const float before = currentValue;
    const float next = before + floatValue;

    if (next <= minValue) {
        Assign(minValue);
        // From 3 with a minimum of 0, an amount of -5 ends at 0, returns true and reports the full
        // -5. Starting at 0 it returns false with no event.
        if (before <= minValue) return false;
        raise(onValueDecreased, onValueChanged, onMinValue);
    } else if (next >= maxValue) {
        Assign(maxValue);
        if (before >= maxValue) return false;
        raise(onValueIncreased, onValueChanged, onMaxValue);
    } else {
        Assign(next);
        raise(onValueChanged);
        // An amount of 0 inside the bounds still raises onValueChanged and returns true.
        if (floatValue != 0) raise(floatValue > 0 ? onValueIncreased : onValueDecreased);
    }
    return true;
}

void WorldFloat::IncreaseTempValue(float amount) {
    if (!cantIncrement) tempValue += amount;
}

void WorldFloat::Initialize() {
    ClearTempValue();
    MirroredVariable::Initialize();
}

void WorldFloat::RestoreValue() {
    MirroredVariable::RestoreValue();
    UpdateRefreshValue();
}

void WorldFloat::SaveManually() {
    UpdateRefreshValue();
    MirroredVariable::SaveManually();
}

void WorldFloat::AnnounceLoad() {
    (IsTrue() ? onLoadConditionTrue : onLoadConditionFalse).Raise(currentValue);
    onSceneStart.Raise(currentValue);
}

void WorldFloat::SetSOValue() {
    MirroredVariable::SetSOValue();
    // WorldFloat::InternalSet sets the field alone, so a broadcast sets off no further one.
    if (broadcastValue) Broadcast(variableName, currentValue);
}

ImpactPacket& WorldFloat::BasicImpact(Ref<Transform> attacker, Vector2 direction, float value) {
    return ImpactPacket::impact.Set(worldEffect, GetTransform(), OwnCollider(), GetTransform().PositionXY(), attacker,
                                    direction, 1, value);
}

Ref<Collider> WorldFloat::OwnCollider() {
    if (!colliderRef) colliderRef = Owner().Find<Collider>();
    return colliderRef;
}

}  // namespace Corvane::TaldorEngine
