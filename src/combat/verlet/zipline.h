#pragma once

#include "combat/verlet/slung_chain.h"
#include "core/collision/carrying_surface.h"
#include "platform/render/line_renderer.h"

namespace Corvane::TaldorEngine {

namespace ThePlayer {
class AbilityManager;
class ZipInfo;
}  // namespace ThePlayer

namespace Interactables {

/// A cable that catches a player's hands as they come down on it, and carries the player along.
class Zipline final : public SlungChain {
    DESCRIBED(Zipline);

public:
    using AbilityManager = ThePlayer::AbilityManager;
    using ZipInfo = ThePlayer::ZipInfo;

    static inline Registry<Zipline> zipLines;

    float upFriction = 0;  ///< Above 0: a factor on the speed of a rider that goes uphill.
    Ref<Platform::LineRenderer> line;
    int lines = 1;

    Zipline();

    /// One frame of a rider on every line. `center` is that of its box.
    static void Find(AbilityManager& player, Vector2 center, ZipInfo& zip, Vector2& velocity);

    void CreateZipLine();

private:
    void WhenValidated() override { CreateZipLine(); }
    void WhenCreated() override;
    void WhenEnabled() override { zipLines.Add(this); }
    void WhenDisabled() override { zipLines.Remove(this); }
    void EachPhysicsStep() override;

    void DrawLine();
    void Ziplining(AbilityManager& player, Vector2 center, ZipInfo& zip, Vector2& velocity);
    void RunZipLineState(AbilityManager& player, ZipInfo& zip, Vector2& velocity);
    PlankState Approach(AbilityManager& player, ZipInfo& zip, Vector2 hands, Vector2& velocity);
    PlankState Ride(AbilityManager& player, ZipInfo& zip, Vector2& velocity);
    /// 1 where the segment rises to the right, else -1; 0 if there is none.
    int LinePointingUp(int index) const;
};

}  // namespace Interactables
}  // namespace Corvane::TaldorEngine
