#pragma once

#include <deque>
#include <map>
#include <set>

#include "platform/services/ad_network.h"

namespace Platform {

/// Stands in for an ad network with plainly labelled cards, and speaks to nobody.
///
/// The card is its child "Card", with the buttons "Close" and, for a rewarded video, "Watch".
class PlaceholderAds final : public AdNetwork {
    DESCRIBED(PlaceholderAds);

public:
    // For trying failures out.
    bool failsToStart = false;
    std::deque<int> loadErrors;  ///< Each of the next loads fails with one of these codes.

    // What it has been told.
    bool hasConsent = false;
    std::map<std::string, std::string> metadata;
    int loadRequests = 0;

    void SetConsent(bool isGranted) override { hasConsent = isGranted; }
    void SetMetadata(const std::string& key, const std::string& value) override { metadata[key] = value; }
    void Start(std::string_view applicationKey, std::span<const Format> formats) override;
    void Load(Format format, std::string_view unitId) override;
    bool IsLoaded(Format format) const override { return loaded.contains(format); }
    void Show(Format format) override;
    void HideBanner() override;

private:
    void EachLateFrame() override;

    void AnswerLater(std::function<void()> answer);
    void FinishLoad(Format format);
    void OpenCard(Format format);
    void OpenBanner();

    std::set<Format> loaded;
    Ref<SceneObject> card;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> banner;
};

}  // namespace Platform
