/*
 * Plays sprite loops that are shared through an asset. A component joins the group of its asset
 * when it is created, and the engine then steps each group in the late part of the frame. The
 * index and the timer are kept on the asset, so a renderer that joins late falls in with the
 * others at the next step.
 */
#include "presentation/sprites/single_sprite.h"

#include "core/utility/clock.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(SingleAnimationData, Asset, FIELDS(data, rate, FrameIndex, counter));
DESCRIBE(SingleSpriteBase, Component, FIELDS(DatRef), REQUIRES(Platform::SpriteRenderer));
DESCRIBE(SingleSpriteEngine, Component);

void SingleSpriteBase::WhenCreated() {
    render = Owner().Require<Platform::SpriteRenderer>();
    SingleSpriteEngine::get().Register(*this);
}

void SingleSpriteBase::Play(Ref<Sprite> image) {
    if (!isVisible || image == lastSprite) return;
    render->SetSprite(image);
    lastSprite = image;
}

SingleSpriteEngine& SingleSpriteEngine::get() {
    if (!instance) instance = Scene::Create("SingleSpriteManager").Add<SingleSpriteEngine>();
    return *instance;
}

void SingleSpriteEngine::Register(SingleSpriteBase& renderer) {
    // The group is chosen from DatRef as it is now; assigning another loop later does not move the
    // renderer by itself.
    if (!renderer.DatRef) return;
    const auto found =
        std::ranges::find_if(spritesDicctionary, [&](const Group& each) { return each.animation == renderer.DatRef; });
    Group& group = found != spritesDicctionary.end() ? *found : spritesDicctionary.emplace_back(Group{renderer.DatRef});
    group.renderers.Add(renderer);
}

void SingleSpriteEngine::WhenStarted() {
    if (instance.Get() != this) Scene::Destroy(Owner());
}

void SingleSpriteEngine::EachLateFrame() {
    // An animation written in place in a scene dies with its object.
    std::erase_if(spritesDicctionary, [](const Group& group) { return !group.animation; });
    for (Group& group : spritesDicctionary) group.Play();
}

void SingleSpriteEngine::Group::Play() {
    SingleAnimationData& loop = *animation;
    // The first call never shows an image, but the timer is tested before mayAdvance and so runs
    // in that call too.
    const bool mayAdvance = std::exchange(hasPlayedOneFrame, true);
    if (!Clock::Timer(loop.counter, loop.rate) || !mayAdvance || loop.data.empty()) return;

    // With 3 images, 0 and 1 move on by one, while 2 or an index outside the list goes to 0.
    const bool hasNext = loop.FrameIndex >= 0 && loop.FrameIndex < loop.data.Count() - 1;
    loop.FrameIndex = hasNext ? loop.FrameIndex + 1 : 0;
    renderers.ForEachReverse([&](SingleSpriteBase& renderer) { renderer.Play(loop.data[loop.FrameIndex]); });
}

}  // namespace Corvane::CorvaneSprite
