/*
 * Acts as an ad network with cards and banners built from UI objects under its own transform.
 * Answers such as started, loaded, displayed and rewarded go through `AnswerLater` and are raised
 * a frame later, so a caller is not called back from inside its own request. `loaded` holds the
 * formats ready to show, while `card` and `banner` hold what is on screen and keep a second one
 * from opening.
 */
#include "platform/services/placeholder_ads.h"

#include "platform/content/settings.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/text_label.h"

namespace Platform {

namespace {

constexpr int aboveEverything = 1000;
constexpr Color backdropColor{0.13f, 0.13f, 0.16f};
constexpr Color buttonColor{0.36f, 0.38f, 0.48f};

// Takes the action by value because the coroutine outlives the call: the copy in its frame is
// still there after the wait, where a reference would dangle.
Routine NextFrameCall(std::function<void()> action) {
    co_await NextFrame();
    action();
}

RectTransform& AddOverlay(const std::string& name, Transform& parent) {
    RectTransform& overlay = RectTransform::Create(name, &parent);
    auto& canvas = overlay.Owner().Add<Canvas>();
    // The order only ranks canvases within a layer, so the last layer is chosen as well. Without
    // configured layers the canvas keeps its default one.
    if (const auto& layers = Settings::Get().sortingLayers; !layers.empty()) canvas.sortingLayer = layers.back();
    canvas.sortingOrder = aboveEverything;
    return overlay;
}

RectTransform& AddPlate(const std::string& name, Transform& parent, Color color, std::string_view text) {
    RectTransform& plate = RectTransform::Create(name, &parent);
    plate.Owner().Add<Image>().SetColor(color);
    RectTransform::Create("Text", &plate).Owner().Add<TextLabel>().SetText(text);
    return plate;
}

void PlaceAtBottom(RectTransform& plate, Vector2 position, Vector2 size) {
    plate.SetAnchor(RectTransform::Anchor::Bottom);
    plate.SetSize(size);
    plate.SetAnchoredPosition(position);
}

// `height` is the offset from the bottom edge. Buttons are 96 high, so those at 30 and 150 have 24
// units between them.
Button& AddButton(const std::string& caption, Transform& parent, float height) {
    RectTransform& plate = AddPlate(caption, parent, buttonColor, caption);
    PlaceAtBottom(plate, {0, height}, {420, 96});
    auto& button = plate.Owner().Add<Button>();
    button.normalColor = button.pressedColor;
    return button;
}

}  // namespace

DESCRIBE(PlaceholderAds, AdNetwork);

void PlaceholderAds::Start(std::string_view, std::span<const Format>) {
    // A failed start raises nothing: the game sees a network that stays silent.
    if (!failsToStart) AnswerLater([this] { onStarted.Raise(); });
}

void PlaceholderAds::Load(Format format, std::string_view) {
    ++loadRequests;
    AnswerLater([this, format] { FinishLoad(format); });
}

// Takes one code per load in the order the loads finish: with {3, 7} queued, the first two fail
// with 3 and 7 and the third succeeds. The state is updated before the event is raised, so a
// handler may call `Show` or `Load` straight away.
void PlaceholderAds::FinishLoad(Format format) {
    if (loadErrors.empty()) {
        loaded.insert(format);
        return AnswersFor(format).onLoaded.Raise();
    }
    const int code = loadErrors.front();
    loadErrors.pop_front();
    AnswersFor(format).onLoadFailed.Raise(code);
}

void PlaceholderAds::Show(Format format) {
    if (!IsLoaded(format)) return;
    // A banner stays in `loaded` and can be shown again after hiding. A card uses its load up, but
    // a call made while another card is open returns before that and keeps it.
    if (format == Format::Banner) return OpenBanner();
    if (card) return;
    loaded.erase(format);
    OpenCard(format);
    AnswerLater([this, format] { AnswersFor(format).onDisplayed.Raise(); });
}

void PlaceholderAds::HideBanner() { Scene::DestroyNow(banner); }

/// The screens underneath would take the keys back.
void PlaceholderAds::EachLateFrame() {
    if (!card) return;
    const SceneObject* selected = EventSystem::Selected();
    // A selection anywhere inside the card is left alone, so the player can still move between its
    // buttons.
    if (!selected || !selected->GetTransform().IsWithin(card->GetTransform())) EventSystem::Select(closeButton);
}

void PlaceholderAds::AnswerLater(std::function<void()> answer) { StartRoutine(NextFrameCall(std::move(answer))); }

void PlaceholderAds::OpenCard(Format format) {
    RectTransform& overlay = AddOverlay("Card", GetTransform());
    card = overlay.Owner();
    AddPlate("Notice", overlay, backdropColor, "<size=200%>Placeholder ad</size>\nNo ad network is connected.");

    Button& close = AddButton("Close", overlay, 30);
    close.onClick.Add(*this, [this] { Scene::Destroy(card); });
    closeButton = close.Owner();

    if (format != Format::Rewarded) return;
    // Only this button earns the reward; "Close" just removes the card. The answer runs as a
    // routine of this object, not of the card, so it outlasts the card's removal.
    AddButton("Watch", overlay, 150).onClick.Add(*this, [this] {
        Scene::Destroy(card);
        AnswerLater([this] { AnswersFor(Format::Rewarded).onRewarded.Raise("the placeholder"); });
    });
}

void PlaceholderAds::OpenBanner() {
    if (banner) return;
    RectTransform& overlay = AddOverlay("Banner", GetTransform());
    banner = overlay.Owner();
    PlaceAtBottom(AddPlate("Notice", overlay, backdropColor, "Placeholder banner"), {}, {640, 100});
}

}  // namespace Platform
