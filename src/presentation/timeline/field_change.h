#pragma once

#include "presentation/timeline/chrono_types.h"

namespace Corvane::TaldorEngine::Timeline {

/// `Property` also finds a field, since most members need no accessors.
enum class FieldDataType { Property, Field };

/// One member of one component, and the value that an action gives it.
class FieldChange {
    DESCRIBED(FieldChange);

public:
    FieldDataType dataType = FieldDataType::Property;
    Ref<Component> component;
    std::string fieldName;
    std::string valueString;  ///< `value` as content holds it; see ChronoTypes.
    std::string recorded;     ///< Stored for level tools.
    ExtraSerializeTypes extraType;

    ChronoValue value;

    // A member that is missing is left alone; so is one that cannot take `value`, with one log line.

    void Set() { Write(value); }
    /// Notes the member's present value, for Interpolate to start from.
    void CaptureStart();
    void Interpolate(float time, float duration, Tween tween) {
        Write(ChronoInterpolate::Run(startValue, value, time, duration, tween));
    }

    void WhenLoaded() { isUnreadable = !ChronoTypes::Deserialize(extraType, value, valueString); }
    void BeforeStored() {
        if (!isUnreadable) valueString = ChronoTypes::Serialize(extraType, value);
    }

private:
    const Platform::Member* FindMember();
    void Write(const ChronoValue& newValue);

    const Platform::Member* member = nullptr;
    ChronoValue startValue;
    bool isUnreadable = false;
    bool hasComplained = false;
};

}  // namespace Corvane::TaldorEngine::Timeline
