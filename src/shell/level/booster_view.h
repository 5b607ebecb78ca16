#pragma once

#include "shell/ui/ui_view.h"
#include "world/variables/variable_assets.h"

namespace TovaleeAdventure {

/// Offers twice the health before a level, for a video or for coins. It lasts until the game is closed.
class BoosterView final : public Component {
    DESCRIBED(BoosterView);

public:
    static constexpr float price = 500;
    static inline Ref<BoosterView> Get;

    Ref<TovaleeAdventure::UIView> UIView;
    Ref<Corvane::TaldorEngine::WorldFloatSO> AcornsSO;  ///< The coins.

    void OnClickHealthReward();
    void OnClickHealthCoins();
    /// Also the way on after a purchase.
    void OnClickSkip();

    void OnRewardEvent();
    void OnIncreaseHealth();
    /// Takes the booster back.
    void ResetEditor();

private:
    void WhenCreated() override { Get = this; }

    void OfferVideo();
};

}  // namespace TovaleeAdventure
