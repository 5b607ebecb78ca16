#pragma once

namespace App {

/// Makes everything that exists before the first scene and outlives every scene. Throws ContentError.
void CreatePersistentObjects();

}  // namespace App
