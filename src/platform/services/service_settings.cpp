/*
 * Describes `ServiceSettings` to the reflection code as a record; a new field has to be listed
 * here too.
 */
#include "platform/services/service_settings.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(ServiceSettings, Record,
         FIELDS(adApplicationKey, rewardAdUnitId, interstitialId, bannerAdUnitId, geolocationUrl, geolocationTimeout,
                privacyPolicyUrl, termsOfServiceUrl));

}  // namespace Platform
