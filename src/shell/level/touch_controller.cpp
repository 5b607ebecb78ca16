/*
 * Decides whether the device wants the on-screen controls. If not, the whole object is switched
 * off at the start; later, Hide and Show switch the canvas and its raycaster together, and Show
 * asks the same question again.
 */
#include "shell/level/touch_controller.h"

#include "platform/services/application.h"
#include "shell/ads/ombrix_android.h"

namespace TovaleeAdventure {

using Platform::Host;

DESCRIBE(TouchController, Component, FIELDS(showOnDesktop, TouchControllerView), METHODS(Hide, Show),
         REQUIRES(Platform::Canvas));

void TouchController::WhenStarted() {
    if (!IsWanted()) Owner().SetActive(false);
}

bool TouchController::IsWanted() const {
    return Host::Current().kind == Host::Kind::Desktop ? showOnDesktop : !OmbrixAndroid::IsPlayingOnTV();
}

void TouchController::SetShown(bool isShown) {
    Owner().Require<Platform::Canvas>().SetEnabled(isShown);
    Owner().Require<Platform::PointerRaycaster>().SetEnabled(isShown);
}

}  // namespace TovaleeAdventure
