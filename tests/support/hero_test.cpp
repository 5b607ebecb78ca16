/*
 * Builds a level with a floor and a plain hero from a Stage, and offers the steps that ability
 * tests share. Spawn comes first: it sets the hero that the other helpers read and that owns the
 * handlers of Listen.
 */
#include "support/hero_test.h"

namespace {

using Corvane::TaldorEngine::Player;

/// Clears the hero's signals as a frame begins, where a sprite engine would as it ends, so that tests can read them.
class SignalSweeper final : public Component {
    DESCRIBED(SignalSweeper);

    void EachFrame() override { Owner().Require<Player>().signals.signals->Clear(); }
};
DESCRIBE(SignalSweeper, Component, PRIORITY(-1500));

constexpr auto plainHero = R"({"layer": "Player", "tag": "Player", "components": [
    {"type": "BoxCollider", "size": [1, 2], "offset": [0, 1]}, {"type": "SignalSweeper"},
    {"type": "Player", "inputs": {"inputSO": [
        "assets/input/left", "assets/input/right", "assets/input/up", "assets/input/down", "assets/input/jump",
        "assets/input/dash", "assets/input/fire", "assets/input/interact"]}}]})";

}  // namespace

void HeroTest::Spawn(const Stage& stage) {
    Provide("templates/plain_hero", plainHero);
    // The pieces of the stage are pasted in as they are, so empty ones leave empty lists. Objects
    // need a comma before them only if there are some, as JSON allows none at the end.
    const std::string scene = fmt::format(
        R"({{"name": "Level", "components": [{{"type": "WorldManager", "pause": "assets/input/pause"}}]}}, {},
           {{"name": "Hero", "template": "templates/plain_hero", "position": [{}, {}], "components": [{}],
             "children": [{}], "overrides": {{"Player": {{{}}}}}}}{}{})",
        Block({-100, -2}, {100, 0}), stage.position.x, stage.position.y, stage.components, stage.children, stage.player,
        stage.objects.empty() ? "" : ",", stage.objects);
    if (stage.bake) {
        LoadBaked(scene);
    } else {
        Load(scene);
    }
    hero = Get<Player>("Hero");
    Step(3);
}

std::string HeroTest::Block(Vector2 min, Vector2 max) {
    // A collider is given by centre and size: the floor's corners (-100, -2) and (100, 0) become
    // centre (0, -1) and size 200 x 2.
    const Vector2 center = (min + max) / 2;
    return fmt::format(R"({{"name": "Block", "layer": "World", "position": [{}, {}],
                           "components": [{{"type": "BoxCollider", "size": [{}, {}]}}]}})",
                       center.x, center.y, max.x - min.x, max.y - min.y);
}

std::string HeroTest::Edge(Vector2 from, Vector2 to) {
    return fmt::format(R"({{"name": "Edge", "layer": "World",
                           "components": [{{"type": "EdgeCollider", "points": [[{}, {}], [{}, {}]]}}]}})",
                       from.x, from.y, to.x, to.y);
}

float HeroTest::StepUntilLanded() {
    // The starting height counts too, so a hero who only falls gives the height he fell from.
    float highest = Position().y;
    EXPECT_TRUE(StepUntil([&] {
        highest = std::max(highest, Position().y);
        return OnGround();
    }));
    return highest;
}

std::vector<Corvane::ImpactPacket>& HeroTest::Listen(Corvane::EventEffect& event) {
    // A list never moves its elements, so the references held by the handler and the caller
    // survive later calls; a vector could move them as it grows.
    auto& recording = recordings.emplace_back();
    event.Add(*hero, [&recording](Corvane::ImpactPacket& packet) { recording.push_back(packet); });
    return recording;
}
