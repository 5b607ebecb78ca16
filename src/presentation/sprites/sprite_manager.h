#pragma once

#include "platform/prelude.h"

namespace Corvane::CorvaneSprite {

class SpriteEngineBase;

/// Plays every sprite engine once, late in the frame, the last registered first.
class SpriteManager final : public Component {
    DESCRIBED(SpriteManager);

public:
    /// The scene's manager, made on first use.
    static SpriteManager& get();

    void Register(SpriteEngineBase& engine);

private:
    void WhenStarted() override;
    void EachLateFrame() override;

    static inline Ref<SpriteManager> instance;
    static inline Registry<SpriteEngineBase> engineList;
};

}  // namespace Corvane::CorvaneSprite
