/*
 * Computes the edges of a rectangle and its detection box once, in Initialize, for the tests to
 * read; after a change of position, size or reach, Initialize has to run again.
 */
#include "core/maths/bounds.h"

namespace Corvane {
namespace {

float Reach(float factor, float halfSize) { return factor == 0 ? halfSize : factor * halfSize; }

}  // namespace

DESCRIBE(Bounds, Record, FIELDS(position, size, detectTop, detectLeft, detectRight, detectBottom));

void Bounds::Initialize() {
    const Vector2 middle = center();
    top = middle.y + height();
    left = middle.x - width();
    right = middle.x + width();
    bottom = middle.y - height();
    boundsTop = middle.y + Reach(detectTop, height());
    // With position 0, width 10 and detectLeft 2, the centre is at 5 and this edge at 5 - 2 * 5 =
    // -5.
    boundsLeft = middle.x - Reach(detectLeft, width());
    boundsRight = middle.x + Reach(detectRight, width());
    boundsBottom = middle.y - Reach(detectBottom, height());
}

bool Bounds::DetectBounds(Vector2 point, float buffer) const {
    // A negative buffer widens the box.
    return point.x > boundsLeft + buffer && point.x < boundsRight - buffer && point.y > boundsBottom + buffer &&
           point.y < boundsTop - buffer;
}

bool Bounds::Overlap(const Bounds& other) const {
    return boundsLeft < other.boundsRight && boundsRight > other.boundsLeft && boundsTop > other.boundsBottom &&
           boundsBottom < other.boundsTop;
}

}  // namespace Corvane
