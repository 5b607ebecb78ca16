#pragma once

#include <cmath>
#include <complex>
#include <optional>
#include <vector>

/// Slow, plain geometry in doubles to hold the queries against. It knows distances only, and finds a cast's hit by
/// creeping up on it, so it shares no method with the code it checks.
namespace Oracle {

using Point = std::complex<double>;

struct Figure {
    std::vector<Point> points;  ///< A filled figure repeats its first point at the end.
    bool filled = false;
    double radius = 0;

    Figure Moved(Point by) const {
        Figure moved = *this;
        for (Point& point : moved.points) point += by;
        return moved;
    }
};

inline Figure Disc(Point center, double radius) { return {{center, center}, false, radius}; }

inline Figure Box(Point center, Point size, double degrees) {
    const Point half = size / 2.0, turn = std::polar(1.0, degrees * M_PI / 180);
    Figure box{{}, true};
    for (const Point corner : {half, -conj(half), -half, conj(half), half})
        box.points.push_back(center + corner * turn);
    return box;
}

inline double ToSegment(Point point, Point a, Point b) {
    const double along = a == b ? 0 : std::clamp(((point - a) / (b - a)).real(), 0.0, 1.0);
    return abs(a + (b - a) * along - point);
}

inline double BetweenSegments(Point a, Point b, Point c, Point d) {
    const auto side = [](Point from, Point to, Point point) { return (conj(to - from) * (point - from)).imag(); };
    if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) return 0;
    return std::min({ToSegment(a, c, d), ToSegment(b, c, d), ToSegment(c, a, b), ToSegment(d, a, b)});
}

inline bool Surrounds(const Figure& figure, Point point) {
    double turned = 0;
    for (size_t i = 1; figure.filled && i < figure.points.size(); ++i) {
        turned += arg((figure.points[i] - point) / (figure.points[i - 1] - point));
    }
    return std::abs(turned) > M_PI;
}

/// Zero or less when the figures overlap.
inline double Gap(const Figure& a, const Figure& b) {
    if (Surrounds(a, b.points[0]) || Surrounds(b, a.points[0])) return 0;
    double gap = INFINITY;
    for (size_t i = 1; i < a.points.size(); ++i) {
        for (size_t j = 1; j < b.points.size(); ++j) {
            gap = std::min(gap, BetweenSegments(a.points[i - 1], a.points[i], b.points[j - 1], b.points[j]));
        }
    }
    return gap - a.radius - b.radius;
}

/// How far `mover` travels along a unit direction before it meets `target`.
inline std::optional<double> Cast(const Figure& mover, Point direction, double length, const Figure& target) {
    for (double travelled = 0; travelled <= length;) {
        const double gap = Gap(mover.Moved(direction * travelled), target);
        if (gap < 1e-7) return travelled;
        travelled += gap;
    }
    return std::nullopt;
}

}  // namespace Oracle
