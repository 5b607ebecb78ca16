/*
 * Looks through a content file for pieces that would not work in the game, and reports each on the
 * object that holds it, as an error or a warning. AddGameChecks registers the checks, which share
 * no state: each takes the file and gathers the components it needs with All. Many pass over
 * templates, whose points and names may be filled in where they are placed. Names of records are
 * held against the list of SceneLoader, because a listed scene's name doubles as the record of its
 * completion.
 */
#include "app/check/game_checks.h"

#include "app/check/size_checks.h"

#include "ai/blackboard/target_lists.h"
#include "combat/ladders/ladder.h"
#include "combat/teleports/teleport_base.h"
#include "combat/water/water.h"
#include "core/events/world_event.h"
#include "platform/base/spelling.h"
#include "platform/content/bake.h"
#include "platform/content/scene_loader.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tiles/tilemap.h"
#include "platform/tiles/tilemap_renderer.h"
#include "shell/level/level_controller.h"
#include "shell/level/player_extensions.h"
#include "shell/ui/input_prompt.h"
#include "terrain/generation/terrain/terrain_2d.h"
#include "terrain/generation/water/spline_water_2d.h"
#include "terrain/spline/curve/bezier_spline.h"
#include "world/items/item.h"
#include "world/items/item_so.h"
#include "world/level/check_point.h"
#include "world/overworld/overworld_node.h"
#include "world/variables/world_bool.h"

namespace App {
namespace {

using namespace Platform;
using namespace Corvane::TaldorEngine;
using Zephrin2d::BezierSpline;

/// Beyond this a float is coarser than the mover's skin, and a bake's meshes grow without need.
constexpr float farthestSplineCoordinate = 10'000;
/// What a scene's splines may run in all, measured along their handles. The terrain and decorations that a bake
/// builds grow with it: 40,000 units bake in a few seconds.
constexpr float longestSplines = 40'000;
/// Beyond this many steps a spline is not searched for crossings.
constexpr std::size_t mostStepsSearched = 20'000;
constexpr int starsInALevel = 3;

// Walks down from each root of the file, inactive objects included, and takes whatever As accepts
// as a T. The pointers are borrowed from the file's objects, so they serve only while those live.
template <class T>
std::vector<T*> All(const CheckedFile& file) {
    std::vector<T*> found;
    for (Transform* root : file.roots) {
        root->Owner().VisitTree(Inactive::Include, [&](SceneObject& object) {
            for (Component* component : object.Components()) {
                if (auto* each = As<T>(component)) found.push_back(each);
            }
            return true;
        });
    }
    return found;
}

bool IsListedScene(const std::string& name) { return SceneLoader::IndexOf(name) >= 0; }

// Callers paste the result directly after "names no scene", with no space or punctuation of their
// own between the two.
std::string SceneSuggestion(std::string_view name) {
    std::vector<std::string> names;
    for (int index = 0; index < SceneLoader::Count(); ++index) names.push_back(SceneLoader::NameAt(index));
    return DidYouMean(name, names);
}

void CheckTilemaps(const CheckedFile& file) {
    for (const Tilemap* tilemap : All<Tilemap>(file)) {
        const std::vector<std::string>& rows = tilemap->Rows();
        const SceneObject& object = tilemap->Owner();
        // Starting at row 1 leaves rows[0] unread in a map without rows. Row 0 sets the width, so
        // if it is the odd one out, the error names row 1.
        for (std::size_t row = 1; row < rows.size(); ++row) {
            if (rows[row].size() == rows[0].size()) continue;
            file.Error(object, fmt::format("Tilemap.rows[{}] has {} tiles, but the first row {}", row, rows[row].size(),
                                           rows[0].size()));
            // One wrong row is enough for each map: a wrong first row would otherwise bring an
            // error for every row below.
            break;
        }
        const auto* renderer = object.Find<TilemapRenderer>();
        if (!renderer) continue;
        // A set, so that a tile used a hundred times is reported once, and the errors come in a
        // fixed order.
        std::set<char> missing;
        for (const std::string& row : rows) {
            for (const char tile : row) {
                // A space and a dot need no entry in the legend.
                if (tile != ' ' && tile != '.' && !renderer->legend.contains(std::string(1, tile)))
                    missing.insert(tile);
            }
        }
        for (const char tile : missing) {
            file.Error(object, fmt::format("TilemapRenderer.legend has no picture for the tile \"{}\"", tile));
        }
    }
}

void CheckRoutes(const CheckedFile& file) {
    using AI::BlackboardData::TargetFindType;
    using AI::BlackboardData::TargetPoints;
    // A template's route gets its points in the scene.
    if (!file.isScene) return;
    for (const TargetPoints* route : All<TargetPoints>(file)) {
        // Other ways of finding a target may do with a single point or none, so they pass.
        if (route->findType != TargetFindType::FollowSequence || route->ListCount() >= 2) continue;
        file.Error(route->Owner(), fmt::format("TargetPoints.point holds {}, but a route needs two points or more",
                                               route->ListCount()));
    }
}

/// The length of a segment's handles, which its curve never exceeds.
float HandleLength(const Zephrin2d::Bezier& segment) {
    // For a start of (0, 0), handles at (3, 0) and (3, 4) and an end of (6, 4) this gives 3 + 4 +
    // 3 = 10.
    return (segment.StartHandle() - segment.start).Length() + (segment.EndHandle() - segment.StartHandle()).Length() +
           (segment.end - segment.EndHandle()).Length();
}

// Tests x and y, and leaves z out. The comparison is written as a negated "within", because NaN
// fails every comparison: it would slip through a plain "greater than", but counts as far here.
bool IsFar(const Vector3& point) {
    return !(std::abs(point.x) <= farthestSplineCoordinate && std::abs(point.y) <= farthestSplineCoordinate);
}

/// Whether segments ab and cd cross at a point inside both.
bool Cross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Positive if the point lies to the left of the line as seen along it, negative to the right,
    // and 0 on it.
    const auto side = [](Vector2 from, Vector2 to, Vector2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    // The segments cross if each has the ends of the other on opposite sides. For (0, 0) to (2, 2)
    // and (0, 2) to (2, 0) the four values are 4, -4, -4 and 4, so they do. An end that lies on
    // the other line gives 0 and does not count.
    const float c1 = side(a, b, c), c2 = side(a, b, d), a1 = side(c, d, a), a2 = side(c, d, b);
    return ((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((a1 > 0 && a2 < 0) || (a1 < 0 && a2 > 0));
}

bool CrossesItself(const BezierSpline& spline) {
    const std::vector<Vector3>& steps = spline.GetAllStepPoints();
    // Three steps make at most a triangle, which cannot cross itself. The upper limit is there
    // because each segment is compared with all later ones, so the work grows with the square of
    // the count. A spline beyond it is reported as not crossing.
    if (steps.size() < 4 || steps.size() > mostStepsSearched) return false;
    std::vector<Vector2> line;
    for (const Vector3& step : steps) line.push_back(step.XY());
    // Adds the closing segment, which the steps of a loop are searched with too. It meets the
    // first segment at their shared point, and Cross does not count a shared end.
    if (spline.Loop()) line.push_back(line.front());
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Starts two further on, since neighbouring segments share a point and have no other to
        // cross at.
        for (std::size_t j = i + 2; j + 1 < line.size(); ++j) {
            if (Cross(line[i], line[i + 1], line[j], line[j + 1])) return true;
        }
    }
    return false;
}

/// A terrain or water spline of too few points builds nothing, and one far out or endless builds without end.
void CheckSplines(const CheckedFile& file) {
    // Summed over all splines of the file, not for each one: two of 25,000 units pass the limit
    // together, and the error falls on the second.
    float length = 0;
    for (BezierSpline* spline : All<BezierSpline>(file)) {
        const SceneObject& object = spline->Owner();
        bool isFar = false;
        // Looks at the points both as stored and as transformed, so neither a far point nor an
        // object's own placing can carry the spline out of bounds unnoticed.
        for (int index = 0; index < spline->PointCount(); ++index) {
            isFar |= IsFar(spline->GetPosition(index)) || IsFar(spline->GetPositionTransformed(index));
            isFar |= IsFar(spline->GetLeftTangent(index)) || IsFar(spline->GetRightTangent(index));
        }
        if (isFar) {
            file.Error(object, fmt::format("a spline's points and handles must lie within {} units of the origin",
                                           farthestSplineCoordinate));
            // Leaves before the length is added and before the refresh, so a far or NaN coordinate
            // reaches neither. A NaN in the sum would make the comparison with the limit false for
            // all the splines after it.
            continue;
        }
        // Added before the scene and terrain tests below, so splines in templates and those of
        // other components count as well.
        for (int index = 0; index < spline->SegmentCount(); ++index) length += HandleLength(spline->GetSegment(index));
        if (length > longestSplines) {
            file.Error(object, fmt::format("the splines run more than {} units in all, which no level needs and no "
                                           "bake should build",
                                           longestSplines));
            // Returns where the other cases continue, because the sum never shrinks and each later
            // spline would bring the same error.
            return;
        }
        // A template's spline gets its points in the scene. Water needs only a surface, from left to right.
        const bool isWater = object.Find<Zephrin2d::SplineWater2D>() != nullptr;
        if (!file.isScene || (!isWater && !object.Find<Zephrin2d::Terrain2D>())) continue;
        // Two points are enough for water and too few for terrain. An object with both components
        // is judged as water.
        if (spline->PointCount() < (isWater ? 2 : 3)) {
            file.Warning(object,
                         fmt::format("a spline of {} points gets no {}: give it {} or more", spline->PointCount(),
                                     isWater ? "water" : "terrain", isWater ? "two" : "three"));
            continue;
        }
        // Comes ahead of CrossesItself, which reads the spline's step points, and after the tests
        // above, so a spline that is far out or too short is not refreshed here.
        spline->RefreshIfMissingData();
        if (CrossesItself(*spline)) file.Warning(object, "the spline crosses itself, so it gets no fill");
    }
}

/// What the scenes of the game promise their player: items that give something, three stars, a checkpoint's own
/// record, exits and nodes that lead to scenes.
void CheckLevelPieces(const CheckedFile& file) {
    // The names and items of a template may still be changed in the scene that places it.
    if (!file.isScene) return;
    int stars = 0;
    for (const Item* item : All<Item>(file)) {
        if (!item->itemSO) {
            file.Error(item->Owner(),
                       "an Item without an itemSO does nothing when it is found: give Item.itemSO one "
                       "of assets/items/");
            continue;
        }
        // The count goes up only for stars, as the label is compared first. The third star leaves
        // it at 3 and passes; the fourth makes it 4 and is reported, as is each one after it.
        if (item->itemSO->Label() != "assets/items/star" || ++stars <= starsInALevel) continue;
        file.Error(item->Owner(), fmt::format("a level holds {} stars, and this is one more", starsInALevel));
    }
    // A checkpoint's name is a saved record, which a completed level deletes: the level's own flag must not be it.
    const std::string defaultName = CheckPoint().checkPointName;
    // For a path of "levels/cave" this gives "cave_checkpoint". Without a slash rfind gives npos,
    // which wraps to 0 when 1 is added, so the whole path is taken.
    const std::string ownName = fmt::format("{}_checkpoint", file.path.substr(file.path.rfind('/') + 1));
    for (const CheckPoint* checkPoint : All<CheckPoint>(file)) {
        const std::string& name = checkPoint->checkPointName;
        // The default name is asked about first, so a checkpoint gets one error at most from this
        // loop.
        if (name == defaultName) {
            file.Error(checkPoint->Owner(), fmt::format("give CheckPoint.checkPointName the level's own name, such as "
                                                        "\"{}\", not \"{}\"",
                                                        ownName, defaultName));
        } else if (IsListedScene(name)) {
            file.Error(checkPoint->Owner(),
                       fmt::format("CheckPoint.checkPointName \"{}\" is the record of that level's completion, which "
                                   "the checkpoint deletes as this level is completed; name it \"{}\"",
                                   name, ownName));
        }
    }
    for (const TovaleeAdventure::LevelController* exit : All<TovaleeAdventure::LevelController>(file)) {
        const auto* flag = exit->Owner().Find<WorldBool>();
        // An exit without a WorldBool is not reported here. If there is one, its variableName has
        // to be a listed scene, since that is the record of completion.
        if (!flag || IsListedScene(flag->variableName)) continue;
        file.Error(exit->Owner(), fmt::format("the exit's WorldBool.variableName \"{}\" names no scene{}",
                                              flag->variableName, SceneSuggestion(flag->variableName)));
    }
    for (const OverworldNode* node : All<OverworldNode>(file)) {
        if (node->type != OverworldNodeType::Level) continue;
        // Goes on to the lock after an error, so a node with two wrong names shows both at once.
        if (!IsListedScene(node->sceneName)) {
            file.Error(node->Owner(), fmt::format("OverworldNode.sceneName \"{}\" names no scene{}", node->sceneName,
                                                  SceneSuggestion(node->sceneName)));
        }
        const Transform* lock = node->Owner().GetTransform().FindChild("Lock");
        const auto* flag = lock ? lock->Owner().Find<WorldBool>() : nullptr;
        // The first node's lock is left at the default, since no level comes before it.
        if (flag && flag->variableName != WorldBool().variableName && !IsListedScene(flag->variableName)) {
            file.Error(lock->Owner(), fmt::format("the lock's WorldBool.variableName \"{}\" names no scene{}",
                                                  flag->variableName, SceneSuggestion(flag->variableName)));
        }
    }
}

/// The scene's name as the settings list it, which is also the record of its completion.
std::string OwnSceneName(const CheckedFile& file) { return file.path.substr(file.path.rfind('/') + 1); }

/// Each level keeps its records to itself: a checkpoint or an exit flag under another scene's name would start that
/// level at this one's flag, or mark it completed, and a node locked by its own level could never open.
void CheckOtherScenesRecords(const CheckedFile& file) {
    // CheckLevelPieces asks whether a name fits any scene; this asks whether it fits the right
    // one, so the tests below skip names that are not listed.
    if (!file.isScene) return;
    const std::string ownName = OwnSceneName(file);
    constexpr std::string_view checkpointEnd = "_checkpoint";
    for (const CheckPoint* checkPoint : All<CheckPoint>(file)) {
        const std::string_view name = checkPoint->checkPointName;
        if (!name.ends_with(checkpointEnd)) continue;
        // In the scene "harbour", the name "cave_checkpoint" gives "cave", which is reported if it
        // is a listed scene. "harbour_checkpoint" gives the scene itself and passes.
        const std::string level(name.substr(0, name.size() - checkpointEnd.size()));
        // A name with this ending but no listed scene before it is free, so it passes.
        if (level == ownName || !IsListedScene(level)) continue;
        file.Error(checkPoint->Owner(), fmt::format("CheckPoint.checkPointName \"{}\" is the checkpoint of the scene "
                                                    "\"{}\", which would start at this level's flag; name it \"{}{}\"",
                                                    name, level, ownName, checkpointEnd));
    }
    for (const TovaleeAdventure::LevelController* exit : All<TovaleeAdventure::LevelController>(file)) {
        const auto* flag = exit->Owner().Find<WorldBool>();
        // Names that match no scene are left out, because CheckLevelPieces already reports them
        // for exits.
        if (!flag || flag->variableName == ownName || !IsListedScene(flag->variableName)) continue;
        file.Error(exit->Owner(), fmt::format("the exit's WorldBool.variableName \"{}\" is another scene's, which this "
                                              "exit would mark completed; name it \"{}\"",
                                              flag->variableName, ownName));
    }
    for (const OverworldNode* node : All<OverworldNode>(file)) {
        const Transform* lock = node->Owner().GetTransform().FindChild("Lock");
        const auto* flag = lock ? lock->Owner().Find<WorldBool>() : nullptr;
        // The flag is tested before its name is read, as a node may have no child called "Lock",
        // or one without a WorldBool.
        if (node->type != OverworldNodeType::Level || !flag || flag->variableName != node->sceneName) continue;
        file.Error(lock->Owner(), fmt::format("the lock's WorldBool.variableName \"{}\" is the node's own scene, "
                                              "which is never completed before it is open; name the level before it",
                                              flag->variableName));
    }
}

/// Whether content wired a call of this method, on whatever target, to the event.
template <class Wired>
bool Calls(const Wired& event, std::string_view method) {
    // Writes the event out with its codec and searches the written calls for one whose "call" is
    // the method. The target is not compared, so a method of the same name on another component is
    // accepted.
    Writer writer;
    const Value calls = Codec<Wired>::Write(event, writer);
    return std::ranges::any_of(calls.Items(), [&](const Value& call) {
        const Value* name = call.Find("call");
        return name && name->Text() == method;
    });
}

// One listener has to meet both conditions: a listener for the completed level that calls
// something else, beside one that calls ResetCheckPoint on another event, is not enough. Only
// listeners on the checkpoint's own object are asked.
bool ForgetsOnCompletion(const CheckPoint& checkPoint) {
    return std::ranges::any_of(checkPoint.Owner().FindAll<WorldEventListener>(), [](const WorldEventListener* each) {
        return each->worldEvent && each->worldEvent->Label() == "assets/events/level_completed" &&
               Calls(each->onWorldEvent, "ResetCheckPoint");
    });
}

/// What the player takes and reaches is kept as the other levels keep it: a star lights the HUD, a room without an
/// exit, which the player may visit again and again, keeps its coins and stars taken, and a finished level forgets
/// its flags.
void CheckWhatALevelKeeps(const CheckedFile& file) {
    if (!file.isScene) return;
    // A scene with a player but no exit. One without a player is not taken for a room that is
    // visited.
    const bool roomWithoutExit =
        !All<TovaleeAdventure::PlayerExtensions>(file).empty() && All<TovaleeAdventure::LevelController>(file).empty();
    // Maps the name of a record to the first item found under it, so that a later one can be
    // reported against that item.
    std::map<std::string, const SceneObject*> keptBy;
    for (const Item* item : All<Item>(file)) {
        if (!item->itemSO) continue;
        const std::string kind = item->itemSO->Label();
        const bool star = kind == "assets/items/star";
        // Asked in every scene, with an exit or without; the tests after it concern rooms without
        // one.
        if (star && !Calls(item->onFound, "OnCollectStar")) {
            file.Error(item->Owner(),
                       "a star whose Item.onFound does not call PlayerExtensions.OnCollectStar counts "
                       "for nothing: place templates/game/star");
        }
        // Other kinds of item may come back on each visit.
        if (!roomWithoutExit || !(star || kind == "assets/items/coin")) continue;
        const WorldBool* kept = item->Owner().Find<WorldBool>();
        // A WorldBool that is not saved is treated like none at all. The test also guards the use
        // of the pointer in the branch below.
        if (!(kept && kept->save)) {
            file.Error(item->Owner(),
                       "in a scene without an exit this comes back on every visit: keep it taken with "
                       "a saved WorldBool, as templates/game/kept_coin does");
        } else if (const auto [first, added] = keptBy.try_emplace(kept->variableName, &item->Owner()); !added) {
            // try_emplace keeps the entry that is already there, so of three coins under one
            // record the second and the third are reported, both against the first.
            file.Error(item->Owner(), fmt::format(R"(is kept under the record "{}" of {}, so taking one hides both: )"
                                                  "give each its own WorldBool.variableName",
                                                  kept->variableName, first->second->GetName()));
        }
    }
    for (const CheckPoint* checkPoint : All<CheckPoint>(file)) {
        if (ForgetsOnCompletion(*checkPoint)) continue;
        file.Error(checkPoint->Owner(),
                   "a finished level would start again at this flag: place "
                   "templates/game/checkpoint, which forgets it");
    }
}

// An object without a renderer or a sprite gives an empty text, which equals none of the names it
// is compared with.
std::string SpriteOf(const SceneObject& object) {
    const auto* renderer = object.Find<SpriteRenderer>();
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->Label() : "";
}

// Compares the short name of the component's own type, so a class derived from the named one does
// not match. Unlike Find, it needs no declaration of the class here.
bool HasComponentNamed(const SceneObject& object, std::string_view type) {
    return std::ranges::any_of(object.Components(),
                               [&](const Component* each) { return each->GetType().ShortName() == type; });
}

/// What is drawn as a ladder or a door can be used as one, and a sign has words.
void CheckWhatIsDrawn(const CheckedFile& file) {
    if (!file.isScene) return;
    for (const SpriteRenderer* renderer : All<SpriteRenderer>(file)) {
        const SceneObject& object = renderer->Owner();
        const std::string sprite = SpriteOf(object);
        // The branches go by the sprite's exact label, so art under a new label is not checked
        // until it is added here.
        if (sprite == "art/ladder" && !object.Find<Interactables::Ladder>()) {
            file.Warning(object,
                         "drawn as a ladder, but without an Interactables.Ladder the hero cannot climb it: "
                         "place templates/objects/ladder");
        } else if ((sprite == "art/props:gate" || sprite == "art/props:door") &&
                   !(object.Find<Interactables::TeleportBase>() || object.Find<TovaleeAdventure::LevelController>() ||
                     HasComponentNamed(object, "SceneDoorExit"))) {
            file.Error(object,
                       "drawn as a door, but it leads nowhere: give it a SceneDoorExit, or place "
                       "templates/objects/door or templates/game/exit");
        } else if (sprite == "art/props:sign" || sprite == "art/props:sign_blank") {
            // Inactive labels count too, as a sign may show its words only at times.
            const auto labels = object.FindAllBelow<TextLabel>(Inactive::Include);
            // A label may be empty in the content if an InputPrompt on the same object has a text.
            // One label with words is enough.
            const bool words = std::ranges::any_of(labels, [](const TextLabel* label) {
                const auto* prompt = label->Owner().Find<TovaleeAdventure::InputPrompt>();
                return !label->Text().empty() || (prompt && !prompt->text.empty());
            });
            if (!words) file.Error(object, "a sign without words tells the player nothing");
        }
    }
}

void CheckTeleports(const CheckedFile& file) {
    for (const Interactables::TeleportBase* teleport : All<Interactables::TeleportBase>(file)) {
        // Compares addresses, so a destination that merely lies at the same place is accepted.
        // Templates are checked too, since this link is wrong wherever they are placed.
        if (teleport->destination.Get() != &teleport->Owner().GetTransform()) continue;
        file.Error(teleport->Owner(), fmt::format("{}.destination is its own object, so it leads nowhere",
                                                  teleport->GetType().ShortName()));
    }
}

void CheckWaters(const CheckedFile& file) {
    for (const Interactables::Water* water : All<Interactables::Water>(file)) {
        // A size of [4, -2] is reported and [4, 0] is not. Asking for "at least 0" also catches
        // NaN.
        if (water->size.x >= 0 && water->size.y >= 0) continue;
        file.Error(water->Owner(), fmt::format("Interactables.Water.size [{}, {}] is negative: the position is the "
                                               "bottom left corner, and size the width and depth from there",
                                               water->size.x, water->size.y));
    }
}

/// A closed outline is written clockwise and without its first point again at its end.
void CheckClosedTerrain(const CheckedFile& file) {
    if (!file.isScene) return;
    for (BezierSpline* spline : All<BezierSpline>(file)) {
        const SceneObject& object = spline->Owner();
        // Open splines have no direction to keep, and terrain of fewer than three points is left
        // to CheckSplines.
        if (!spline->Loop() || spline->PointCount() < 3 || !object.Find<Zephrin2d::Terrain2D>()) continue;
        const Vector3 first = spline->GetPosition(0), last = spline->GetPosition(spline->LastPointIndex());
        // Compares x and y only, and allows for rounding: a last point 0.00005 units from the
        // first counts as a repeat.
        if ((first - last).XY().Length() < 1e-4f) {
            file.Warning(object, "the closed spline repeats its first point at its end: leave the last one out");
            // The direction is judged once the repeated point is gone, so the spline gets one
            // warning at a time.
            continue;
        }
        // Has to come before isClockwise is read, which may otherwise not match the points.
        spline->RefreshIfMissingData();
        if (!spline->isClockwise) {
            file.Warning(object, "the closed spline runs counter-clockwise: write its points clockwise");
        }
    }
}

}  // namespace

// The checks above are reached only through these lists, so a new one has to be added to one of
// them. Each list deduces a single type, so its functions must all take a const CheckedFile& and
// return nothing.
void AddGameChecks() {
    for (const auto check : {CheckTilemaps, CheckRoutes, CheckSplines, CheckLevelPieces, CheckBuildSizes}) {
        AddFileCheck(check);
    }
    for (const auto check : {CheckOtherScenesRecords, CheckWhatALevelKeeps, CheckWhatIsDrawn, CheckTeleports,
                             CheckWaters, CheckClosedTerrain}) {
        AddFileCheck(check);
    }
}

}  // namespace App
