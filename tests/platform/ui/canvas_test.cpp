/*
 * Checks where a canvas puts its children, what it draws and which of them a pointer reaches,
 * mostly in plain screen pixels. Each test writes its scene as text, loads it and takes a step, so
 * that layout has run before positions, pixels or hits are read. Touches and new screen sizes get
 * a further step before their result is read, while copies and new parents are read at once.
 */
#include "platform/ui/canvas.h"

#include "platform/input/input_feed.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/hit_test.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/graphics/text_label.h"
#include "support/picture_test.h"

namespace Platform {
namespace {

class CanvasTest : public PictureTest {
protected:
    /// The canvas, "C", has a unit for each of the screen's 100 x 100 pixels.
    void LoadCanvas(const std::string& children) {
        // The children are pasted between the list's brackets as they are, so they must be objects
        // separated by commas, without brackets of their own.
        LoadInView(
            R"({"name": "C", "components": [{"type": "Canvas", "referenceResolution": [100, 100]}], "children": [)" +
            children + "]}");
        Step();
    }

    // Takes two opposite corners through the transform, which gives the true rectangle only while
    // nothing is rotated. World units on the canvas are screen pixels, so no camera is involved.
    Rect PixelsOf(std::string_view path) const {
        const auto& rectangle = Get<RectTransform>(path);
        return Rect::FromCorners(rectangle.TransformPoint(rectangle.LocalRect().Min()).XY(),
                                 rectangle.TransformPoint(rectangle.LocalRect().Max()).XY());
    }
};

TEST_F(CanvasTest, AnchorsFollowTheScreenAndSurviveCopyingAndReparenting) {
    LoadCanvas(R"(
        {"name": "Corner", "position": [-5, -5], "components": [{"type": "RectTransform", "anchor": "TopRight", "size": [20, 10]}]},
        {"name": "Bar", "components": [{"type": "RectTransform", "anchor": "BottomEdge", "size": [-20, 10]}]})");
    // The canvas scales by the smaller ratio, min(400 / 100, 200 / 100) = 2, which makes it 200 x
    // 100 units. Corner ends 5 units, or 10 pixels, short of the right and top edges, so it starts
    // at 390 - 40 = 350 and 190 - 20 = 170. Bar is 20 units narrower than the canvas: 180 units,
    // or 360 pixels.
    Screen::SetMode({400, 200}, false);
    Step();
    EXPECT_EQ(PixelsOf("C/Corner"), (Rect{350, 170, 40, 20}));
    EXPECT_EQ(PixelsOf("C/Bar"), (Rect{20, 0, 360, 20}));

    // The copy keeps its anchor and offset but applies them to Bar, whose top right is at (380,
    // 20). It therefore ends at (370, 10) and starts at (330, -10).
    Scene::Instantiate(At("C/Corner"), {.parent = &At("C/Bar").GetTransform()});
    EXPECT_EQ(PixelsOf("C/Bar/Corner"), (Rect{330, -10, 40, 20}));
    // The copy already has the path C/Bar/Corner, so the original needs another name before it
    // moves there.
    At("C/Corner").SetName("Moved");
    At("C/Moved").GetTransform().SetParent(&At("C/Bar").GetTransform(), Keep::WorldPose);
    EXPECT_EQ(PixelsOf("C/Bar/Moved"), (Rect{350, 170, 40, 20}));
}

/// Has its scene baked.
struct NeedsBaking final : Component {
    DESCRIBED(NeedsBaking);
    // The new name shows that this ran, since the paths through C/Baked lead nowhere without it.
    void WhenValidated() override { Owner().SetName("Baked"); }
};
DESCRIBE(NeedsBaking, Component);

TEST_F(CanvasTest, ABakeMovesNothing) {
    LoadBaked(R"({"name": "C", "components": [{"type": "Canvas", "referenceResolution": [100, 100]}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "size": [60, 40]}, {"type": "NeedsBaking"}], "children": [
            {"name": "Corner", "position": [-5, -5], "components": [{"type": "RectTransform", "anchor": "TopRight", "size": [20, 10]}]},
            {"name": "Text", "components": [{"type": "TextLabel"}]}]}]})");
    Step();
    // Panel is centred, from 20 to 80 across and from 30 to 70 up, so Corner's top right is at
    // (75, 65). Text is given no RectTransform and fills Panel.
    EXPECT_EQ(PixelsOf("C/Baked/Corner"), (Rect{55, 55, 20, 10}));
    EXPECT_EQ(PixelsOf("C/Baked/Text"), (Rect{20, 30, 60, 40}));
}

TEST_F(CanvasTest, RowsAndGridsPlaceTheirChildren) {
    LoadCanvas(R"(
        {"name": "Row", "components": [{"type": "RowLayout", "spacing": 4, "padding": [2, 3], "alignment": "BottomRight"}],
         "children": [{"name": "A", "components": [{"type": "RectTransform", "size": [10, 30]}]},
                      {"name": "B", "components": [{"type": "RectTransform", "size": [20, 10]}]}]},
        {"name": "Grid", "components": [{"type": "GridLayout", "cellSize": [40, 10], "spacing": 5, "alignment": "TopLeft"}],
         "children": [{"name": "A", "components": [{"type": "Image"}]}, {"name": "B", "components": [{"type": "Image"}]},
                      {"name": "C", "components": [{"type": "Image"}]}]})");
    // The row is packed against the right padding: B spans 78 to 98, then come 4 units of spacing,
    // and A ends at 74. Both stand on the bottom padding of 3.
    EXPECT_EQ(PixelsOf("C/Row/A"), (Rect{64, 3, 10, 30}));
    EXPECT_EQ(PixelsOf("C/Row/B"), (Rect{78, 3, 20, 10}));
    // Two cells need 40 + 5 + 40 = 85 of the 100 units and a third would need 130, so C starts a
    // second row, whose top is at 100 - 15 = 85.
    EXPECT_EQ(PixelsOf("C/Grid/B"), (Rect{45, 90, 40, 10}));
    EXPECT_EQ(PixelsOf("C/Grid/C"), (Rect{0, 75, 40, 10}));
}

TEST_F(CanvasTest, MasksFillsAndGroupsShapeThePicture) {
    LoadCanvas(R"(
        {"name": "Dial", "components": [{"type": "Image", "color": "#ff0000", "fill": "Clockwise", "fillAmount": 0.625}]},
        {"name": "Window", "scale": [-1, 1, 0], "components": [{"type": "RectTransform", "anchor": "Top", "size": [20, 20]},
            {"type": "Mask"}, {"type": "CanvasGroup", "alpha": 0.5}],
         "children": [{"name": "Big", "scale": [9, 9], "components": [{"type": "Image", "color": "#0000ff"}]}]})");
    // The fill runs clockwise from the top through 0.625 * 360 = 225 degrees. Seen from the
    // centre, (65, 90) lies at about 21 degrees and (30, 10) at 207, both filled, but (10, 30)
    // lies at 243.
    EXPECT_THAT(PixelAt(65, 90), LooksLike(red));
    EXPECT_THAT(PixelAt(30, 10), LooksLike(red));
    EXPECT_THAT(PixelAt(10, 30), LooksLike(Color::black));
    // Window covers 40 to 60 across and 80 to 100 up, over the dial's empty part, so half of the
    // blue blends with black. Big is scaled far beyond Window, and only the mask keeps it from
    // (45, 70).
    EXPECT_THAT(PixelAt(45, 90), LooksLike(Color(0, 0, 0.5f)));
    EXPECT_THAT(PixelAt(45, 70), LooksLike(Color::black));
}

TEST_F(CanvasTest, HitsComeFrontFirstWhateverTheScale) {
    LoadCanvas(R"(
        {"name": "Back", "components": [{"type": "Image"}]},
        {"name": "View", "scale": [-1, 1, 0], "components": [{"type": "Canvas"}], "children": [
            {"name": "Left", "components": [{"type": "RectTransform", "anchor": "LeftEdge", "size": [30, 0]}, {"type": "Image"}]}]},
        {"name": "Text", "components": [{"type": "TextLabel", "text": "through"}]})");
    // The mirrored View shows Left on the right, from 70 to 100. Text covers both points as well
    // but is not hit.
    EXPECT_THAT(HitTest::All({90, 50}), ElementsAre(&At("C/View/Left"), &At("C/Back")));
    EXPECT_THAT(HitTest::All({10, 50}), ElementsAre(&At("C/Back")));
    // Left stays visible, but nothing under View can be hit without its raycaster.
    Get<PointerRaycaster>("C/View").SetEnabled(false);
    EXPECT_EQ(HitTest::Front({90, 50}), &At("C/Back"));
}

TEST_F(CanvasTest, EachFingerReleasesWhatItPressed) {
    LoadCanvas(R"(
        {"name": "L", "components": [{"type": "RectTransform", "anchor": "LeftEdge", "size": [30, 0]}, {"type": "UiEvents"}]},
        {"name": "R", "components": [{"type": "RectTransform", "anchor": "RightEdge", "size": [30, 0]}, {"type": "UiEvents"}]})");
    std::string heard;
    for (const std::string side : {"L", "R"}) {
        auto& events = Get<UiEvents>("C/" + side);
        const auto note = [&](Event<>& event, std::string word) {
            // Side and word are copied, because both are gone by the time the event is raised.
            // Only the log is shared by reference, and it outlives the steps.
            event.Add(events, [=, &heard] { heard += side + word; });
        };
        note(events.onEnter, "enter ");
        note(events.onDown, "down ");
        note(events.onUp, "up ");
        note(events.onClick, "click ");
        note(events.onExit, "exit ");
    }
    InputFeed::TouchDown(4, {10, 50});
    InputFeed::TouchDown(7, {90, 50});
    Step();
    // The middle belongs to neither side, as L ends at 30 and R starts at 70.
    InputFeed::TouchMove(4, {50, 50});
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUi(4));
    EXPECT_TRUE(EventSystem::IsPointerOverUi(7));

    // L still hears the release of the finger that pressed it, though it is inactive and the
    // finger has left, but it hears no click.
    At("C/L").SetActive(false);
    InputFeed::TouchUp(4);
    InputFeed::TouchUp(7);
    Step();
    // The idle mouse rests in the corner, on the left one.
    EXPECT_EQ(heard, "Lenter Lenter Ldown Renter Rdown Lexit Lexit Lup Rup Rclick Rexit ");
}

TEST_F(CanvasTest, ShortContentScrollsToZeroWithoutMoving) {
    LoadCanvas(R"({"name": "View", "components": [{"type": "ScrollView"}],
                   "children": [{"name": "Text", "components": [{"type": "RectTransform", "size": [100, 40]}]}]})");
    auto& view = Get<ScrollView>("C/View");
    // Content of 40 in a view of 100 has nowhere to go, so the position settles at 0 while the
    // text stays against the top, from 60 to 100.
    view.SetVerticalPosition(view.VerticalPosition() - 1.5f);
    Step();
    EXPECT_EQ(view.VerticalPosition(), 0);
    EXPECT_EQ(PixelsOf("C/View/Text"), (Rect{0, 60, 100, 40}));
}

TEST_F(CanvasTest, EditsToALabelLastUntilItsTextChanges) {
    LoadCanvas(R"({"name": "T", "components": [{"type": "TextLabel", "text": "█", "fontSize": 30, "alignment": "Left",
                   "outline": 0.1, "outlineColor": "#ff0000"}]})");
    auto& label = Get<TextLabel>("C/T");
    // One pixel past the block's right side, where only the outline can be drawn.
    const int outlineX = Maths::RoundToInt(label.PreferredSize().x) + 1;
    EXPECT_THAT(PixelAt(10, 50), LooksLike(Color::white));
    EXPECT_THAT(PixelAt(outlineX, 50), LooksLike(red));

    label.RegenerateMesh();
    // The outline fades with the text, although it has a colour of its own.
    label.SetAlpha(0);
    EXPECT_THAT(PixelAt(outlineX, 50), LooksLike(Color::black));
    TextMesh& mesh = label.EditMesh();
    for (Vector3& position : mesh.positions) position.x += 50;
    for (Color32& color : mesh.colors) color = green;
    Screen::SetMode({200, 100}, false);
    // Setting the same text again is no change, so the edited vertices survive it and the resize.
    // A rebuilt mesh would be invisible here, as the label's alpha is still 0.
    label.SetText("█");
    Step();
    EXPECT_THAT(PixelAt(60, 50), LooksLike(green));

    // A different text rebuilds the mesh from the label's own settings: white again, with the
    // alpha of 0 set earlier.
    label.SetText("██");
    EXPECT_EQ(label.Mesh().colors[0], Color32(255, 255, 255, 0));
}

}  // namespace
}  // namespace Platform
