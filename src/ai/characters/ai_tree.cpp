/*
 * On a level reset, clears the root's `selectInterrupt` and sets `reset`, where present.
 */
#include "ai/characters/ai_tree.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(AITree, AIBase, FIELDS(reset));

void AITree::ResetAI() {
    if (root) root->selectInterrupt = false;
    if (reset) reset->Set(true);
}

}  // namespace Corvane::TaldorEngine::AI
