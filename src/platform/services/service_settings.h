#pragma once

#include <string>

#include "platform/scene/object.h"

namespace Platform {

/// The keys and addresses of the outside services; "services" in the settings.
struct ServiceSettings {
    DESCRIBED(ServiceSettings);

    std::string adApplicationKey;
    std::string rewardAdUnitId;
    std::string interstitialId;
    std::string bannerAdUnitId;    ///< Empty for no banner.
    std::string geolocationUrl;    ///< Empty to guess the country from the language.
    float geolocationTimeout = 5;  ///< Seconds.
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
};

}  // namespace Platform
