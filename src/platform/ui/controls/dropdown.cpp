/*
 * Keeps a chosen index within a list of texts and builds a popup list to pick another from. Open
 * makes a backdrop on the root canvas, a frame placed by the control, a scroll view and one button
 * for each option. Picking a row, or a click or cancel on the backdrop, goes through Dismiss,
 * which destroys the popup and selects the control again. `popup` doubles as the open flag: it is
 * set while building and cleared by Close.
 */
#include "platform/ui/controls/dropdown.h"

#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/events/ui_events.h"

namespace Platform {
namespace {

// In heights of the caption's font.
constexpr float itemHeight = 1.6f;
constexpr float framePadding = 0.5f;

}  // namespace

DESCRIBE(Dropdown, Selectable, FIELDS(options, index, caption, listSprite, itemHighlight, visibleItems, onChanged),
         PROPERTY(index, Index, SetIndex), WATCHED(isOpen, IsOpen), METHODS(SetIndexSilently, Open, Close));

void Dropdown::SetOptions(std::vector<std::string> value) {
    // The rows of an open list stand for the old options by number.
    Close();
    options = std::move(value);
    SetIndexSilently(index);
}

void Dropdown::SetIndex(int value) {
    const int before = index;
    SetIndexSilently(value);
    if (index != before) onChanged.Raise(index);
}

void Dropdown::SetIndexSilently(int value) {
    // Of three options, 7 becomes 2. With none, the upper bound is -1 and the outer max makes the
    // index 0.
    index = std::max(0, std::min(value, static_cast<int>(options.size()) - 1));
    if (!caption) caption = Owner().FindBelow<TextLabel>(Inactive::Include);
    if (caption) caption->SetText(options.empty() ? "" : options[index]);
}

void Dropdown::Open() {
    const Canvas* canvas = Canvas::RootOf(Owner());
    if (popup || !canvas || options.empty() || !IsUsable()) return;

    const float height = caption->FontSize() * itemHeight;
    const float padding = caption->FontSize() * framePadding;
    const int rows = Maths::Clamp(visibleItems, 1, static_cast<int>(options.size()));
    // With a font size of 20 and three options, rows are 32 high and the frame is 3 * 32 + 2 * 10
    // = 116.
    RectTransform& frame = BuildFrame(BuildBackdrop(canvas->GetTransform()), rows * height + 2 * padding);

    RectTransform& view = RectTransform::Create("View", &frame);
    view.SetSizeDelta(Vector2(padding, padding) * -2);
    RectTransform& content = RectTransform::Create("Items", &view);
    content.SetAnchor(RectTransform::Anchor::TopEdge);
    content.SetSizeDelta({0, height * options.size()});
    view.Owner().Add<ScrollView>();
    for (int item = 0; item < std::ssize(options); ++item) BuildItem(content, item, height);
}

void Dropdown::Close() {
    if (!popup) return;
    popup->SetActive(false);
    Scene::Destroy(std::exchange(popup, nullptr));
}

void Dropdown::WhenEnabled() {
    Selectable::WhenEnabled();
    SetIndexSilently(index);
}

void Dropdown::WhenDisabled() {
    Selectable::WhenDisabled();
    // The list hangs below the root canvas and not below this control, so it would stay up by
    // itself.
    Close();
}

RectTransform& Dropdown::BuildBackdrop(Transform& canvas) {
    RectTransform& backdrop = RectTransform::Create("DropdownList", &canvas);
    backdrop.ignoreLayout = true;
    popup = backdrop.Owner();
    auto& events = popup->Add<UiEvents>();
    events.onClick.Add(this, &Dropdown::Dismiss);
    events.onCancel.Add(this, &Dropdown::Dismiss);
    return backdrop;
}

RectTransform& Dropdown::BuildFrame(RectTransform& backdrop, float height) {
    RectTransform& frame = RectTransform::Create("Frame", &backdrop);
    frame.SetAnchor(RectTransform::Anchor::Center);
    frame.SetSize({GetRectTransform().Size().x, height});

    // It hangs below the control as laid out, and is pushed back if that would take it off the canvas. A control that
    // was just selected may be punched larger for a moment, so its own scale and turn play no part.
    const Transform* above = GetTransform().Parent();
    const Vector3 laidOut = GetTransform().LocalPosition() + Vector3(GetRectTransform().LocalRect().Min(), 0);
    const Vector3 controlCorner = above ? above->TransformPoint(laidOut) : laidOut;
    const Vector2 corner = backdrop.ToLocal(controlCorner.XY()).value_or(Vector2::zero);
    // `corner` is the control's lower left. If that is at -480, the list 116 high and the canvas
    // ends at -540, the frame's bottom would be at -596 and is raised to -540.
    frame.SetCorner({corner.x, std::max(corner.y - height, backdrop.LocalRect().y)});

    const auto* own = As<Image>(graphic.Get());
    auto& image = frame.Owner().Add<Image>();
    image.SetSprite(listSprite || !own ? listSprite : own->GetSprite());
    if (own && !listSprite) image.SetColor(own->GetColor());
    return frame;
}

void Dropdown::BuildItem(RectTransform& content, int item, float height) {
    RectTransform& row = RectTransform::Create(std::to_string(item), &content);
    row.SetAnchor(RectTransform::Anchor::TopEdge);
    row.SetSizeDelta({0, height});
    row.SetAnchoredPosition({0, -height * item});
    row.Owner().Add<Image>().SetColor(itemHighlight);

    auto& label = RectTransform::Create("Text", &row).Owner().Add<TextLabel>();
    label.CopyStyle(*caption);
    label.SetText(options[item]);

    auto& button = row.Owner().Add<Button>();
    button.normalColor = Color::white.WithAlpha(0);
    button.highlightedColor = Color::white.WithAlpha(0.5f);
    button.ShowState(State::Normal, true);
    button.onClick.Add(*this, [this, item] {
        // The list goes first, so that a listener of `onChanged` finds it closed and may move the
        // selection elsewhere.
        Dismiss();
        SetIndex(item);
    });
    // Navigation starts from the current option, and the scroll view brings it into sight as it
    // follows the selection.
    if (item == index) button.Select();
}

void Dropdown::Dismiss() {
    Close();
    Select();
}

}  // namespace Platform
