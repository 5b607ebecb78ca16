#pragma once

// Exact orientation and in-circle tests on points given as {x, y}, which the triangulation library also calls in place
// of its own.

/// Positive when a, b and c turn anticlockwise, negative when clockwise, zero when they lie in a line. The size is
/// twice the triangle's area, near enough.
extern "C" double orient2d(const double* a, const double* b, const double* c);

/// Positive when d lies inside the circle through a, b and c taken anticlockwise, negative outside, zero on it.
extern "C" double incircle(const double* a, const double* b, const double* c, const double* d);
