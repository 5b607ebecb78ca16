/*
 * Creates, in a fixed order, the objects that LoadFirstScene needs in place before a scene loads,
 * the scene loader's own last.
 */
#include "app/persistent_objects.h"

#include "platform/content/scene_loader.h"
#include "shell/ads/ads_manager.h"
#include "shell/ui/toast_manager.h"
#include "world/transitions/drevask.h"

namespace App {

void CreatePersistentObjects() {
    AdsManager::AutoInit();
    TovaleeAdventure::ToastManager::Initialize();
    Drevask::Create();
    Platform::SceneLoader::CreatePersistentObjects();
}

}  // namespace App
