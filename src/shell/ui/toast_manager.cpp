/*
 * Queues messages and shows them through one view that is kept across scenes. Initialize makes the
 * instance, and Post reaches it through Get. ShowMessage adds to toastQueue and starts ShowAll
 * only if display is not running; that routine empties the queue, waiting for each toast to
 * appear, be read and vanish.
 */
#include "shell/ui/toast_manager.h"

#include "platform/content/assets.h"
#include "platform/services/application.h"

namespace TovaleeAdventure {

namespace {

int Utf16Length(std::string_view utf8) {
    int length = 0;
    for (const unsigned char byte : utf8) {
        // Continuation bytes add nothing, and a lead byte from 0xF0 up stands for two UTF-16
        // units. "é" has two bytes and counts 1; a four-byte emoji counts 2.
        const bool continues = (byte & 0xC0) == 0x80;
        const bool needsAPair = byte >= 0xF0;
        if (!continues) length += needsAPair ? 2 : 1;
    }
    return length;
}

/// In whole seconds.
float ReadingTime(std::string_view message) {
    constexpr int charactersASecond = 20;
    // Integer division drops the rest: 39 units give 1, raised to 2 seconds; 130 give 6; 140 or
    // more give 7.
    return static_cast<float>(std::clamp(Utf16Length(message) / charactersASecond, 2, 7));
}

}  // namespace

DESCRIBE(ToastManager, Component, FIELDS(textToast), METHODS(TestMessage), OVERLOAD(ShowMessage, const std::string&),
         OVERLOAD(ShowDebugMessage, const std::string&), REQUIRES(UIView));

void ToastManager::Initialize() {
    if (Get) return;
    auto* resource = Platform::Assets::FindResource<SceneObject>("ToastManager");
    if (!resource) return Log::Warning("There is no resource \"ToastManager\", so there will be no toasts");

    SceneObject& instance = Scene::Instantiate(*resource);
    instance.SetName(resource->GetName());
    Get = instance.FindBelow<ToastManager>(Inactive::Include);
    Scene::KeepAcrossScenes(instance);
}

void ToastManager::Post(const std::string& message) {
    if (Get) Get->ShowMessage(message);
}

void ToastManager::WhenCreated() {
    Get = this;
    Platform::Canvas::RootOf(Owner())->SetMode(Platform::Canvas::Mode::Overlay);
    View = Owner().Require<UIView>();
    // The view sits on the object that runs ShowAll, which has to stay active between toasts.
    View->DisableGOOnHide = false;
    View->Hide(true);
}

void ToastManager::ShowMessage(const std::string& message) { ShowMessage(message, ReadingTime(message)); }

void ToastManager::ShowMessage(const std::string& message, float time) {
    toastQueue.push_back({message, time});
    if (display.IsRunning()) return;
    Owner().SetActive(true);
    display = StartRoutine(ShowAll());
}

void ToastManager::ShowDebugMessage(const std::string& message) { ShowDebugMessage(message, ReadingTime(message)); }

void ToastManager::ShowDebugMessage(const std::string& message, float time) {
    if (Platform::Host::Current().isDevelopmentBuild) ShowMessage(message, time);
}

Routine ToastManager::ShowAll() {
    // Messages that arrive during a toast join the back and are picked up by this same loop.
    for (; !toastQueue.empty(); toastQueue.pop_front()) co_await ShowOne(toastQueue.front());
}

Routine ToastManager::ShowOne(Toast toast) {
    textToast->SetText(toast.message);
    View->Show(false);
    while (!View->IsVisible()) co_await NextFrame();
    // Unscaled time runs on in a pause, and the count starts only once the view is visible.
    for (float shown = 0; shown < toast.time; shown += Time::UnscaledDelta()) co_await NextFrame();
    View->Hide(false);
    while (!View->IsHidden()) co_await NextFrame();
}

}  // namespace TovaleeAdventure
