/*
 * Finds the first alpha above 0 of a text's first vertex: 51, a fifth of 255, where a letter opens
 * the text, and 255 after a leading blank.
 */
#include "presentation/text/text_effects.h"

#include "support/scene_test.h"

namespace {

using namespace Corvane;
using Platform::TextLabel;

class TextEffectsTest : public SceneTest {};

TEST_F(TextEffectsTest, ALetterAfterALeadingBlankIsShownWholeWhereAFirstLetterFadesIn) {
    for (const auto& [text, firstAlpha] : std::vector<std::pair<std::string, int>>{{"Hi", 51}, {" Hi", 255}}) {
        Load(
            fmt::format(R"({{"name": "Text", "components": [{{"type": "Canvas"}}, {{"type": "TextLabel", "text": "{}"}},
            {{"type": "TextEffects"}}]}})",
                        text));
        Step();
        TextLabel& label = Get<TextLabel>("Text");
        int alpha = 0;
        // The limit of 60 frames makes a letter that stays hidden fail with 0.
        for (int frame = 0; frame < 60 && alpha == 0; ++frame) {
            Step();
            alpha = label.Mesh().colors.at(0).a;
        }
        EXPECT_EQ(alpha, firstAlpha) << "'" << text << "'";
    }
}

}  // namespace
