#pragma once

#include "combat/melee/melee_combo.h"
#include "core/input/input_button.h"

namespace Corvane::TaldorEngine {

class Health;

enum class BlockHoldType {
    None,
    Include,  ///< It takes both buttons.
};

/// A guard. While it is held the weapon's collider is on, and takes hits with a health of its own that never runs out.
class MeleeBlock {
    DESCRIBED(MeleeBlock);

public:
    bool canBlock = false;
    Ref<InputButtonSO> input;
    Ref<InputButtonSO> inputTwo;
    BlockHoldType mustHold = BlockHoldType::None;
    Name blockSignal;
    bool cancelCombo = false;
    bool stopVelocityX = false;
    bool canDeflect = false;  ///< Attackers are told that their hits did not count.

    bool canRecoil = false;
    Name recoilTag;  ///< Of the attackers that push the guard back.
    float recoilVelocity = 10;
    float recoilDuration = 0.1f;

    bool needToRelease = false;  ///< No attack starts until the button has been let go.

    void Initialize(const Component& weapon, Ref<Platform::Collider> hitCollider);
    void Reset();
    bool IsBlocking() const;
    void WatchForRelease();
    /// One frame of holding the guard.
    void Block(const Wielder& wielder);

private:
    void OnHit(ImpactPacket& packet);
    void Recoil(const Wielder& wielder);

    Ref<Platform::Collider> collider2DRef;
    Ref<Health> health;
    bool isRecoiling = false;
    int recoilDirection = 0;
    float recoilCounter = 0;
};

}  // namespace Corvane::TaldorEngine
