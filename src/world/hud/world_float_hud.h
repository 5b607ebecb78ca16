#pragma once

#include "core/characters/tool.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text_label.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine {

class Projectile;
namespace ThePlayer {
class Firearms;
}

/// An icon for each unit, a bar, or a number of at least two digits.
enum class FloatHUDType { DiscreteItems, Continuous, Numbers };

/// Shows a number of the game, and draws again only when it has changed.
class WorldFloatHUD final : public Component {
    DESCRIBED(WorldFloatHUD);

public:
    FloatHUDType type = FloatHUDType::DiscreteItems;
    Event<> onValueChanged;

    // Where the number comes from. The first that is set counts.
    Ref<WorldFloat> worldFloat;
    Ref<WorldFloatSO> worldFloatSO;
    Ref<Projectile> projectile;
    Ref<ThePlayer::Firearms> fireArm;
    Ref<Tool> tool;

    Ref<Platform::Sprite> iconFull;
    Ref<Platform::Sprite> iconEmpty;
    std::vector<Ref<Platform::Image>> icons;
    bool canIncrease = false;  ///< Only `startValue` icons show at first, and more can be earned.
    int startValue = 3;
    std::string discreteSaveKey;
    bool saveDiscreteManually = false;  ///< A reset takes earned icons away again, unless SaveDiscrete was called.

    Ref<Platform::Image> bar;
    float maxValue = 0;  ///< Of a full bar.

    Ref<Platform::TextLabel> textNumbers;

    void IncreaseDiscreteValue();
    void SaveDiscrete();
    /// Does nothing if the result would exceed the number of icons.
    void IncreaseWorldFloat(int value);
    void ResetTempValue();

private:
    void WhenEnabled() override;
    void EachFrame() override;

    std::optional<float> ReadValue() const;
    void LoadIconCount();
    void Redraw();
    /// False if there is nothing to draw on.
    bool Draw(float value);
    void DrawIcons(int full);

    int tempStartValue = 3;
    std::optional<float> previousValue;
};

/// Shows a linked variable as icons, as many as its maximum.
class WorldFloatHUDDiscrete final : public Component {
    DESCRIBED(WorldFloatHUDDiscrete);

public:
    Ref<WorldFloatSO> worldFloatSO;
    Ref<Platform::Sprite> iconFull;
    Ref<Platform::Sprite> iconEmpty;
    std::vector<Ref<Platform::Image>> icons;

private:
    void EachFrame() override;
};

}  // namespace Corvane::TaldorEngine
