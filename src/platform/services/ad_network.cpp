/*
 * Picks the ad source by the kind of host: PlaceholderAds for Android and the editor, none for the
 * desktop.
 */
#include "platform/services/ad_network.h"

#include "platform/reflect/describe.h"
#include "platform/services/application.h"
#include "platform/services/placeholder_ads.h"

namespace Platform {

DESCRIBE(AdNetwork, Component);

AdNetwork* AdNetwork::AddTo(SceneObject& object) {
    return Host::Current().kind == Host::Kind::Desktop ? nullptr : &object.Add<PlaceholderAds>();
}

}  // namespace Platform
