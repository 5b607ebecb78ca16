#pragma once

#include "shell/ui/ui_view.h"

namespace TovaleeAdventure {

/// The canvas of the on-screen controls. It never appears on a television.
class TouchController final : public Component {
    DESCRIBED(TouchController);

public:
    static inline Ref<TouchController> get;

    bool showOnDesktop = true;
    Ref<UIView> TouchControllerView;  ///< Stored for level tools.

    void Hide() { SetShown(false); }
    void Show() { SetShown(IsWanted()); }

private:
    void WhenCreated() override { get = this; }
    void WhenStarted() override;

    bool IsWanted() const;
    void SetShown(bool isShown);
};

}  // namespace TovaleeAdventure
