/*
 * Checks how JSON scenes, templates and assets become live objects, and how bakes, save data,
 * background loads and the command-line program treat such content. The Gadget types are described
 * fixtures whose members cover an enum, a nested record, containers, references and events. Tests
 * mostly hand files to Provide, give Load the scene's objects as a comma-separated list without
 * outer brackets, and then read the result through Get, At or ReadMember. The last three tests
 * instead write a real content folder under scratchFolder and run the program on it, judging
 * output, log and exit code.
 */
#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "platform/content/bake.h"
#include "platform/content/scene_loader.h"
#include "platform/content/settings.h"
#include "platform/render/texture.h"
#include "platform/scene/object_path.h"
#include "support/scene_test.h"

namespace Platform {
namespace {

struct GadgetDial {
    DESCRIBED(GadgetDial);

    // The gap between Slow (1) and Fast (5) matters: the bad-content test stores 2 and expects it
    // to be refused, and the save test expects Fast to be written as 5.
    enum class Mode { Off, Slow, Fast = 5 };

    Mode mode = Mode::Slow;
    // A default other than zero lets tests tell a member that was left out, which keeps 0.1, from
    // one that was reset.
    float gain = 0.1f;
    Vector2 offset;
    std::vector<bool> switches;
};
DESCRIBE(GadgetDial, Record, FIELDS(mode, gain, offset, switches));

class GadgetPaint final : public Asset {
    DESCRIBED(GadgetPaint);

    Color color;
    Ref<GadgetPaint> undercoat;
    // Not among the described fields, so content cannot set it; it turns true only when WhenLoaded
    // has run.
    bool isMixed = false;

    void WhenLoaded() override { isMixed = true; }
};
DESCRIBE(GadgetPaint, Asset, FIELDS(color, undercoat));

class Gadget : public Component {
    DESCRIBED(Gadget);

    // Shares its name with the key that picks the component type, so content has to write this
    // member as "$type".
    int type = 0;
    GadgetDial dial;
    LayerMask mask;
    std::map<Name, int> counts;
    Ref<Gadget> friendly;
    std::vector<Ref<Gadget>> parts;
    Ref<GadgetPaint> paint;
    Event<float> onTurn;
    Event<GadgetDial&> onAdjust;
    std::vector<std::string> calls;

    // Checks load order in every test that loads a Gadget: an asset must have had its own
    // WhenLoaded before the component that uses it gets this call. A Gadget without paint passes.
    void WhenLoaded() override { EXPECT_TRUE(!paint || paint->isMixed); }
    void Poke() { calls.push_back("poke"); }
    void Take(int value) { calls.push_back(fmt::format("int {}", value)); }
    void Take(float value) { calls.push_back(fmt::format("float {}", value)); }
    void Take(const std::string& value) { calls.push_back("text " + value); }
    void Greet(Gadget* other) { calls.push_back("greet " + other->Owner().GetName()); }
    // Changes the caller's dial through the reference, so a test can tell whether an event passes
    // its payload itself or a copy.
    void Double(GadgetDial& adjusted) { adjusted.gain *= 2; }
};
// Take has three overloads, so its name alone is ambiguous; each OVERLOAD entry picks one by its
// parameter type.
DESCRIBE(Gadget, Component, FIELDS(type, dial, mask, counts, friendly, parts, paint, onTurn, onAdjust),
         METHODS(Poke, Greet, Double), OVERLOAD(Take, float), OVERLOAD(Take, int), OVERLOAD(Take, const std::string&));

class GadgetBuilder final : public Component {
    DESCRIBED(GadgetBuilder);

private:
    // Builds a child with an asset of its own, then points the owner's Gadget at both. The bake
    // test thus has an object, an asset and references between them that appear nowhere in the
    // scene's JSON.
    void WhenValidated() override {
        Gadget& built = Scene::Create("Built", &GetTransform()).Add<Gadget>();
        // A third has no short decimal form, so the exact comparison in the bake test fails if
        // storing rounds the float.
        built.dial.gain = 1.f / 3;
        built.paint = NewAsset<GadgetPaint>(built);
        built.paint->color = Color::white;
        Owner().Require<Gadget>().paint = built.paint;
        Owner().Require<Gadget>().friendly = built;
    }
};
DESCRIBE(GadgetBuilder, Component, REQUIRES(Gadget));

using Content = SceneTest;

TEST_F(Content, LoadsMembersOverDefaultsAndResolvesEveryKindOfReference) {
    // The asset names itself as its undercoat, so the reference must resolve to the asset being
    // loaded instead of loading it again without end.
    Provide("assets/red", R"({"type": "GadgetPaint", "color": "#ff0000", "undercoat": "assets/red"})");
    // References come in several forms here: "#late" names an id that is only defined further on,
    // "B/C" is a path from the scene's root, "../B/C:Gadget" starts at A and names the component,
    // and the object written inside "parts" adds a second Gadget to A.
    Load(R"({"name": "A", "layer": "World", "position": [1, 2], "rotation": 90, "scale": [2, 2], "components": [
              {"type": "Gadget", "$type": 3, "dial": {"mode": "Fast"}, "mask": ["Default", "UI"], "counts": {"x": 4},
               "friendly": "#late", "paint": "assets/red", "parts": ["B/C", "../B/C:Gadget", {"type": "Gadget", "id": "late"}]}]},
            {"name": "B", "children": [{"name": "C", "components": [{"type": "Gadget", "paint": "assets/red"}]}]})");

    const Gadget& gadget = Get<Gadget>("A");
    EXPECT_EQ(gadget.type, 3);
    EXPECT_EQ(gadget.dial.mode, GadgetDial::Mode::Fast);
    EXPECT_EQ(gadget.dial.gain, 0.1f);
    EXPECT_EQ(gadget.mask, LayerMask::Of(0) | LayerMask::Of(Layers::Find("UI")));
    EXPECT_EQ(gadget.counts.at("x"_name), 4);
    EXPECT_EQ(At("A").Layer(), Layers::Find("World"));
    // Scale, rotation and position apply in that order: (1, 0, 1) scales to (2, 0, 1), turns by 90
    // degrees to (0, 2, 1) and moves by (1, 2) to (1, 4, 1). The z of 1 survives because a scale
    // of two numbers leaves z at 1.
    EXPECT_EQ(At("A").GetTransform().TransformPoint({1, 0, 1}), Vector3(1, 4, 1));
    EXPECT_THAT(gadget.parts, ElementsAre(&Get<Gadget>("B/C"), &Get<Gadget>("B/C"), At("A").FindAll<Gadget>()[1]));
    EXPECT_EQ(gadget.friendly, gadget.parts[2]);
    // Two components that name the same file share one asset rather than getting a copy each.
    EXPECT_EQ(gadget.paint, Get<Gadget>("B/C").paint);
    EXPECT_EQ(gadget.paint->undercoat->color, Color(1, 0, 0));
    // A member path is the object, a colon, the component and then members joined by dots. An enum
    // reads back as its name, not its number.
    EXPECT_EQ(ReadMember("A:Transform.position.y"), Value(2));
    EXPECT_EQ(ReadMember("A:Gadget.dial.mode"), Value("Fast"));
}

TEST_F(Content, EventsCallWithNothingAStoredValueOrThePayload) {
    // A call without "with" gets the payload if the method takes one, so "Gadget.Take" hears 7.5
    // while "Poke" hears nothing. A stored value picks the overload by its JSON type: 2 goes to
    // int, 2.5 to float and "hi" to text. For Greet the text "B" is resolved to the Gadget on that
    // object.
    Load(R"({"name": "A", "components": [{"type": "Gadget", "onAdjust": [{"call": "Double"}], "onTurn": [
              {"call": "Poke"}, {"call": "Gadget.Take"}, {"call": "Take", "with": 2}, {"call": "Take", "with": 2.5},
              {"call": "Take", "with": "hi"}, {"call": "Greet", "with": "B"},
              {"target": "B", "call": "SetActive", "with": false}]}]},
            {"name": "B", "components": [{"type": "Gadget"}]})");
    Gadget& gadget = Get<Gadget>("A");
    gadget.onTurn.Raise(7.5f);
    // The payload is the gadget's own dial, so Double turns its gain of 0.1 into 0.2 in place.
    gadget.onAdjust.Raise(gadget.dial);

    EXPECT_THAT(gadget.calls, ElementsAre("poke", "float 7.5", "int 2", "float 2.5", "text hi", "greet B"));
    EXPECT_FALSE(At("B").IsActive());
    EXPECT_EQ(gadget.dial.gain, 0.2f);
}

TEST_F(Content, EachUseOfATemplateHasItsOwnIdsAndOverrides) {
    Provide("templates/pair",
            R"({"name": "Pair", "components": [{"type": "Gadget", "friendly": "#inner", "dial": {"gain": 2}}],
        "children": [{"name": "Inner", "components": [{"type": "Gadget", "id": "inner"}]}]})");
    // Override keys can name a component of the root ("Gadget"), a component of a child
    // ("Inner:Gadget"), a child object itself ("Inner:") or an id ("#inner"). Both uses contain
    // the id "inner", so A has to write "B#inner" to reach the one inside B.
    Load(R"({"name": "A", "template": "templates/pair", "overrides": {
              "Gadget": {"dial": {"mode": "Off"}}, "Inner:Gadget": {"friendly": "B#inner"}, "Inner:": {"active": false}}},
            {"name": "B", "template": "templates/pair", "overrides": {"#inner": {"friendly": "templates/pair"}}})");

    EXPECT_EQ(Get<Gadget>("A").friendly, &Get<Gadget>("A/Inner"));
    // Overrides merge member by member: A replaces only the dial's mode, so the template's gain of
    // 2 stays.
    EXPECT_EQ(Get<Gadget>("A").dial.gain, 2);
    EXPECT_EQ(Get<Gadget>("A").dial.mode, GadgetDial::Mode::Off);
    EXPECT_EQ(Get<Gadget>("B").dial.mode, GadgetDial::Mode::Slow);
    EXPECT_EQ(Get<Gadget>("A/Inner").friendly, &Get<Gadget>("B/Inner"));
    EXPECT_FALSE(At("A/Inner").IsActive());

    // A reference to the template's path leads to the template itself, not to a use of it. That
    // original stays inactive, yet an instance made from it is active.
    Gadget& original = *Get<Gadget>("B/Inner").friendly;
    EXPECT_FALSE(original.Owner().IsActive());
    EXPECT_TRUE(Scene::Instantiate(original).IsActiveAndEnabled());
}

TEST_F(Content, ACopyRefersIntoItselfAndKeepsOutsideReferences) {
    Load(R"({"name": "A", "components": [{"type": "Gadget", "parts": ["./Child", "B"], "paint": {"color": [0, 1, 0]},
              "onTurn": [{"target": "./Child", "call": "Poke"}]}],
             "children": [{"name": "Child", "components": [{"type": "Gadget"}]}]},
            {"name": "B", "components": [{"type": "Gadget"}]})");
    Gadget& copy = Scene::Instantiate(Get<Gadget>("A"), {.position = Vector3(5, 0, 0)});
    // With the original gone, any reference or event target in the copy that still led to the old
    // Child would be dead in the checks below.
    Scene::DestroyNow(At("A"));
    copy.onTurn.Raise(0);

    EXPECT_EQ(copy.parts[0]->GetTransform().Position(), Vector3(5, 0, 0));
    EXPECT_THAT(copy.parts[0]->calls, ElementsAre("poke"));
    EXPECT_EQ(copy.parts[1], &Get<Gadget>("B"));
    EXPECT_EQ(copy.paint->color, Color(0, 1, 0));
}

TEST_F(Content, AnAssetDescribedInPlaceOutlastsItsObjectOnlyIfOthersUseIt) {
    Load(R"({"name": "A", "components": [{"type": "Gadget", "paint": {"id": "shared"}}]},
            {"name": "B", "components": [{"type": "Gadget", "paint": "#shared"}]},
            {"name": "C", "components": [{"type": "Gadget", "paint": {}}]})");
    // Holding these references does not keep the assets alive: C's paint dies with C although this
    // test still refers to it, while the shared one lives on because B uses it.
    const Ref<GadgetPaint> shared = Get<Gadget>("B").paint, own = Get<Gadget>("C").paint;
    for (const char* name : {"A", "C"}) Scene::DestroyNow(At(name));
    EXPECT_TRUE(shared && !own);
    // An empty scene replaces B, the last user of the shared paint.
    Load("");
    EXPECT_FALSE(shared);
}

TEST_F(Content, BadContentNamesTheFileAndPlaceAndLeavesTheRunningSceneAlone) {
    const auto gadget = [](std::string_view members) {
        return fmt::format(R"({{"name": "A", "components": [{{"type": "Gadget", {}}}]}})", members);
    };
    Provide("templates/loop", R"({"name": "Loop", "children": [{"template": "templates/loop"}]})");
    // Each case pairs a scene's objects with a part of the message they must cause. Most messages
    // give the path to the mistake, such as "A:Gadget.parts[1]", and a misspelt name brings the
    // nearest known one as a suggestion. The million open brackets must end in an ordinary error
    // at a depth limit, not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "scenes/Test.json: parse error at line 1"},
        {R"({"name": "A", "components": [{"type": "Gadgit"}]})",
         R"(A: unknown Component type "Gadgit"; did you mean "Gadget"?)"},
        {gadget(R"("dial": {"gian": 1})"), R"(A:Gadget.dial: GadgetDial has no member "gian"; did you mean "gain"?)"},
        {gadget(R"("dial": {"mode": 2})"), "has no value 2"},
        {gadget(R"("parts": [".", 3])"), "A:Gadget.parts[1]: expected a text, but found 3"},
        {gadget(R"("friendly": "B")"), R"(no object or file "B"; did you mean "A"?)"},
        {gadget(R"("onTurn": [{"call": "Pok"}])"), R"(onTurn[0]: "A" has no method "Pok"; did you mean "Poke"?)"},
        {gadget(R"("paint": "../secret")"), "leaves the content folder"},
        {gadget(R"("type": 3)"), R"(A:Gadget: "type" is given twice; a member of that name is written "$type")"},
        {R"({"name": "A", "overrides": {":": {"children": []}}})", R"(A.overrides: "children" cannot be overridden)"},
        {R"({"template": "templates/loop"})",
         "templates/loop.json (in scenes/Test.json): Loop: the template \"templates/loop\" includes itself"},
        {std::string(1'000'000, '['), "nested more than"},
    };

    // This scene is running while every bad one is loaded, so the final check fails if a load
    // tears down the old scene before the new one has proved good.
    Load(R"({"name": "Running"})");
    const Ref<SceneObject> running = At("Running");
    for (const auto& [objects, message] : cases) {
        EXPECT_THAT([&] { Load(objects); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    EXPECT_TRUE(running);
}

TEST_F(Content, AFileReportsTwentyMistakesAtMostEvenWithinOneComponent) {
    std::string members;
    for (int i = 0; i < 30; ++i) members += fmt::format(R"(, "unknown{}": 0)", i);
    try {
        Load(fmt::format(R"({{"name": "A", "components": [{{"type": "Gadget"{}}}]}})", members));
        FAIL() << "the unknown members were taken";
    } catch (const ContentError& error) {
        const std::string_view said = error.what();
        // Mistakes are separated by line breaks, so 19 breaks mean 20 mistakes. Names count from
        // 0, which makes "unknown19" the twentieth and last of the 30 to be reported.
        EXPECT_EQ(std::ranges::count(said, '\n') + 1, 20) << said;
        EXPECT_THAT(said, HasSubstr(R"(Gadget has no member "unknown19")"));
    }
}

TEST_F(Content, ABakeStoresWhatWasBuiltAndRepeatsExactly) {
    LoadBaked(R"({"name": "A", "components": [{"type": "GadgetBuilder"}]})");
    const Gadget& built = Get<Gadget>("A/Built");
    EXPECT_EQ(built.dial.gain, 1.f / 3);
    EXPECT_EQ(built.paint->color, Color::white);
    EXPECT_EQ(Get<Gadget>("A").paint, built.paint);
    EXPECT_EQ(Get<Gadget>("A").friendly, &built);
    // Two bakes of one scene must match to the letter, so nothing that varies between bakes, such
    // as an address or a running counter, may reach the JSON.
    EXPECT_EQ(BakeScene("scenes/Test")->ToJson(), BakeScene("scenes/Test")->ToJson());
}

TEST_F(Content, SaveJsonIsCompactAndPassesOverUnknownMembers) {
    // Save data writes the enum as its number, unlike ReadMember, and 0.1f as the short "0.1"
    // rather than its longer exact value.
    EXPECT_EQ(ToSaveJson(GadgetDial{GadgetDial::Mode::Fast, 0.1f, {1, -2.5f}, {true}}),
              R"({"mode":5,"gain":0.1,"offset":{"x":1,"y":-2.5},"switches":[true]})");
    // The second argument supplies the starting values: gain keeps 9 because the text omits it, y
    // stays 0, and the unknown "old" is skipped where scene content would be refused.
    const auto read = FromSaveJson<GadgetDial>(R"({"old": 1, "offset": {"x": 3}})", {.gain = 9});
    EXPECT_EQ(read.offset, Vector2(3, 0));
    EXPECT_EQ(read.gain, 9);
    // The byte 0xff is not valid UTF-8, so it comes back as the replacement character, while the
    // accent, quote and tab survive.
    EXPECT_EQ(FromSaveJson<std::string>(ToSaveJson(std::string("é\"\xff\t"))), "é\"\uFFFD\t");
}

TEST_F(Content, AHeldBackgroundLoadWaitsAtNinetyPercent) {
    Provide("scenes/Next", R"({"objects": [{"name": "Next"}]})");
    // Scenes are loaded by their short names, and their position in this list is their index.
    // "Missing" is listed without having a file, so its load gets as far as looking for one.
    Settings::Get().scenes = {"scenes/Next", "scenes/Missing"};
    Load(R"({"name": "Old"}, {"name": "Kept"})");
    Scene::KeepAcrossScenes(At("Kept"));

    // A missing file does not throw here: the failure shows on the returned load and in the log
    // after the next step.
    const auto failing = SceneLoader::Load("Missing");
    Step();
    EXPECT_TRUE(failing->HasFailed());
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("no file \"scenes/Missing\"")));

    const auto load = SceneLoader::LoadInBackground("Next");
    load->allowActivation = false;
    // Further frames do not carry a held load past 0.9, and the old scene stays until activation
    // is allowed; a single step then completes the switch.
    Step(5);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(Scene::FindByPath("Old"));
    load->allowActivation = true;
    Step();
    EXPECT_EQ(SceneLoader::CurrentIndex(), 0);
    EXPECT_FALSE(Scene::FindByPath("Old"));
    EXPECT_TRUE(Scene::FindByPath("Kept") && Scene::FindByPath("Next"));
}

TEST_F(Content, PersistentTemplatesExistFromTheStartAndResourcesMayBeAbsent) {
    const std::string folder = scratchFolder / "content";
    Files::Write(folder + "/settings.json", R"({"scenes": ["scenes/One"], "persistent": ["templates/services"]})");
    Files::Write(folder + "/scenes/One.json", R"({"objects": []})");
    Files::Write(folder + "/templates/services.json", R"({"name": "Services"})");
    // The scene holds no objects, so the watched Services can only come from the persistent list.
    EXPECT_THAT(RunProgram("--headless --frames 1 --watch Services:SceneObject.active --content " + folder).output,
                HasSubstr(R"("Services:SceneObject.active":true)"));

    Bitmap::Filled(3, 2, {}).Save(folder + "/resources/icon.png");
    // Opens the folder in the test's own process. Resources are named relative to "resources" and
    // without extension, and an absent one gives an empty result instead of an error.
    Assets::Open(folder);
    EXPECT_TRUE(Assets::FindResource<Texture>("icon"));
    EXPECT_FALSE(Assets::FindResource<Texture>("absent"));
}

TEST_F(Content, TheProgramWatchesMembersAndExitsWithTwoOnBadContent) {
    const std::string folder = scratchFolder / "content";
    Files::Write(folder + "/settings.json", R"({"scenes": ["scenes/One"]})");
    Files::Write(folder + "/scenes/One.json", R"({"objects": [{"name": "Hero", "position": [2, 0]}]})");
    const std::string play = "--headless --frames 1 --watch Hero:Transform.position --content " + folder;
    // One frame gives exactly one line of JSON, and the position gets its third number although
    // the scene stores two.
    EXPECT_EQ(RunProgram(play).output, "{\"frame\":1,\"scene\":\"One\",\"Hero:Transform.position\":[2,0,0]}\n");
    EXPECT_EQ(RunProgram("--frames many").exitCode, 2);
    EXPECT_THAT(RunProgram(play + " --scene Two").log, HasSubstr("settings.json lists no scene \"Two\""));
    // The scenes folder lies inside valid content but has no settings.json of its own, so it
    // cannot serve as a content folder.
    const ProgramRun unbaked = RunProgram("check --content " + folder + "/scenes");
    EXPECT_EQ(unbaked.exitCode, 2);
    EXPECT_THAT(unbaked.log, HasSubstr("has no settings.json: if a bake failed"));

    // Spoils the position so that playing and checking must both report the same place and exit
    // with 2.
    Files::Write(folder + "/scenes/One.json", R"({"objects": [{"name": "Hero", "position": "here"}]})");
    for (const std::string& arguments : {play, "check --content " + folder}) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.log, HasSubstr("scenes/One.json: Hero.position: expected a list"));
    }
}

TEST_F(Content, CheckRefusesAnObjectOfMoreComponentsThanAnyLevelHolds) {
    const std::string folder = scratchFolder / "content";
    // Rewrites the template with the given number of edge colliders, each one unit long: number 0
    // runs from 0 to 1, number 1 from 1 to 2. The scene refers to the template by path, so the
    // next run sees the new count.
    const auto ledge = [&](int colliders) {
        std::string components;
        for (int i = 0; i < colliders; ++i) {
            components += fmt::format(R"({}{{"type": "EdgeCollider", "points": [[{}, 0], [{}, 0]]}})", i > 0 ? "," : "",
                                      i, i + 1);
        }
        Files::Write(folder + "/templates/ledge.json",
                     fmt::format(R"({{"name": "Ledge", "components": [{}]}})", components));
    };
    Files::Write(folder + "/settings.json", R"({"scenes": ["scenes/One"]})");
    Files::Write(folder + "/scenes/One.json", R"({"objects": [{"name": "Long", "template": "templates/ledge"}]})");
    // Tests both sides of the limit: 2000 listed components pass and one more is refused, with the
    // message naming the template rather than the scene that uses it.
    ledge(2000);
    EXPECT_EQ(RunProgram("check --content " + folder).exitCode, 0);
    ledge(2001);
    const ProgramRun crowded = RunProgram("check --content " + folder);
    EXPECT_EQ(crowded.exitCode, 2);
    EXPECT_THAT(crowded.log, HasSubstr("templates/ledge.json: the object \"Ledge\" has 2001 components"));
}

}  // namespace
}  // namespace Platform
