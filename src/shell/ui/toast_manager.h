#pragma once

#include <deque>

#include "platform/ui/graphics/text_label.h"
#include "shell/ui/ui_view.h"

namespace TovaleeAdventure {

/// Shows short messages one after another, in every scene and also in a pause.
class ToastManager final : public Component {
    DESCRIBED(ToastManager);

public:
    /// Empty when the content has no toast.
    static inline Ref<ToastManager> Get;

    Ref<Platform::TextLabel> textToast;

    /// Makes the one instance from the resource "ToastManager", unless it exists.
    static void Initialize();
    /// Shows the message if there is an instance.
    static void Post(const std::string& message);

    /// For as long as it takes to read.
    void ShowMessage(const std::string& message);
    void ShowMessage(const std::string& message, float time);
    /// These two do nothing outside development builds.
    void ShowDebugMessage(const std::string& message);
    void ShowDebugMessage(const std::string& message, float time);
    void TestMessage() { ShowMessage("Test Message"); }

private:
    struct Toast {
        std::string message;
        float time = 0;
    };

    void WhenCreated() override;

    Routine ShowAll();
    Routine ShowOne(Toast toast);

    Ref<UIView> View;
    std::deque<Toast> toastQueue;
    RoutineHandle display;
};

}  // namespace TovaleeAdventure
