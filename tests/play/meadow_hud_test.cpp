#include "app/script/input_script.h"
#include "core/level/world_manager.h"
#include "core/save/storage.h"
#include "platform/base/files.h"
#include "platform/render/camera.h"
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

/// Each star and coin not yet found, by where it is and where it shows.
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
        const Vector2 at = item.GetTransform().PositionXY();
        drawn.emplace_back(fmt::format("{} at ({}, {})", name, at.x, at.y), OnScreen(box.Min(), box.Max(), camera));
        return true;
    });
    return drawn;
}

/// A way through the meadow: the flag it starts at (0 for none), and how the fox goes from there.
struct Way {
    const char* name;
    int flag;
    std::string script;
};

class MeadowHud : public SceneTest, public testing::WithParamInterface<Way> {};

/// While the view scrolls, something high in it slides past a corner of the HUD within a fraction of a second; what
/// must not happen is that a star or a coin stays there while the fox looks for a way up to it.
TEST_P(MeadowHud, NoStarOrCoinStaysUnderTheHud) {
    constexpr int longestGlimpse = 30;  // Frames, half a second.
    const Way& way = GetParam();
    StartUp();
    LoadScene("scenes/Level_1");
    if (way.flag > 0) {
        // The flag is read as the level starts, from the folder that the level's first start chose.
        ASSERT_TRUE(Corvane::Storage::Save(Corvane::TaldorEngine::SaveFloat{static_cast<float>(way.flag)},
                                           Corvane::TaldorEngine::WorldManager::saveFolder, "Level_1_checkpoint"));
        LoadScene("scenes/Level_1");
    }
    App::InputScript script(way.script, "meadow");
    std::map<std::string, int> covered;
    std::map<std::string, std::string> staysCovered;  // Each with where the fox stood when it had been long enough.
    while (script.Advance()) {
        Step();
        const std::vector<Rect> hud = HudDrawn(At("UI/Hud"));
        for (const auto& [item, rect] : ItemsDrawn()) {
            const bool under = std::ranges::any_of(hud, [&](const Rect& each) { return each.Overlaps(rect); });
            int& frames = covered[item];
            frames = under ? frames + 1 : 0;
            if (frames > longestGlimpse && !staysCovered.contains(item)) {
                const Vector2 fox = PositionOf("Hero");
                staysCovered[item] = fmt::format("the fox at ({:.0f}, {:.0f})", fox.x, fox.y);
            }
        }
    }
    EXPECT_THAT(staysCovered, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, MeadowHud,
                         testing::Values(Way{"TheFirstLaunchsWay", 0, MeadowScript()},
                                         // A try again at the first flag, which stands below the first star's island.
                                         Way{"AWaitAtTheFirstFlag", 1,
                                             "wait 30\nkey Escape tap\nwait 30\nkey Return tap\nwait 120"}),
                         [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

}  // namespace
