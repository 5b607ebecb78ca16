#pragma once

#include "app/options.h"

namespace App {

/// Runs the game until it quits, then unloads it in order. Throws if the first scene cannot be loaded.
ExitCode Play(const Options& options);

}  // namespace App
