/*
 * Keeps a pointer to the LevelSteps constructed last; Get throws if none has been constructed yet.
 */
#include "core/level/level_steps.h"

namespace Corvane::TaldorEngine {
namespace {

LevelSteps* installed = nullptr;

}  // namespace

LevelSteps::LevelSteps() { installed = this; }

LevelSteps& LevelSteps::Get() {
    if (!installed) throw std::logic_error("the application has no level steps");
    return *installed;
}

}  // namespace Corvane::TaldorEngine
