#include "app/persistent_objects.h"

#include "platform/content/scene_loader.h"
#include "world/transitions/drevask.h"

namespace App {

void CreatePersistentObjects() {
    Drevask::Create();
    Platform::SceneLoader::CreatePersistentObjects();
}

}  // namespace App
