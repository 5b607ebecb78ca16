#pragma once

#include "combat/projectiles/bullets/bullet_base.h"

namespace Corvane::TaldorEngine::BulletType {

/// Flies straight or in an arc, and ends at the first thing that it hits.
class Basic : public BulletBase {
    DESCRIBED(Basic);

public:
    int bulletRays = 1;
    Vector2 bulletSize{1, 1};  ///< How far ahead its nose is, and the height that its rays span.

protected:
    void Step() override;
};

}  // namespace Corvane::TaldorEngine::BulletType
