#include "app/script/input_script.h"
#include "core/level/world_manager.h"
#include "core/save/storage.h"
#include "platform/base/files.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/graphic.h"
#include "support/scene_test.h"
#include "world/variables/save_records.h"

namespace {

using Platform::Rect;

/// The first launch's way through the meadow, from the booster, which a level started on its own offers, to the cheer.
std::string MeadowScript() {
    const std::string all = Platform::Files::Read("tests/play/first_launch.input");
    const std::size_t start = all.find("# The meadow");
    return "wait 30\nkey Escape tap\nwait 30\nkey Return tap  # No booster, thanks.\n" +
           all.substr(start, all.find("wait-until UI/Cheer", start) - start);
}

/// A box of the world or of an overlay as it stands on the screen.
Rect OnScreen(Vector3 low, Vector3 high, const Platform::Camera* camera) {
    if (camera) {
        low = camera->WorldToScreenPoint(low);
        high = camera->WorldToScreenPoint(high);
    }
    return Rect::FromCorners(Min(low, high).XY(), Max(low, high).XY());
}

/// Every heart, counter and button of the HUD, as far as its picture or its letters reach.
std::vector<Rect> HudDrawn(SceneObject& hud) {
    std::vector<Rect> drawn;
    if (Platform::Canvas::Hides(hud)) return drawn;
    hud.VisitTree(Inactive::Skip, [&](SceneObject& object) {
        auto* graphic = object.Find<Platform::Graphic>();
        if (!graphic || !graphic->IsEnabled() || graphic->Alpha() == 0) return true;
        const Bounds local = graphic->LocalBounds();
        const Transform& place = object.GetTransform();
        drawn.push_back(OnScreen(place.TransformPoint(local.Min()), place.TransformPoint(local.Max()), nullptr));
        return true;
    });
    return drawn;
}

/// Each star and coin not yet found that the window shows, by where it is and where it shows.
std::vector<std::pair<std::string, Rect>> ItemsDrawn() {
    std::vector<std::pair<std::string, Rect>> drawn;
    const Platform::Camera* camera = Platform::Camera::Main();
    Scene::VisitAll(Inactive::Skip, [&](const SceneObject& object) {
        const auto* sprite = object.Find<Platform::SpriteRenderer>();
        const Transform* above = object.GetTransform().Parent();
        const SceneObject& item = object.GetName() == "Picture" && above ? above->Owner() : object;
        const std::string& name = item.GetName();
        if (!sprite || !sprite->IsEnabled() || (name != "Coin" && !name.starts_with("Star"))) return true;
        const Bounds box = sprite->WorldBounds();
        const Rect whole = OnScreen(box.Min(), box.Max(), camera);
        // Only the part that the window shows: one just off its edge is nowhere near the HUD.
        const Rect seen = Rect::FromCorners(Max(whole.Min(), Vector2{}), Min(whole.Max(), Platform::Screen::Size()));
        if (seen.width <= 0 || seen.height <= 0) return true;
        const Vector2 at = item.GetTransform().PositionXY();
        drawn.emplace_back(fmt::format("{} at ({}, {})", name, at.x, at.y), seen);
        return true;
    });
    return drawn;
}

/// How far apart two boxes on the screen are, along whichever axis parts them most; 0 where they overlap.
float Gap(const Rect& a, const Rect& b) {
    const float across = std::max(a.x - b.Max().x, b.x - a.Max().x);
    const float up = std::max(a.y - b.Max().y, b.y - a.Max().y);
    return std::max({across, up, 0.0f});
}

/// A way through a level: the flag it starts at (0 for none), and how the fox goes from there.
struct Way {
    const char* name;
    const char* scene;
    int flag;
    std::string script;
};

/// A level started on its own opens paused and offers the booster: carry on, and take none.
const std::string start = "wait 30\nkey Escape tap\nwait 30\nkey Return tap\n";

class MeadowHud : public SceneTest, public testing::WithParamInterface<Way> {};

/// While the view scrolls, something high in it slides past a corner of the HUD within a fraction of a second; what
/// must not happen is that a star or a coin stays under the HUD, or so close beside a heart, counter or button that it
/// reads as one of them, while the fox looks for a way up to it.
TEST_P(MeadowHud, NoStarOrCoinStaysUnderOrBesideTheHud) {
    constexpr int longestGlimpse = 30;  // Frames, half a second.
    const Way& way = GetParam();
    StartUp();
    const std::string scene = std::string("scenes/") + way.scene;
    LoadScene(scene);
    if (way.flag > 0) {
        // The flag is read as the level starts, from the folder that the level's first start chose.
        ASSERT_TRUE(Corvane::Storage::Save(Corvane::TaldorEngine::SaveFloat{static_cast<float>(way.flag)},
                                           Corvane::TaldorEngine::WorldManager::saveFolder,
                                           std::string(way.scene) + "_checkpoint"));
        LoadScene(scene);
    }
    App::InputScript script(way.script, way.scene);
    std::map<std::string, int> nearFor;
    std::map<std::string, std::string> staysNear;  // Each with where the fox stood when it had been long enough.
    while (script.Advance()) {
        Step();
        const float margin =
            Platform::Screen::Height() / 72.0f;  // A fifth of a heart, beyond the clear rim of the pictures.
        const std::vector<Rect> hud = HudDrawn(At("UI/Hud"));
        for (const auto& [item, rect] : ItemsDrawn()) {
            const bool beside = std::ranges::any_of(hud, [&](const Rect& each) { return Gap(each, rect) < margin; });
            int& frames = nearFor[item];
            frames = beside ? frames + 1 : 0;
            if (frames > longestGlimpse && !staysNear.contains(item)) {
                const Vector2 fox = PositionOf("Hero");
                staysNear[item] = fmt::format("the fox at ({:.1f}, {:.1f})", fox.x, fox.y);
            }
        }
    }
    EXPECT_THAT(staysNear, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MeadowHud,
    testing::Values(Way{"TheFirstLaunchsWay", "Level_1", 0, MeadowScript()},
                    // A try again at the first flag, which stands below the first star's island.
                    Way{"AWaitAtTheFirstFlag", "Level_1", 1, start + "wait 120"},
                    // A stop a few steps on from the third flag, below the third star's island.
                    Way{"AStopPastTheThirdFlag", "Level_1", 3,
                        start + "key RightArrow down\nwait-until Hero:Transform.position.x > 234.5 within 300\n"
                                "key RightArrow up\nwait 120"},
                    // Along the caves' floor below their first star, leaving it for later.
                    Way{"AStopBelowTheCavesFirstStar", "Level_2", 0,
                        start + "key RightArrow down\nwait-until Hero:Transform.position.x > 20.3 within 900\n"
                                "key Space down\nwait 16\nkey Space up\n"
                                "wait-until Hero:Transform.position.x > 47 within 900\nkey RightArrow up\nwait 120"}),
    [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

}  // namespace
