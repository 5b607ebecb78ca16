/*
 * Puts a level manager in front of each of four small scene texts, bakes and loads the result, and
 * expects no exception. The members named are ones that a running component changes, such as a
 * counter or an origin. Their values are not read back, so a pass shows that the names and the
 * kinds of value are accepted, and no more.
 */
#include "support/scene_test.h"

namespace {

using NamedFieldsTest = SceneTest;

// The working members that a scene may name, each loaded through a bake and back.
TEST_F(NamedFieldsTest, ASceneMayNameWhatTheseRecordsKeepWhileTheyRun) {
    // Ends with a comma so that a scene text can be appended to it as the next object of one list.
    const std::string level = R"({"name": "Level", "components": [{"type": "WorldManager"}]}, )";
    const std::string scenes[] = {
        R"({"name": "AI", "components": [{"type": "AITree", "$type": "NoCollisionChecks", "root": {"children": [
            {"type": "RotateLookAt", "previousAngle": 30},
            {"type": "SpriteColor", "counter": 0.5, "origin": "#ff0000"}]}}]})",
        R"({"name": "Rider", "components": [{"type": "ThePlayer.Ziplining", "zip": {"zipIndex": 2, "counter": 0.5,
            "playerDirection": -1, "gravityMomentum": 3, "exitMomentum": true}}]})",
        R"({"name": "Text", "components": [{"type": "TextLabel"}, {"type": "TextEffects", "startOnEnable": false,
            "oldVertices": [[0, 0, 0]], "currentCharacter": 1, "characterRange": 2, "distortionCounter": 0.1,
            "pauseCounter": 0.2, "pauseLimit": 1, "speedOrigin": 4, "jitterCounter": 0.3, "typingCounter": 0.4,
            "counter": 0.5, "typeWriterOn": true, "pauseTypeWriter": true}]})",
        R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}, {"type": "Vantrel2DCamera",
            "follow": {"regions": {"regions": [{"center": [1, 2, 0], "inside": true, "pull": 0.5}]}},
            "worldBounds": {"bounds": [{"canClamp": true, "clamping": true, "holding": true}]},
            "zoom": {"playerDepth": 1, "lockZoom": true, "counter": 0.5, "tempScale": 2, "startScale": 2,
                     "timeScale": false, "isTween": true}}]})",
    };
    // A scene that throws is printed and the loop goes on, so one run reports the failures of the
    // others too.
    for (const std::string& scene : scenes) EXPECT_NO_THROW(LoadBaked(level + scene)) << scene;
}

}  // namespace
