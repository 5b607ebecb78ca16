/*
 * Plays one scene with all the controls through mouse, touch, keys and gamepad, and checks what
 * the controls then hold and where they are. Input and some of the expectations are written as
 * scripts that advance a frame at a time, while the rest is read straight from the components. The
 * scripts share one scene state, so each of their steps builds on the selection, values and open
 * lists that the earlier ones left. Tests that depend on the layout are repeated at several screen
 * sizes.
 */
#include "app/script/input_script.h"
#include "platform/base/files.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/hit_test.h"
#include "support/scene_test.h"

namespace Platform {
namespace {

/// A scene with every control, played by input scripts.
class Gallery : public SceneTest {
protected:
    Gallery() {
        // The text has to be provided under the scene's name before that name is loaded.
        Provide("scenes/Gallery", Files::Read("tests/platform/ui/gallery.json"));
        LoadScene("scenes/Gallery");
        Step();
    }

    // Runs one frame for each advance until the script ends, so a wait in a script counts frames.
    // State carries over from one call to the next: a finger put down in one is still down in the
    // following one.
    void Play(std::string_view steps) {
        App::InputScript script(steps, "script");
        while (script.Advance()) Step();
    }

    Vector2 CenterOf(std::string_view path) const { return HitTest::CenterOf(Get<RectTransform>(path)); }
};

class GalleryOnScreen : public Gallery, public testing::WithParamInterface<DisplayMode> {};

TEST_P(GalleryOnScreen, AnswersToMouseAndTouch) {
    Screen::SetMode(GetParam(), false);
    // The status still reads "play" after the click on Locked, which shows that a locked button
    // does nothing. Names under Canvas are controls, while Sign stands outside it.
    Play(R"(
        wait 1
        click Sign
        expect Canvas/Status:TextLabel.text == sign
        tap Canvas/Menu/Play
        click Canvas/Menu/Locked
        expect Canvas/Status:TextLabel.text == play
        tap Canvas/Menu/Music
        expect Canvas/Menu/Music/Box/Check:SceneObject.active == true
        click Canvas/Menu/Volume
        expect Canvas/Menu/Volume:Slider.value == 5
        click Canvas/Menu/Size
        tap Canvas/DropdownList/Frame/View/Items/2
        expect Canvas/Menu/Size/Text:TextLabel.text == Medium
        expect Canvas/Menu/Size:Dropdown.isOpen == false
    )");
    // The canvas never gets smaller than 1920 x 1080 and matches it on one axis. At 2400 x 1080
    // the scale is min(1.25, 1) = 1, leaving (480, 0) to spare; at 1024 x 768 it is 0.533, the
    // canvas is 1920 x 1440 and (0, 360) is left.
    const Vector2 room = Get<RectTransform>("Canvas").Size() - Vector2(1920, 1080);
    EXPECT_NEAR(std::min(room.x, room.y), 0, 0.01f);
}

TEST_P(GalleryOnScreen, AnOpenedListHangsBelowItsControlAsLaidOutWhileThatIsPunched) {
    Screen::SetMode(GetParam(), false);
    Step();
    auto& dropdown = Get<Dropdown>("Canvas/Menu/Size");
    dropdown.visibleItems = 1;  // Short enough that the canvas's bottom edge never pushes it up.
    const auto& control = Get<RectTransform>("Canvas/Menu/Size");
    // Measured before any punch, so these corners are those of the control at its normal size. The
    // list must meet them at both scales below.
    const Rect rect = control.LocalRect();
    const Vector2 bottomLeft = control.TransformPoint({rect.x, rect.y, 0}).XY();
    const Vector2 bottomRight = control.TransformPoint({rect.Max().x, rect.y, 0}).XY();

    // A selection punches a control up to a fifth larger, and it swings back past its own size.
    for (const float punch : {1.2f, 0.92f}) {
        // A list that took over the control's momentary scale would come out a fifth too wide at
        // 1.2 and too narrow at 0.92.
        dropdown.GetTransform().SetLocalScale({punch, punch, 1});
        dropdown.Open();
        const auto& frame = Get<RectTransform>("Canvas/DropdownList/Frame");
        const Rect list = frame.LocalRect();
        EXPECT_THAT(frame.TransformPoint({list.x, list.Max().y, 0}).XY(), IsNear(bottomLeft, 0.01f)) << punch;
        EXPECT_THAT(frame.TransformPoint({list.Max().x, list.Max().y, 0}).XY(), IsNear(bottomRight, 0.01f)) << punch;
        dropdown.Close();
        Step();
    }
}

// The first size has the shape of 1920 x 1080, the second is wider and the third is taller.
INSTANTIATE_TEST_SUITE_P(Sizes, GalleryOnScreen,
                         testing::Values(DisplayMode{1280, 720}, DisplayMode{2400, 1080}, DisplayMode{1024, 768}));

TEST_F(Gallery, AnswersToKeysAndGamepad) {
    // The slider starts at 2, so one step at once and one repeat make 4. Holding the down arrow
    // for 90 frames runs to the last item, index 5, and scrolls the list to its end at 0. Escape
    // at the end closes the reopened list and leaves the dropdown selected.
    Play(R"(
        key Return tap
        wait 2
        expect Canvas/Status:TextLabel.text == play
        key DownArrow tap   # Passes over the locked button.
        key PadSouth tap
        wait 2
        expect Canvas/Menu/Music:Toggle.isOn == true
        key PadDown tap
        wait 2
        gamepad left-stick 1 0   # One step at once, and one more after the pause.
        wait 28
        gamepad left-stick 0 0
        expect Canvas/Menu/Volume:Slider.value == 4
        key S tap
        key Space tap
        wait 2
        key RightArrow tap   # The open list keeps the selection.
        wait 2
        key DownArrow down
        wait 90
        key DownArrow up
        expect Canvas/DropdownList/Frame/View:ScrollView.verticalPosition < 0.001
        key Return tap
        wait 2
        expect Canvas/Menu/Size:Dropdown.index == 5
        key Return tap
        wait 2
        key Escape tap
        wait 2
        expect Canvas/Menu/Size:Dropdown.isOpen == false
        expect Canvas/Menu/Size:Dropdown.state == Selected
    )");
}

TEST_F(Gallery, DraggingAListScrollsItAndClicksNothing) {
    const Vector2 slot = CenterOf("Canvas/Page/View/Content/Slots/2");
    // The waits put the press and the move into separate frames. The list follows the finger pixel
    // for pixel, 12 up for 12 up.
    Play(fmt::format("touch 0 down {0} {1}\nwait 1\ntouch 0 move {0} {2}\nwait 1", slot.x, slot.y, slot.y + 12));
    EXPECT_THAT(CenterOf("Canvas/Page/View/Content/Slots/2"), IsNear(slot + Vector2(0, 12), 0.01f));
    // The finger comes up over the slot it pressed, yet the slot stays off because the press
    // became a drag.
    Play("touch 0 up\nwait 1");
    EXPECT_FALSE(Get<Toggle>("Canvas/Page/View/Content/Slots/2").IsOn());

    Play(fmt::format("mouse move {} {}\nwheel 20\nwait 1", slot.x, slot.y));
    EXPECT_EQ(Get<ScrollView>("Canvas/Page/View").VerticalPosition(), 1);
    // Read after the wheel has moved the list to its end at 1, since the slots moved with it.
    const Vector2 belowView = CenterOf("Canvas/Page/View/Content/Slots/4") - Vector2(0, 60);
    EXPECT_NE(HitTest::Front(belowView), &At("Canvas/Page/View/Content/Slots/4"));
}

TEST_F(Gallery, OnlyRealChangesThatAreNotSilentRaiseEvents) {
    auto& toggle = Get<Toggle>("Canvas/Menu/Music");
    auto& slider = Get<Slider>("Canvas/Menu/Volume");
    auto& dropdown = Get<Dropdown>("Canvas/Menu/Size");
    std::vector<float> heard;
    // One listener serves a bool, a float and an index, as all three convert to float.
    const auto hear = [&](float value) { heard.push_back(value); };
    toggle.onChanged.Add(toggle, hear);
    slider.onChanged.Add(slider, hear);
    dropdown.onChanged.Add(dropdown, hear);

    // These put each control away from the value set below, so that the first round is a real
    // change. If they raised events, 1, 7 and 3 would be heard first.
    toggle.SetOnSilently(true);
    slider.SetValueSilently(7);
    dropdown.SetIndexSilently(3);
    // The slider limits 99 to 10 and the dropdown to 5. The second round then changes nothing, so
    // each control is heard once.
    for (int twice = 0; twice < 2; ++twice) {
        toggle.SetOn(false);
        slider.SetValue(99);
        dropdown.SetIndex(99);
    }
    EXPECT_THAT(heard, ElementsAre(0, 10, 5));
}

TEST_F(Gallery, AGrabbedHandleKeepsItsValueAndFollowsThePointerFromWhereItWasHeld) {
    auto& slider = Get<Slider>("Canvas/Menu/Volume");
    slider.wholeNumbers = false;  // So that rounding cannot hide a jump.
    const auto& track = Get<RectTransform>("Canvas/Menu/Volume");
    // Two screen points one pixel apart give the units per pixel, and the inverse gives the pixels
    // per unit at the current scale.
    const float pixelsPerUnit = 1 / (HitTest::ToLocal(track, {1, 0}).x - HitTest::ToLocal(track, {0, 0}).x);
    const float pixelsPerStep = track.LocalRect().width * pixelsPerUnit / slider.maxValue;
    const Vector2 leftOfMiddle = CenterOf("Canvas/Menu/Volume/Handle") - Vector2(20 * pixelsPerUnit, 0);

    Play(fmt::format("touch 0 down {} {}\nwait 1", leftOfMiddle.x, leftOfMiddle.y));
    EXPECT_EQ(slider.GetValue(), 2);
    // The grip stays 20 units left of the handle's middle, so moving three steps adds exactly
    // three to the 2. A handle that jumped to the pointer would end lower.
    Play(fmt::format("touch 0 move {} {}\nwait 1", leftOfMiddle.x + 3 * pixelsPerStep, leftOfMiddle.y));
    EXPECT_NEAR(slider.GetValue(), 5, 0.01f);
    Play("touch 0 up\nwait 1");
}

struct LayoutCounter final : Component, LayoutDriver {
    DESCRIBED(LayoutCounter);
    // Counts layout passes over the object it sits on and arranges nothing itself.
    void Arrange() override { ++runs; }
    int runs = 0;
};
DESCRIBE(LayoutCounter, Component);

TEST_F(Gallery, AnUnchangedCanvasIsNeitherLaidOutNorAllocates) {
    const auto& counter = At("Canvas").Add<LayoutCounter>();
    // Kept outside the frame function, so that the list is reused from frame to frame instead of
    // being built anew.
    DrawList list;
    const auto frame = [&] {
        Step();
        list.Reset();
        for (const Canvas& canvas : Canvas::All()) canvas.Draw(list);
    };
    Play("mouse move 400 400\nwait 2");
    // An unmeasured frame first, so that what is set up on first use is not counted.
    frame();
    EXPECT_EQ(AllocationsDuring(frame), 0u);
    EXPECT_EQ(counter.runs, 0);

    const float height = Get<RectTransform>("Canvas/Menu").Size().y;
    // Hiding a child is a change that must bring layout back, and the menu closes the gap.
    At("Canvas/Menu/Locked").SetActive(false);
    frame();
    EXPECT_GT(counter.runs, 0);
    EXPECT_EQ(Get<RectTransform>("Canvas/Menu").Size().y, height - 124);
}

}  // namespace
}  // namespace Platform
