/*
 * Plays timelines on the object "Prop" and checks what their actions do to its fields. Actions
 * report to a second object, "Counter", whose position serves as two tallies: x for entries and y
 * for frames stayed. Values are written as text whose first five characters give the type, so
 * "int--4" is 4, not minus 4. A frame lasts 1/16 s, which a float holds exactly, so the frame on
 * which a window opens or closes can be worked out.
 */
#include "platform/render/sprite_renderer.h"
#include "presentation/timeline/chronos.h"
#include "support/scene_test.h"

namespace Corvane::TaldorEngine::Timeline {
namespace {

class ChronosTest : public SceneTest {
protected:
    ChronosTest() { frameTime = 1.f / 16; }

    void LoadTracks(const std::string& tracks) {
        Load(R"({"name": "Counter"}, {"name": "Prop", "components": [{"type": "SpriteRenderer"},
                 {"type": "Chronos", "track": [)" +
             tracks + "]}]}");
    }

    // The value may itself contain quotes, so it is escaped through ToJson, while rest is pasted
    // in as bare JSON members.
    static std::string Changing(std::string_view type, std::string_view member, const std::string& value,
                                std::string_view rest) {
        return fmt::format(R"({{"fieldChange": {{"component": ".:{}", "fieldName": "{}", "valueString": {}}}, {}}})",
                           type, member, Platform::Value(value).ToJson(), rest);
    }

    Platform::SpriteRenderer& Prop() const { return Get<Platform::SpriteRenderer>("Prop"); }
};

const std::string countEntries = R"("onActionEnter": [{"target": "Counter", "call": "Move", "with": [1, 0]}])";
const std::string countStays = R"("onActionStay": [{"target": "Counter", "call": "Move", "with": [0, 1]}])";

TEST_F(ChronosTest, AnInterpolationEndsOnItsTargetAndTheTimelineReplaysWhenEnabled) {
    LoadTracks(R"({"action": [)" +
               Changing("Transform", "position", R"(vect3{"x":9,"y":0,"z":0})", R"("endTime": 0.9, )" + countStays) +
               "," +
               Changing("SpriteRenderer", "sortingOrder", "int--4",
                        R"("type": "Set", "startTime": 0.5, "endTime": 0.6, )" + countEntries) +
               "]}");
    Step(7);
    // The move covers 9 units in 0.9 s, or 10 a second, and 7/16 s gives 70/16. The other action
    // starts at 0.5 s and has not begun.
    EXPECT_NEAR(PositionOf("Prop").x, 70.0 / 16, 1e-4);
    EXPECT_EQ(Prop().sortingOrder, 0);
    Step(8);
    EXPECT_EQ(PositionOf("Prop").x, 9);
    EXPECT_EQ(Prop().sortingOrder, 4);
    // The Set action is entered once. The move is active in frames 1 to 14, as 14/16 s is 0.875
    // and the 15th frame lies past 0.9, yet x still ends on exactly 9.
    EXPECT_EQ(PositionOf("Counter"), Vector2(1, 14));
    EXPECT_FALSE(Get<Chronos>("Prop").IsEnabled());

    Get<Chronos>("Prop").SetEnabled(true);
    Step(8);
    // Enabled again, the timeline starts from 0, and its eighth frame reaches 0.5 s for a second
    // entry.
    EXPECT_EQ(PositionOf("Counter").x, 2);
}

TEST_F(ChronosTest, ALoopRepeatsOnlyWhileAnotherTrackRunsAndAnEmptyWindowGivesItsTarget) {
    LoadTracks(R"({"type": "Loop", "action": [)" +
               Changing("SpriteRenderer", "color", R"(color{"r":1,"g":0,"b":0,"a":1})",
                        R"("startTime": 0.25, "endTime": 0.25, )" + countEntries) +
               R"(]}, {"action": [{"endTime": 1}]})");
    StepSeconds(3);
    // The loop lasts 0.25 s and repeats while the other track runs for 1 s, which makes four
    // entries; the two seconds after that add none. Its window has no length, and the colour is
    // set to the target outright.
    EXPECT_EQ(PositionOf("Counter").x, 4);
    EXPECT_EQ(Prop().color, Color(1, 0, 0));
}

TEST_F(ChronosTest, AValueThatCannotBeUsedLogsOnceAndChangesNothing) {
    // A text shorter than five characters, an unknown type, a number that cannot be read and an
    // unknown member of a known enumeration are refused when read. 2.5 can be read but does not
    // fit an integer field, hence the different message. Five steps may log only one line.
    const std::pair<const char*, const char*> cases[] = {
        {"abcde", "Type: abcde could not be deserialized  "},
        {"in", "Type: in could not be deserialized  "},
        {"int--many", "Type: int-- could not be deserialized  "},
        {"enum-Platform.SpriteRenderer+DrawMode|Woven", "Type: enum- could not be deserialized  "},
        {"float2.5", "cannot give sortingOrder the value"},
    };
    for (const auto& [text, line] : cases) {
        LoadTracks(R"({"action": [)" + Changing("SpriteRenderer", "sortingOrder", text, R"("endTime": 1)") + "]}");
        Step(5);
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(line)));
        EXPECT_EQ(Prop().sortingOrder, 0);
    }
}

TEST_F(ChronosTest, AnEnumerationOfAnUnknownTypeChangesNothingQuietly) {
    // Unlike an unknown member, an unknown type logs nothing. The last text names a type that is
    // not an enumeration.
    for (const char* text : {"enumsCorvane.NoSuchThing|Spike", "enum-Platform.SpriteRenderer+NoSuchMode|Tiled",
                             "enumsPlatform.SpriteRenderer|Tiled"}) {
        LoadTracks(R"({"action": [)" + Changing("SpriteRenderer", "drawMode", text, R"("endTime": 1)") + "]}");
        Step(5);
        EXPECT_THAT(TakeLog(), IsEmpty()) << text;
        EXPECT_EQ(Prop().GetDrawMode(), Platform::SpriteRenderer::DrawMode::Simple);
        const Chronos& copy = Scene::Instantiate(Get<Chronos>("Prop"));
        EXPECT_EQ(copy.track[0].action[0].fieldChange.valueString, text) << "a copy keeps the authored text";
    }
}

TEST_F(ChronosTest, EveryKindOfValueReadsBackAsItsText) {
    for (const std::string text :
         {"null-", "int--42", "float0.1", "bool-F", "enum-Platform.SpriteRenderer+DrawMode|Tiled",
          "enumsCorvane.Tween|Spike", R"(col32{"r":1,"g":2,"b":3,"a":4})", R"(vect2{"x":1,"y":-2})",
          R"(quatr{"x":0,"y":1,"z":0,"w":0})", "matrx1|2|3|4~0|1|0|0~0|0|1|0~0|0|0|1", "trfrm", "sprit"}) {
        ExtraSerializeTypes extra;
        // Starting from 7 shows that "null-" really replaces the value.
        ChronoValue value = 7;
        ChronoTypes::Deserialize(extra, value, text);
        EXPECT_EQ(ChronoTypes::Serialize(extra, value), text);
    }

    ExtraSerializeTypes extra;
    ChronoValue block;
    ChronoTypes::Deserialize(extra, block, ChronoTypes::Serialize(extra, Platform::ColorBlock{.fadeDuration = 3}));
    EXPECT_EQ(std::get<Platform::ColorBlock>(block).fadeDuration, 3);

    LoadTracks(
        R"({"action": [)" +
        Changing("SpriteRenderer", "drawMode", "enum-Platform.SpriteRenderer+DrawMode|Tiled", R"("endTime": 1)") +
        "]}");
    Step();
    EXPECT_EQ(Prop().GetDrawMode(), Platform::SpriteRenderer::DrawMode::Tiled);
}

}  // namespace
}  // namespace Corvane::TaldorEngine::Timeline
