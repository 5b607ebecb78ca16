#pragma once

#include <functional>

#include "app/script/script_words.h"

namespace App {

/// Called between frames until it returns true. It fails the script by throwing.
using ScriptStep = std::function<bool()>;

/// Throws ContentError.
ScriptStep ParseScriptStep(ScriptWords& words);

}  // namespace App
