#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// A rectangle with a detection box of its own, such as a camera room. It hides `Platform::Bounds` in this namespace.
struct Bounds {
    DESCRIBED(Bounds);

    Vector2 position;  ///< The bottom left corner.
    Vector2 size{10, 5};

    // How far the detection box reaches from the centre, in half sizes; 0 counts as 1.
    float detectTop = 0;
    float detectLeft = 0;
    float detectRight = 0;
    float detectBottom = 0;

    // The edges of the rectangle and of the detection box, as of the last `Initialize`.
    float top = 0, left = 0, right = 0, bottom = 0;
    float boundsTop = 0, boundsLeft = 0, boundsRight = 0, boundsBottom = 0;

    void Initialize();

    /// Half the width, and half the height.
    float width() const { return size.x / 2; }
    float height() const { return size.y / 2; }
    Vector2 center() const { return position + size / 2; }

    /// Inside the detection box by more than `buffer`.
    bool DetectBounds(Vector2 point, float buffer = 0) const;
    /// The detection boxes overlap; touching is not enough.
    bool Overlap(const Bounds& other) const;
};

}  // namespace Corvane
