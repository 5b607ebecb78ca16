#pragma once

#include "ai/characters/ai_base.h"
#include "support/scene_test.h"

/// A level with an AI called "AI" at the origin, which neither falls nor collides unless its members say so.
class AITest : public SceneTest {
protected:
    /// Pieces of JSON, each without its outer brackets.
    struct Cast {
        std::string ai;          ///< Members of the AI's component.
        std::string components;  ///< Added to its object.
        std::string objects;     ///< Added to the scene.
        std::string children;    ///< Of its object.
    };

    void Spawn(std::string_view type, const Cast& cast) {
        const auto more = [](const std::string& json) { return json.empty() ? "" : ", " + json; };
        const char* kind = cast.ai.starts_with(R"("$type")") ? "" : R"("$type": "NoCollisionChecks",)";
        const std::string children = cast.children.empty() ? "" : R"(, "children": [)" + cast.children + "]";
        Load(fmt::format(R"({{"name": "Level", "components": [{{"type": "WorldManager"}}]}},
                            {{"name": "AI", "components": [{{"type": "{}", {} {}}} {}] {}}} {})",
                         type, kind, cast.ai, more(cast.components), children, more(cast.objects)));
    }

    void SpawnTree(std::string_view branches, std::string components = "", std::string objects = "",
                   std::string children = "") {
        Spawn("AITree", {fmt::format(R"("root": {{"children": [{}]}})", branches), components, objects, children});
    }

    Corvane::TaldorEngine::AI::AIBase& Brain() const { return Get<Corvane::TaldorEngine::AI::AIBase>("AI"); }
    Vector2 Position() const { return PositionOf("AI"); }

    /// Steps, and spells what the last branch answered in each frame: F, R or S.
    std::string Answers(std::size_t frames) {
        std::string answers;
        while (answers.size() < frames) {
            Step();
            answers += "FRS"[static_cast<int>(Brain().root->nodeState)];
        }
        return answers;
    }
};
