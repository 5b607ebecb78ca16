#pragma once

#include "platform/scene/event.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/graphics/text_label.h"

namespace Platform {

/// Shows one of several texts, and opens a list to choose another. The list takes its look from the caption and the
/// control's own image.
class Dropdown final : public Selectable {
    DESCRIBED(Dropdown);

public:
    Ref<TextLabel> caption;  ///< By default the first label below it.
    Ref<Sprite> listSprite;  ///< By default the control's own.
    Color itemHighlight{1, 1, 1, 0.35f};
    int visibleItems = 6;
    Event<int> onChanged;

    const std::vector<std::string>& Options() const { return options; }
    /// Raises no event, even if the index has to change.
    void SetOptions(std::vector<std::string> value);

    int Index() const { return index; }
    /// Kept within the options.
    void SetIndex(int value);
    /// Raises no event.
    void SetIndexSilently(int value);

    bool IsOpen() const { return popup.Get() != nullptr; }
    void Open();
    void Close();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenClicked(const Pointer&) override { Open(); }
    void WhenSubmitted() override { Open(); }

    RectTransform& BuildBackdrop(Transform& canvas);
    RectTransform& BuildFrame(RectTransform& backdrop, float height);
    void BuildItem(RectTransform& content, int item, float height);
    void Dismiss();

    std::vector<std::string> options;
    int index = 0;

    Ref<SceneObject> popup;
};

}  // namespace Platform
