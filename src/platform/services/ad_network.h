#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handlers.h"

namespace Platform {

/// Where ads come from. Every answer arrives in a later frame, on the main thread.
class AdNetwork : public Component {
    DESCRIBED(AdNetwork);

public:
    enum class Format { Rewarded, Interstitial, Banner };

    /// What the network says about the ads of one format.
    struct Answers {
        Handlers<> onLoaded;
        Handlers<int> onLoadFailed;  ///< Carries the network's error code.
        Handlers<> onDisplayed;
        Handlers<std::string_view> onRewarded;  ///< Carries a description of the placement and the ad.
    };

    /// Never raised if starting fails.
    Handlers<> onStarted;

    /// Adds the host's network to the object. Null on the desktop, which shows no ads.
    static AdNetwork* AddTo(SceneObject& object);

    Answers& AnswersFor(Format format) { return answers.at(static_cast<std::size_t>(format)); }

    // Before it is started.
    virtual void SetConsent(bool isGranted) = 0;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;

    /// Nothing is loaded until it is asked for.
    virtual void Start(std::string_view applicationKey, std::span<const Format> formats) = 0;
    virtual void Load(Format format, std::string_view unitId) = 0;
    virtual bool IsLoaded(Format format) const = 0;
    /// Uses up the loaded ad, unless it is the banner. That stands at the bottom centre until it is hidden.
    virtual void Show(Format format) = 0;
    virtual void HideBanner() = 0;

private:
    std::array<Answers, 3> answers;
};

}  // namespace Platform
