/*
 * Runs the real program on content with planted mistakes and checks its exit code and log. Set-up
 * builds a content folder in which the scenes are copies, the settings are left to the test and
 * the rest are links to the shipped files. A test then adds scenes, lists them in the settings,
 * runs `check`, `bake` or the game on that folder and searches the output. One table of mistakes
 * feeds two tests: the first puts all its scenes into a single `check`, the second bakes two of
 * them one at a time and makes sure that no game is left.
 */
#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "support/scene_test.h"

namespace {

namespace fs = std::filesystem;
using Platform::Files::Write;

/// A scene of the game that loads, but that `check` and the bake must refuse or warn of.
struct Mistake {
    // The name of the scene's file and the label of a failed expectation. Further rows of the same
    // name check more messages of one scene. The row with the objects has to come first, as the
    // bake test takes the first match.
    std::string_view scene;
    // The inside of the scene's "objects" list. Empty where another row or the test itself
    // provides the content; if two rows of one scene had objects, the later would overwrite the
    // file of the earlier.
    std::string_view objects;
    // A part of the log, not a whole line. Where a message must stop, as in "Guesses", the text
    // ends with a line break, so an added suggestion fails it. Counts follow from the objects: a
    // 10 by 5 grid at cellSize 0.0071 has 1409 columns and 705 rows, both rounded up, so 993345
    // cells. The two grids at 0.02 count 501 by 251, or 125751, each: below 200000 alone, but
    // 251502 together.
    std::string_view expected;
};

// clang-format off
constexpr Mistake mistakes[] = {
    {"Layer", R"({"name": "Sign", "components": [{"type": "SpriteRenderer", "sortingLayer": "Terain"}]})",
     R"(scenes/Layer.json: Sign: there is no sorting layer "Terain"; did you mean "Terrain"?)"},
    {"Typos", R"({"name": "Box", "positon": [1, 2]}, {"name": "Crate", "components": [{"type": "BoxCollider", "size": "big"}]},
                 {"name": "Plate", "components": [{"type": "TriggerArea", "onEnter": []}]})",
     R"(scenes/Typos.json: Box: an object has no member "positon"; did you mean "position"?)"},
    {"Typos", "", "scenes/Typos.json: Crate:BoxCollider.size:"},
    // Of suggestions as far off, the one that starts the same.
    {"Typos", "", R"(Plate:TriggerArea: TriggerArea has no member "onEnter"; did you mean "OnEnterEvent"?)"},
    {"Short", R"({"name": "Ground", "template": "templates/terrain/meadow_hill",
                  "overrides": {"BezierSpline": {"spline": [[0, 0], [4, 0]]}}})",
     "scenes/Short.json: Ground: a spline of 2 points gets no terrain"},
    {"Crossed", R"({"name": "Isle", "template": "templates/terrain/meadow_island",
                    "overrides": {"BezierSpline": {"spline": [[0, 0], [6, 6], [6, 0], [0, 6]]}}})",
     "scenes/Crossed.json: Isle: the spline crosses itself"},
    {"Far", R"({"name": "Ground", "template": "templates/terrain/meadow_hill",
                "overrides": {"BezierSpline": {"spline": [[0, -12], [0, 0], [1e9, 0], [30, -12]]}}})",
     "scenes/Far.json: Ground: a spline's points and handles must lie within 10000 units"},
    {"Long", R"({"name": "Ground", "template": "templates/terrain/meadow_hill", "overrides": {"BezierSpline": {"spline":
                 [[-9000, -12], [-9000, 0], [9000, 0], [-9000, 1], [9000, 2], [9000, -12]]}}})",
     "scenes/Long.json: Ground: the splines run more than 40000 units"},
    {"Tiles", R"({"name": "Tiles", "components": [{"type": "Tilemap", "rows": ["#..==", "###"]},
                  {"type": "TilemapRenderer", "legend": {"#": "art/props:stone_block"}}]})",
     "scenes/Tiles.json: Tiles: Tilemap.rows[1] has 3 tiles, but the first row 5"},
    {"Tiles", "", R"(scenes/Tiles.json: Tiles: TilemapRenderer.legend has no picture for the tile "=")"},
    {"Route", R"({"name": "Lift", "template": "templates/moving_platform", "overrides": {"#route": {"point": [[3, 1]]}}})",
     "scenes/Route.json: Lift: TargetPoints.point holds 1, but a route needs two points or more"},
    // Counts and spacings that a bake or a load would turn into memory without bound.
    {"Sizes", R"({"name": "Rope", "template": "templates/objects/rope", "overrides": {"Interactables.Rope": {"segments": 1000000000}}},
                 {"name": "Grass", "template": "templates/objects/grass", "overrides": {"Interactables.Foliage": {"spacing": 1e-7}}},
                 {"name": "Grid", "components": [{"type": "PathfindingBasic", "cellSize": 0.001}]},
                 {"name": "Cave", "template": "templates/terrain/cave_cavern", "overrides": {"Terrain2D": {"useGridMesh": true, "gridSize": 0.5}, "Terrain2DArchitecture": {"exteriorMargin": 9000}}})",
     "scenes/Sizes.json: Rope: Rope.segments come to 1000000000, more than the 1000"},
    {"Sizes", "", "scenes/Sizes.json: Grass: the blades at Foliage.spacing 1e-07 along its endOffset come to 120000000"},
    {"Sizes", "", "scenes/Sizes.json: Grid: the cells of PathfindingBasic.bounds at cellSize 0.001 come to 50000000"},
    {"Sizes", "", "scenes/Sizes.json: Cave: the points of the fill's grid at Terrain2D.gridSize 0.5 come to 1298088697"},
    // A grid whose cells could not all load, and two grids that could each but not together.
    {"Grid", R"({"name": "Grid", "components": [{"type": "PathfindingBasic", "cellSize": 0.0071, "bounds": {"size": [10, 5]}}]})",
     "scenes/Grid.json: Grid: the cells of PathfindingBasic.bounds at cellSize 0.0071 come to 993345, more than the 200000"},
    {"Grids", R"({"name": "First", "components": [{"type": "PathfindingBasic", "cellSize": 0.02, "bounds": {"size": [10, 5]}}]},
                 {"name": "Second", "components": [{"type": "PathfindingBasic", "cellSize": 0.02, "bounds": {"size": [10, 5]}}]})",
     "scenes/Grids.json: Second: with the grids before it, the cells of PathfindingBasic.bounds at cellSize 0.02 come to 251502"},
    // Small objects that only the baked scene shows to be too many together, named by what they have in common.
    {"Ropes", R"({"name": "Rope", "template": "templates/objects/rope", "overrides": {"Interactables.Rope": {"segments": 1000}}})",
     "scenes/Ropes.json: Rope: the baked scene comes to more than the 16777216 bytes that the game loads; of its objects the"},
    // A text far longer than any level needs, which the game would lay out again each frame.
    {"Words", R"({"name": "Sign", "template": "templates/game/sign", "overrides": {"#words": {"text": "__LONG__"}}})",
     R"x(scenes/Words.json: the text "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww... (16385 letters)" holds 16385 bytes, more than the 16384)x"},
    // Counts that build nothing, where a bridge's, a zip line's or a pool's would still build one piece.
    {"Nothing", R"({"name": "Rope", "template": "templates/objects/rope", "overrides": {"Interactables.Rope": {"segments": 0}}},
                   {"name": "Bare", "template": "templates/objects/grass", "overrides": {"Interactables.Foliage": {"spacing": 0}}},
                   {"name": "Back", "template": "templates/objects/grass", "overrides": {"Interactables.Foliage": {"spacing": -0.1}}})",
     "scenes/Nothing.json: Rope: Rope.segments is 0; a rope needs one or more"},
    {"Nothing", "", "scenes/Nothing.json: Bare: Foliage.spacing is 0, at which no blade is planted"},
    {"Nothing", "", "scenes/Nothing.json: Back: Foliage.spacing is -0.1, at which no blade is planted"},
    {"Twice", R"({"name": "Walker", "template": "templates/enemies/walker", "components": [{"type": "AIFSM", "root": {}}]})",
     "scenes/Twice.json: Walker: a second AIFSM is added to the template's own"},
    {"Stars", R"({"name": "Hero", "template": "templates/game/hero"}, {"name": "A", "template": "templates/game/star"}, {"name": "B", "template": "templates/game/star"},
                 {"name": "C", "template": "templates/game/star"}, {"name": "D", "template": "templates/game/star"})",
     "scenes/Stars.json: D: a level holds 3 stars, and this is one more"},
    // What the player takes and reaches is kept as in the other levels.
    {"Kept", R"({"name": "Level", "template": "templates/game/level"}, {"name": "Hero", "template": "templates/game/hero"},
                {"name": "UI", "template": "templates/game/ui"}, {"name": "Bare star", "template": "templates/star"}, {"name": "Coin", "template": "templates/coin"},
                {"name": "Kept coin", "template": "templates/game/kept_coin", "overrides": {"WorldBool": {"variableName": "Kept_coin"}}},
                {"name": "Twin coin", "template": "templates/game/kept_coin", "overrides": {"WorldBool": {"variableName": "Kept_coin"}}},
                {"name": "Flag", "template": "templates/checkpoint", "overrides": {"CheckPoint": {"checkPointName": "Kept_checkpoint"}}},
                {"name": "Game flag", "template": "templates/game/checkpoint", "overrides": {"CheckPoint": {"checkPointName": "Kept_checkpoint"}}})",
     "scenes/Kept.json: Bare star: a star whose Item.onFound does not call PlayerExtensions.OnCollectStar counts for nothing"},
    {"Kept", "", "scenes/Kept.json: Coin: in a scene without an exit this comes back on every visit"},
    {"Kept", "", "scenes/Kept.json: Flag: a finished level would start again at this flag"},
    {"Kept", "", R"(scenes/Kept.json: Twin coin: is kept under the record "Kept_coin" of Kept coin)"},
    // What is drawn as something to use must be one.
    {"Drawn", R"({"name": "Ladder", "components": [{"type": "SpriteRenderer", "sprite": "art/ladder"}]},
                 {"name": "Real ladder", "template": "templates/objects/ladder"},
                 {"name": "Gate", "components": [{"type": "SpriteRenderer", "sprite": "art/props:gate"}]},
                 {"name": "Post", "template": "templates/range/sign"},
                 {"name": "Sign", "template": "templates/range/sign", "overrides": {"Board/Text:TextLabel": {"text": "Hello"}}})",
     "warning: scenes/Drawn.json: Ladder: drawn as a ladder, but without an Interactables.Ladder the hero cannot climb it"},
    {"Drawn", "", "error: scenes/Drawn.json: Gate: drawn as a door, but it leads nowhere"},
    {"Drawn", "", "error: scenes/Drawn.json: Post: a sign without words tells the player nothing"},
    {"Gift", R"({"name": "Heart", "template": "templates/pick_up"})",
     "scenes/Gift.json: Heart: an Item without an itemSO does nothing when it is found"},
    {"Flag", R"({"name": "Flag", "template": "templates/checkpoint"},
                 {"name": "Later", "template": "templates/checkpoint", "overrides": {"CheckPoint": {"checkPointName": "Flag"}}})",
     R"(scenes/Flag.json: Flag: give CheckPoint.checkPointName the level's own name, such as "Flag_checkpoint")"},
    // The level's completion is saved under its name, which a completed level's checkpoints delete.
    {"Flag", "", R"(scenes/Flag.json: Later: CheckPoint.checkPointName "Flag" is the record of that level's completion)"},
    // A template that is not there stops neither the rest of the file nor what refers to the object by name.
    {"Absent", R"({"name": "Walker", "template": "templates/enemies/walkr"}, {"name": "Box", "positon": [1, 2]},
                  {"name": "Camera", "template": "templates/game/camera", "overrides": {"Vantrel2DCamera": {"targetTransform": "Walker"}}})",
     R"(scenes/Absent.json: Walker: there is no file "templates/enemies/walkr")"},
    {"Absent", "", R"(scenes/Absent.json: Box: an object has no member "positon")"},
    // These two are the shipped map and first level, with one word changed.
    {"Level_1", "", R"(scenes/Level_1.json: Exit: the exit's WorldBool.variableName "Levl_1" names no scene; did you mean "Level_1"?)"},
    {"Overworld-Map", "", R"(scenes/Overworld-Map.json: Map/Level_2: OverworldNode.sceneName "Level_9" names no scene)"},
    {"Escape", R"({"name": "Flag", "components": [{"type": "WorldBool", "variableName": "../../escape"}]})",
     R"(scenes/Escape.json: Flag: variableName "../../escape" names a saved record, and must stay inside)"},
    {"Pointer", R"({"name": "Pointer", "template": "kits/pointer"})",
     "kits/pointer.json (in scenes/Pointer.json): Pointer:SpriteRenderer.sprite:"},
    {"Pointer", "", "kits/pointer.json: Pointer:SpriteRenderer.sprite:"},
    {"Broken", R"({"name": "Board", "components": [{"type": "SpriteRenderer", "sprite": "kits/broken"}]})",
     R"(scenes/Broken.json: Board:SpriteRenderer.sprite: uses "kits/broken", which cannot be read)"},
    {"Broken", "", "kits/broken.png: "},
    {"Broken", "", "kits/silent.ogg: "},
    // A new level that takes another's records would start that level at its flag, or mark it completed.
    {"Borrowed", R"({"name": "Level", "template": "templates/game/level"}, {"name": "Hero", "template": "templates/game/hero"},
                    {"name": "UI", "template": "templates/game/ui"}, {"name": "Flag", "template": "templates/game/checkpoint", "overrides": {"CheckPoint": {"checkPointName": "Level_1_checkpoint"}}},
                    {"name": "Exit", "template": "templates/game/exit", "overrides": {"WorldBool": {"variableName": "Level_1"}}})",
     R"(scenes/Borrowed.json: Flag: CheckPoint.checkPointName "Level_1_checkpoint" is the checkpoint of the scene "Level_1")"},
    {"Borrowed", "", R"(scenes/Borrowed.json: Exit: the exit's WorldBool.variableName "Level_1" is another scene's)"},
    {"Overworld-Map", "", R"(scenes/Overworld-Map.json: Map/Level_3/Lock: the lock's WorldBool.variableName "Level_3" is the node's own scene)"},
    {"Doors", R"({"name": "Portal", "template": "templates/objects/portal", "overrides": {"Interactables.Teleport": {"destination": "Portal"}}},
                 {"name": "Back door", "template": "templates/coin"}, {"name": "Back door", "template": "templates/objects/door"},
                 {"name": "Front door", "template": "templates/objects/door", "overrides": {"Interactables.TeleportBonus": {"destination": "Back door"}}})",
     "scenes/Doors.json: Portal: Teleport.destination is its own object"},
    {"Doors", "", R"(scenes/Doors.json: Front door:TeleportBonus.destination: "Back door" is the path of more than one object)"},
    {"Pools", R"({"name": "Pool", "template": "templates/objects/pool", "position": [0, -3], "overrides": {"Interactables.Water": {"size": [6, -2]}}})",
     "scenes/Pools.json: Pool: Interactables.Water.size [6, -2] is negative"},
    {"Outlines", R"({"name": "Backwards", "template": "templates/terrain/meadow_island", "overrides": {"BezierSpline": {"spline": [[0, 0], [6, 0], [6, 6], [0, 6]]}}},
                    {"name": "Repeated", "template": "templates/terrain/meadow_island", "overrides": {"BezierSpline": {"spline": [[20, 0], [20, 6], [26, 6], [26, 0], [20, 0]]}}})",
     "scenes/Outlines.json: Backwards: the closed spline runs counter-clockwise"},
    {"Outlines", "", "scenes/Outlines.json: Repeated: the closed spline repeats its first point"},
    // A guess as far off as these would mislead: the message ends at the name.
    {"Guesses", R"({"name": "Level", "template": "templates/game/level"},
                {"name": "Pool", "template": "templates/objects/pool", "overrides": {"Interactables.Lava": {}}},
                {"name": "Plate", "components": [{"type": "TriggerArea", "OnEnterEvent": [{"target": "assets/thunder", "call": "PlayAudio", "with": "land"}]}]})",
     "has no Interactables.Lava\n"},
    {"Guesses", "", "there is no object or file \"assets/thunder\"\n"},
    // A close one is named, whether a type, a type in a path or a file.
    {"Close", R"({"name": "Hero", "components": [{"type": "ThePlayer.Swimm"}]},
                 {"name": "Pool", "template": "templates/objects/pool", "overrides": {"Interactables.Watr": {}}},
                 {"name": "Plate", "components": [{"type": "TriggerArea", "OnEnterEvent": [{"target": "kits/pionter", "call": "SetActive", "with": true}]}]})",
     R"(scenes/Close.json: Hero: unknown Component type "ThePlayer.Swimm"; did you mean "ThePlayer.Swim"?)"},
    {"Close", "", R"(scenes/Close.json: Pool.overrides: "Pool" has no Interactables.Watr; did you mean "Interactables.Water"?)"},
    {"Close", "", R"(there is no object or file "kits/pionter"; did you mean "kits/pointer"?)"},
    // Of a group whose child fails, the other children are still there to be found.
    {"Grouped", R"({"name": "Front", "children": [{"name": "Pool", "template": "templates/objects/pol"},
                                                  {"name": "Deep", "template": "templates/objects/pool", "overrides": {"Interactables.Watr": {}}},
                                                  {"name": "Door A", "template": "templates/objects/door", "overrides": {"Interactables.TeleportBonus": {"destination": "Back/Door B"}}}]},
                   {"name": "Back", "children": [{"name": "Door B", "template": "templates/objects/door", "overrides": {"Interactables.TeleportBonus": {"destination": "Front/Door A"}}}]})",
     R"(scenes/Grouped.json: Front: Pool: there is no file "templates/objects/pol")"},
    {"Grouped", "", R"(scenes/Grouped.json: Front/Deep.overrides: "Front/Deep" has no Interactables.Watr)"},
    {"Unused", "", "kits/unused.json: Unused:BoxCollider.size:"},
    // Said once, of the sheet, however many use it.
    {"Sheets", R"({"name": "Sign", "components": [{"type": "SpriteRenderer", "sprite": "kits/far:cut"}]},
                  {"name": "Post", "components": [{"type": "SpriteRenderer", "sprite": "kits/far:cut"}]})",
     R"(error: kits/far.json: the sprite "cut" has the rect [99999, 99999, 180, 192], which does not lie within)"},
    {"Sheets", "", R"(kits/negative.json: the sprite "cut" has the rect [-1, 0, 8, 8])"},
    {"Sheets", "", R"(kits/empty.json: the sprite "cut" has the rect [0, 0, 0, 8])"},
    {"Sheets", "", R"(kits/over.json: the sprite "cut" has the rect [1, 0, 1e+38, 3.4e+38])"},
    {"Huge", "", "kits/huge.json: the file holds 16777300 bytes, more than the 16777216"},
    {"Unused", "", R"(settings.json: scenes: there is no scene "scenes/Missing")"},
    {"Unused", "", "scenes/Unlisted.json: settings.json lists no such scene"},
};
// clang-format on

/// The game's content, with the settings and scenes of a test's own beside links to the rest.
class CheckTest : public SceneTest {
protected:
    // Needs an empty scratch folder, as a link or scene that is there already makes these calls
    // throw. The settings are still absent afterwards, so a test has to call ListScenes() before
    // it runs the program on this folder.
    void SetUp() override {
        fs::create_directories(content);
        for (const auto& entry : fs::directory_iterator("content")) {
            const std::string name = entry.path().filename();
            // The tests change these two, so they must not be links, through which a write would
            // reach the shipped files. A write below any other linked folder would reach them too:
            // a test's own files need a folder that the shipped content does not have.
            if (name != "scenes" && name != "settings.json") {
                // The target has to be absolute, since a relative one would be looked up from the
                // folder that holds the link.
                fs::create_directory_symlink(fs::absolute(entry.path()), content / name);
            }
        }
        // A real copy, as Replace() alters shipped scenes and AddScene() puts new ones beside
        // them.
        fs::copy("content/scenes", content / "scenes", fs::copy_options::recursive);
    }

    /// The settings of the game, which also list `scenes`.
    void ListScenes(const std::vector<std::string>& scenes) const {
        // Starts from the shipped file at each call, so a second call replaces the list of the
        // first and does not add to it.
        std::string settings = Platform::Files::Read("content/settings.json");
        std::string listed;
        // The comma after the last name needs a shipped scene to follow it in the list.
        for (const std::string& scene : scenes) listed += fmt::format("\"{}\", ", scene);
        // The search for the bracket begins at "scenes", so a list earlier in the file is passed
        // over. The new names go in front of the shipped ones, which stay listed and are checked
        // as well.
        settings.insert(settings.find('[', settings.find("\"scenes\"")) + 1, listed);
        Write(content / "settings.json", settings);
    }

    // Writes the file but does not list it. `objects` goes between the brackets as it is, so
    // several objects need commas between them, and an empty text gives a scene without objects.
    void AddScene(std::string_view name, std::string_view objects) const {
        Write(content / "scenes" / fmt::format("{}.json", name), fmt::format(R"({{"objects": [{}]}})", objects));
    }

    // Changes the first match alone, so `from` has to be long enough to meet the right place.
    void Replace(const std::string& file, std::string_view from, std::string_view to) const {
        std::string text = Platform::Files::Read(content / file);
        const std::size_t at = text.find(from);
        // Without a match, replace() would throw. The assertion leaves this function but not the
        // test, which goes on with the file unchanged.
        ASSERT_NE(at, std::string::npos) << file;
        Write(content / file, text.replace(at, from.size(), to));
    }

    // Joins the copies with commas for use inside a JSON list. The first copy is there before the
    // loop, so a count of 1 or less gives one copy, never none.
    static std::string Repeated(std::string_view object, int times) {
        std::string objects(object);
        for (int i = 1; i < times; ++i) objects += fmt::format(", {}", object);
        return objects;
    }

    // Relies on `scratchFolder` of the base class, which is initialised before this member.
    const fs::path content = scratchFolder / "content";
};

// All mistakes go through one run of `check`, so each has to be reported in spite of the others:
// an error that ended the run early would hide the rest.
TEST_F(CheckTest, MistakesThatLoadAreReportedWithTheFileAndTheObject) {
    // Listed here but never written, for the message about a missing scene.
    std::vector<std::string> scenes{"scenes/Missing"};
    for (const Mistake& mistake : mistakes) {
        if (mistake.objects.empty()) continue;
        std::string objects(mistake.objects);
        // One rope of 1000 segments is exactly at its limit and passes. A hundred of them come to
        // 100000 segments, too many for one baked scene.
        if (mistake.scene == "Ropes") objects = Repeated(objects, 100);
        // The table holds a mark of eight characters in place of the long text, hence the 8 below.
        // The limit plus one gives 16385 letters, the number in the expected message.
        if (const std::size_t at = objects.find("__LONG__"); at != std::string::npos) {
            objects.replace(at, 8, std::string(Platform::Assets::mostTextBytes + 1, 'w'));
        }
        AddScene(mistake.scene, objects);
        scenes.push_back(fmt::format("scenes/{}", mistake.scene));
    }
    ListScenes(scenes);
    // Left out of the list on purpose: a file that the settings do not name is itself one of the
    // expected mistakes.
    AddScene("Unlisted", "");
    // The sprite's name has two letters swapped. The scene "Pointer" uses this template, so the
    // table expects the mistake twice: once by way of that scene and once for the file itself.
    Write(content / "kits/pointer.json", R"({"name": "Pointer", "components": [
        {"type": "SpriteRenderer", "sprite": "art/props:sgin"}]})");
    // No scene uses this template, so its mistake is found only if `check` also reads the files
    // that nothing refers to.
    Write(content / "kits/unused.json",
          R"({"name": "Unused", "components": [{"type": "BoxCollider", "size": "big"}]})");
    // A picture's header without its pixels, and a sound that is only a name.
    const std::string png = Platform::Files::Read("content/art/props.png");
    // A PNG begins with a signature of 8 bytes and an IHDR chunk of 25: 4 for the length, 4 for
    // the type, 13 of data and 4 of checksum. In these 33 bytes the size of the picture can be
    // read, but there are no pixels to decode.
    Write(content / "kits/broken.png", png.substr(0, 33));
    // "OggS" is the mark that opens an Ogg page; nothing follows it here.
    Write(content / "kits/silent.ogg", "OggS");
    // Four ways for a cut to miss its sheet: beyond the far edges, before the near one, without
    // width, and with sizes near the largest float, where adding a position of 1 no longer changes
    // the value.
    for (const auto& [sheet, rect] : {std::pair{"far", "99999, 99999, 180, 192"},
                                      {"negative", "-1, 0, 8, 8"},
                                      {"empty", "0, 0, 0, 8"},
                                      {"over", "1, 0, 1e38, 3.4e38"}}) {
        // copy_file() makes no folders, so `kits` has to exist before this line. The picture
        // itself is whole, which leaves the rect as the mistake.
        fs::copy_file("content/art/props.png", content / fmt::format("kits/{}.png", sheet));
        Write(content / fmt::format("kits/{}.json", sheet),
              fmt::format(R"({{"type": "Texture", "sprites": [{{"name": "cut", "rect": [{}]}}]}})", rect));
    }
    // The text around the x's takes 27 bytes, so the file holds 16777273 + 27 = 16777300 bytes, 84
    // more than are allowed.
    Write(content / "kits/huge.json", fmt::format(R"({{"name": "Huge", "tag": "{}"}})", std::string(16777273, 'x')));

    Replace("scenes/Level_1.json", R"("variableName": "Level_1")", R"("variableName": "Levl_1")");
    // Two changes to one file, made one after the other: a node of the map now leads to a scene
    // that does not exist, and the lock of Level_3, which asked for Level_2, asks for Level_3
    // itself and could not be opened by playing up to it.
    Replace("scenes/Overworld-Map.json", R"("sceneName": "Level_2")", R"("sceneName": "Level_9")");
    Replace("scenes/Overworld-Map.json", R"("variableName": "Level_2")", R"("variableName": "Level_3")");

    const ProgramRun run = RunProgram(fmt::format("check --content '{}'", content.string()));
    // 2 is the exit code for refused content, from `check` as from `bake`.
    EXPECT_EQ(run.exitCode, 2);
    // The order of the messages is left open. Rows without objects are looked up too, as they hold
    // the further messages of a scene.
    for (const Mistake& mistake : mistakes) EXPECT_THAT(run.log, HasSubstr(mistake.expected)) << mistake.scene;
    // Messages that must not appear. The first four would repeat a mistake at places that depend
    // on it: a camera that follows the refused Walker, a door whose partner is in a group with a
    // failed child, and the users of a bad sheet. The last four name correct objects that stand
    // beside wrong ones.
    for (const std::string_view followOn : {R"(no object or file "Walker")", R"(no object or file "Front/Door A")",
                                            "sprite: kits/far.json", R"(uses "kits/far")", "Kept.json: Kept coin:",
                                            "Kept.json: Game flag:", "Drawn.json: Real ladder:", "Drawn.json: Sign:"}) {
        EXPECT_THAT(run.log, Not(HasSubstr(followOn)));
    }
}

TEST_F(CheckTest, TheShippedContentPasses) {
    // Runs on the shipped folder itself, not on the test's copy. It is the counterpart to the
    // tests of mistakes: a rule so strict that it refuses correct content fails here, and the log
    // says which one.
    const ProgramRun run = RunProgram("check --content content");
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(CheckTest, ABakeOfMistakesBuildsNothingAndLeavesNoGame) {
    const fs::path out = scratchFolder / "out";
    // One the loading finds, and one that only the baked scene would break.
    for (const char* scene : {"Far", "Ropes"}) {
        // Leaves an output in place, as after an earlier bake. The refused bake has to remove it,
        // or an old game would remain and seem to be the result. Each pass writes it again for
        // that reason.
        Write(out / "settings.json", "{}");
        // Searches by the member `scene` and takes the first row of that name. The result is used
        // without a test for the end, so both names have to be in the table.
        const Mistake& mistake = *std::ranges::find(mistakes, scene, &Mistake::scene);
        ListScenes({fmt::format("scenes/{}", scene)});
        // The comparison goes through a string_view, since two `const char*` would be compared by
        // address. Far shows its mistake with a single object; Ropes needs its hundred copies.
        AddScene(scene, Repeated(mistake.objects, scene == std::string_view("Ropes") ? 100 : 1));
        const ProgramRun run =
            RunProgram(fmt::format("bake --content '{}' --out '{}'", content.string(), out.string()));
        EXPECT_EQ(run.exitCode, 2) << scene;
        EXPECT_THAT(run.log, HasSubstr(mistake.expected)) << scene;
        EXPECT_FALSE(fs::exists(out / "settings.json")) << scene;
        // Checked apart from the settings: no scene may be left behind either, even though the
        // game could not start without its settings.
        EXPECT_FALSE(fs::exists(out / fmt::format("scenes/{}.json", scene))) << scene;
        // The next pass lists a different scene, so this file would still lie in the folder
        // without being listed, which is a mistake of its own.
        fs::remove(content / fmt::format("scenes/{}.json", scene));
    }
}

/// Each stays within every bound of its own files, but is far more once its templates are made or it is baked: it is
/// refused before it is built, quickly and in a few short lines, and one mistake of many objects alike is said once.
TEST_F(CheckTest, WhatWouldBuildTooMuchIsRefusedBeforeItIsBuilt) {
    // Twenty-three templates of one box, each holding two of the next.
    for (int level = 0; level < 23; ++level) {
        // Also made for level 22, where it is not used: that level holds the box and refers to
        // nothing, which ends the chain.
        const std::string next = fmt::format(R"({{"name": "A", "template": "kits/double{}"}})", level + 1);
        // Counted from the last level up, a template comes to 1, 3, 7 objects and so on: itself
        // and twice the next one. Level 0 comes to 2^23 - 1 = 8388607, out of 23 tiny files. With
        // the ground beside it, the scene "Doubled" has 8388608.
        Write(content / fmt::format("kits/double{}.json", level),
              level == 22 ? R"({"name": "Box", "components": [{"type": "BoxCollider"}]})"
                          : fmt::format(R"({{"name": "Pair", "children": [{}, {}]}})", next, next));
    }
    // A component twice the most on one object, half of it in the template.
    const std::string colliders = Repeated(R"({"type": "BoxCollider"})", 1500);
    // The template has 1500 colliders and the object in the scene adds 1500 more. Each half is
    // below the limit of 2000, so the 3000 show only when the two are counted together.
    Write(content / "kits/crowded.json", fmt::format(R"({{"name": "Crowd", "components": [{}]}})", colliders));
    // Objects whose long names alone come to more than a baked scene may hold.
    Write(content / "kits/named.json",
          fmt::format(R"({{"name": "Named", "children": [{{"name": "{}"}}]}})", std::string(1000, 'N')));
    // Each copy makes two objects, the parent and the child with the name of 1000 letters. The
    // names come to 17000000 bytes, more than the 16777216 allowed, while the scene's own file
    // stays below a megabyte, as the long name is in the template.
    const std::string named = Repeated(R"({"name": "Named", "template": "kits/named"})", 17000);
    const std::string ui = R"({"name": "UI", "template": "templates/game/ui"})";
    // A terrain builds itself, so that a scene holding one is baked.
    const std::string ground = R"({"name": "Ground", "template": "templates/terrain/meadow_hill"}, )";
    // Repeated 2000 times under one parent. Three stars are allowed, which leaves the 1997 that
    // the message has to count.
    const std::string star = R"({"name": "Star", "template": "templates/game/star"})";
    // "Named" and "Built" hold the same 17000 copies and differ in the ground alone. With it the
    // scene is baked, and its 17000 * 2 + 1 = 34001 objects are refused; without it, nothing may
    // be said.
    const std::vector<std::pair<std::string, std::string>> scenes{
        {"Doubled", ground + R"({"name": "Pairs", "template": "kits/double0"})"},
        {"Crowded", fmt::format(R"({{"name": "Crowd", "template": "kits/crowded", "components": [{}]}})", colliders)},
        {"Screens", Repeated(ui, 20001)},
        {"Stars",
         fmt::format(R"({{"name": "Hero", "template": "templates/game/hero"}}, {{"name": "Sky", "children": [{}]}})",
                     Repeated(star, 2000))},
        // Nothing here builds itself, so the scene is kept as it is and loads so.
        {"Named", named},
        {"Built", ground + named},
        {"Typed", fmt::format(R"({{"name": "Odd", "components": [{{"type": "{}"}}, {{"type": "{}"}}]}})",
                              std::string(10000, 'Q'), std::string(10000, 'Q'))},
    };
    std::vector<std::string> listed;
    for (const auto& [name, objects] : scenes) {
        AddScene(name, objects);
        listed.push_back("scenes/" + name);
    }
    ListScenes(listed);

    const ProgramRun run = RunProgram(fmt::format("check --content '{}'", content.string()));
    EXPECT_EQ(run.exitCode, 2);
    // The counts have to be those of the objects that would be built, not of the few that the
    // files spell out. Two messages also have to name what takes the most room, so that the cause
    // can be found among thousands of objects.
    for (
        const std::string_view expected : {
            "kits/double0.json: there are too many objects: with their templates they come to 8388607",
            "scenes/Crowded.json: with its templates, an object has 3000 components, more than the 2000",
            R"(scenes/Doubled.json: its 8388608 objects, with their templates, come to)",
            R"(that the game loads; the most is "Pairs")",
            "scenes/Screens.json: there are too many objects: with their templates they come to",
            R"(scenes/Built.json: its 34001 objects, with their templates, come to)",
            R"(that the game loads; the most are of the 17000 named "Named")",
            "scenes/Stars.json: Sky/Star: a level holds 3 stars, and this is one more (1997 times)",
            R"x(unknown Component type "QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ... (10000 letters)")x",
        }) {
        EXPECT_THAT(run.log, HasSubstr(expected));
    }
    // The counterpart to "Built": a check that measured each scene as if it were baked would name
    // this one as well.
    EXPECT_THAT(run.log, Not(HasSubstr("scenes/Named.json")));
    // The bound is 65536 bytes. The message about the stars has 72 letters up to "one more", so
    // 1997 separate lines would take over 140000 bytes and fail here. A few uncut type names of
    // 10000 letters would use up much of it too.
    EXPECT_LT(run.log.size(), 64u << 10);
}

TEST_F(CheckTest, TheGameOnContentNeverBakedSaysSoOnce) {
    // The scene holds a terrain, which builds itself and so belongs in a bake, but the game is
    // started without one.
    ListScenes({"scenes/Plain"});
    AddScene("Plain", R"({"name": "Ground", "template": "templates/terrain/meadow_hill"})");
    // Several frames give the message a chance to come again, which a single frame would not show.
    // `--data` points the game at the scratch folder, away from any real saves.
    const ProgramRun run = RunProgram(fmt::format("--headless --frames 5 --scene Plain --content '{}' --data '{}/data'",
                                                  content.string(), scratchFolder.string()));
    // Content that was never baked is no failure here: the game says so and still runs to its end.
    EXPECT_EQ(run.exitCode, 0) << run.log;
    std::size_t said = 0;
    // Counts the matches by searching on from one character after the last. HasSubstr would not
    // do, as it cannot tell one message from five.
    for (std::size_t at = run.log.find("was never baked"); at != std::string::npos;
         at = run.log.find("was never baked", at + 1)) {
        ++said;
    }
    EXPECT_EQ(said, 1u) << run.log;
}

}  // namespace
