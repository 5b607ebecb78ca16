#pragma once

#include "platform/prelude.h"

// For trying physics and water out.

/// Drops a short-lived brick of a random size wherever the mouse is clicked.
class ClickSpawn final : public Component {
    DESCRIBED(ClickSpawn);

public:
    Ref<SceneObject> Brick;

private:
    void EachFrame() override;
};

/// Moves its object steadily to the right.
class movement final : public Component {
    DESCRIBED(movement);

public:
    float speed = 3;

private:
    void EachFrame() override { GetTransform().Move(Vector3::right * speed * Time::Delta()); }
};
