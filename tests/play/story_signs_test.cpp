#include "platform/services/application.h"
#include "platform/ui/graphics/text_label.h"
#include "player/player.h"
#include "support/scene_test.h"

namespace {

using Platform::KeyCode;

/// The words on every sign of a story level, as they read now.
std::vector<std::string> SignWords() {
    std::vector<std::string> words;
    Scene::VisitAll(Inactive::Skip, [&](const SceneObject& object) {
        const auto* label = object.Find<Platform::TextLabel>();
        const SceneObject* board = object.GetTransform().Parent() ? &object.GetTransform().Parent()->Owner() : nullptr;
        if (label && object.GetName() == "Text" && board && board->GetName() == "Board") {
            words.push_back(label->Text());
        }
        return true;
    });
    return words;
}

class StorySigns : public SceneTest {};

/// With every button of the hero bound to another key, no sign of the story still names a key of the defaults, and
/// on a phone none names a key at all.
TEST_F(StorySigns, NameTheControlsThePlayerHas) {
    StartUp();
    bool rebound = false;
    for (const char* scene : {"scenes/Level_1", "scenes/Level_2", "scenes/Level_3"}) {
        LoadScene(scene);
        Step(2);
        if (!rebound) {
            const KeyCode others[] = {KeyCode::Q, KeyCode::R, KeyCode::T, KeyCode::Y,
                                      KeyCode::U, KeyCode::I, KeyCode::O, KeyCode::P};
            const auto& buttons = Get<Corvane::TaldorEngine::Player>("Hero").inputs.inputSO;
            ASSERT_LE(buttons.size(), std::size(others));
            for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->OverrideKeyboardKey(others[i]);
            rebound = true;
            Step();
        }
        for (const std::string& words : SignWords()) {
            for (const char* key : {"←", "→", "↑", "↓", "Space", "Shift", "<b>A</b>", "<b>D</b>", "<b>E</b>"}) {
                EXPECT_THAT(words, testing::Not(HasSubstr(key))) << scene;
            }
        }
        Platform::Host::Current().kind = Platform::Host::Kind::Android;
        Step();
        for (const std::string& words : SignWords()) {
            for (const char* key : {"<b>Q</b>", "<b>R</b>", "<b>T</b>", "<b>Y</b>", "<b>U</b>", "<b>I</b>", "<b>O</b>",
                                    "<b>P</b>", "A D"}) {
                EXPECT_THAT(words, testing::Not(HasSubstr(key))) << scene << " on a phone";
            }
        }
        Platform::Host::Current().kind = Platform::Host::Kind::Desktop;
    }
}

}  // namespace
