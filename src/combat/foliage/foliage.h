#pragma once

#include "combat/foliage/foliage_job.h"

namespace Corvane::TaldorEngine::Interactables {

/// A field of blades that sway in the wind and bend as characters pass. A bake plants it.
class Foliage final : public Component {
    DESCRIBED(Foliage);

public:
    static inline Registry<Foliage> foliages;

    FoliageJobSetup foliage;
    FoliageTextureArray textureArray;

    // Unless blades are listed, the bake plants a row of them from the object to `endOffset`.
    Vector2 endOffset;
    float spacing = 0.25f;

    // For the level's steps. The blades move on other threads between the first and the second.
    static void RunFoliage() { foliages.ForEach(&Foliage::Execute); }
    static void LateUpdateFoliage();
    static void DrawFoliage();

private:
    void WhenValidated() override;
    void WhenEnabled() override { foliages.Add(this); }
    void WhenStarted() override;
    void WhenDisabled() override { foliages.Remove(this); }
    void WhenDestroyed() override { textureArray.Release(); }

    void Execute();
};

}  // namespace Corvane::TaldorEngine::Interactables
