#pragma once

#include "platform/services/wall_clock.h"
#include "world/variables/world_variable.h"

namespace Corvane::TaldorEngine {

/// A local date and time, stored to the second as "2024-03-05T17:08:09".
class WorldDateTime final : public WorldVariable {
    DESCRIBED(WorldDateTime);

public:
    using Date = Platform::WallClock::LocalTime;

    static constexpr Date minimumDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

    Date currentValue = minimumDate;
    SaveString minValue;  ///< Stands in for the record while there is none.
    bool saveManually = false;
    std::string ExposeTime;  ///< The value as text, for inspection.

    WorldDateTime() { save = true; }

    Date GetValue() const { return currentValue; }
    void SetValueAndSave(Date date);
    void SaveNowTime() { SetValueAndSave(Platform::WallClock::LocalNow()); }
    /// Logs how long ago the date is.
    void DisplayDifference() const;

    void Initialize() override;
    void SaveManually() override;

private:
    void RestoreValue();
    AnyRecord ToRecord() const override;
    bool SavesAutomatically() const override { return save && !saveManually; }
};

}  // namespace Corvane::TaldorEngine
