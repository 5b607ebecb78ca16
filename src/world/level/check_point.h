#pragma once

#include "core/input/input_button.h"
#include "core/maths/simple_bounds.h"

namespace Corvane::TaldorEngine {

/// With `Priority`, an area does not replace one of a higher index.
enum class CheckPointType { Priority, Any };

/// When an area that the player is in saves.
enum class CheckPointSaveType { Automatic, OnButtonPress, SaveManually };

enum class PlayerDirection { PlayerFacesLeft = -1, PlayerFacesRight = 1, LeaveAsIs = 2 };

/// Remembers the last of its areas that the player reached, and puts the player there when the level starts or is
/// reset. Components with one name share one record, so their areas form one series.
class CheckPoint final : public Component {
    DESCRIBED(CheckPoint);

public:
    struct Checks {
        DESCRIBED(Checks);

        int index = 0;
        Event<> onReset;
        Event<> onSave;
        CheckPointSaveType saveType = CheckPointSaveType::Automatic;
        PlayerDirection playerDirection = PlayerDirection::PlayerFacesRight;
        SimpleBounds bounds;

        bool inside = false;
    };

    static inline Registry<CheckPoint> checkPoint;

    std::string checkPointName = "CheckPoint";  ///< The key of its record; give each level its own.
    bool hasDefault = false;                    ///< `defaultIndex` stands in while nothing is saved.
    int defaultIndex = 0;
    Ref<InputButtonSO> input;
    Event<> onReset;
    Event<> onSave;
    CheckPointType type = CheckPointType::Priority;
    std::vector<Checks> checkPoints;

    static void ResetPlayerAll() { checkPoint.ForEach(&CheckPoint::ResetPlayer); }

    void ResetPlayer();
    /// For the next frame's check.
    void SaveManually() { saveManually = true; }
    /// Deletes the record.
    void ResetCheckPoint();

private:
    static constexpr int noArea = -1;

    void WhenCreated() override;
    void WhenEnabled() override { checkPoint.Add(this); }
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override { checkPoint.Remove(this); }

    int SavedIndex(int fallback) const;
    bool WantsToSave(const Checks& area, bool justEntered) const;
    void Save(const Checks& area) const;

    bool saveManually = false;
};

/// An area for other components to refer to.
class BoundaryArea final : public Component {
    DESCRIBED(BoundaryArea);

public:
    Corvane::SimpleBounds SimpleBounds;
};

}  // namespace Corvane::TaldorEngine
