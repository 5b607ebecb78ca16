#pragma once

#include "platform/prelude.h"

namespace Corvane::Vantrel2DCamera {

class Follow;
class Zoom;

enum class AxisAll { Horizontal, Vertical, Both };

struct SpeedZoomPacket {
    DESCRIBED(SpeedZoomPacket);

    AxisAll axis = AxisAll::Horizontal;
    float scale = 1;
    float smooth = 0.75f;
    float threshold = 0;  ///< Units a second.
    bool open = false;    ///< Whether level tools show it unfolded.

    bool Check(Vector2 velocity) const;
};

/// Zooms by the target's speed: the last entry whose threshold is reached counts.
class SpeedZoom {
    DESCRIBED(SpeedZoom);

public:
    bool enable = false;
    std::vector<SpeedZoomPacket> list;

    void Reset(const Follow& follow);
    void Execute(const Follow& follow, Zoom& zoom);

private:
    Vector2 previousPosition;
};

}  // namespace Corvane::Vantrel2DCamera
