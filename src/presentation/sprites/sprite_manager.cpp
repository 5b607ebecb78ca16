/*
 * Keeps one shared list of sprite engines and plays them from a single late-frame call; a manager
 * that finds another already in `instance` plays nothing and destroys its own object when it
 * starts.
 */
#include "presentation/sprites/sprite_manager.h"

#include "presentation/sprites/sprite_engine_base.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(SpriteManager, Component);

SpriteManager& SpriteManager::get() {
    if (!instance) instance = Scene::Create("SpriteManagerSE").Add<SpriteManager>();
    return *instance;
}

void SpriteManager::Register(SpriteEngineBase& engine) { engineList.Add(engine); }

void SpriteManager::WhenStarted() {
    if (instance && instance.Get() != this) Scene::Destroy(Owner());
}

void SpriteManager::EachLateFrame() {
    if (instance.Get() == this) engineList.ForEachReverse(&SpriteEngineBase::Play);
}

}  // namespace Corvane::CorvaneSprite
