// The triangulator's two geometric predicates, exact on every processor.
//
// The triangulation library makes each orientation and in-circle decision through `orient2d` and `incircle`, which it
// calls through the dynamic linker, so the definitions here take the place of its own. Its own are exact only while
// the compiler keeps every multiplication apart from the addition that follows it; a build that fuses them, as
// Debian's for 64-bit Arm does, can answer a test on points in a line both ways, and the library then flips the same
// edges round until its stack overflows.
//
// Each predicate first works in plain floating point, and returns that value when its error bound proves the sign.
// Only the rare close call is worked out exactly, as a sum of non-overlapping doubles.

#include "terrain/generation/meshes/exact_predicates.h"

#include <cmath>
#include <vector>

namespace {

constexpr double epsilon = 0x1p-53;  // Half a unit in the last place of 1.

/// a + b = sum + error, exactly.
void TwoSum(double a, double b, double& sum, double& error) {
    sum = a + b;
    const double bPart = sum - a, aPart = sum - bPart;
    error = (a - aPart) + (b - bPart);
}

/// An exact sum of doubles that overlap in no bit, smallest first.
class Expansion {
public:
    Expansion() = default;
    /// a - b, exactly.
    static Expansion Difference(double a, double b) {
        Expansion difference;
        difference.Add(a);
        difference.Add(-b);
        return difference;
    }

    void Add(double value) {
        std::size_t kept = 0;
        for (const double part : parts) {
            double error = 0;
            TwoSum(value, part, value, error);
            if (error != 0) parts[kept++] = error;
        }
        parts.resize(kept);
        if (value != 0) parts.push_back(value);
    }
    void Add(const Expansion& other, double sign = 1) {
        for (const double part : other.parts) Add(sign * part);
    }

    Expansion operator*(const Expansion& other) const {
        Expansion product;
        for (const double a : parts) {
            for (const double b : other.parts) {
                const double rounded = a * b;
                product.Add(std::fma(a, b, -rounded));
                product.Add(rounded);
            }
        }
        return product;
    }

    /// Near the exact sum, and of the same sign, since the largest part outweighs all the others.
    double Estimate() const {
        double sum = 0;
        for (const double part : parts) sum += part;
        return sum;
    }

private:
    std::vector<double> parts;
};

}  // namespace

extern "C" double orient2d(const double* a, const double* b, const double* c) {
    const double left = (a[0] - c[0]) * (b[1] - c[1]), right = (a[1] - c[1]) * (b[0] - c[0]);
    const double determinant = left - right;
    if (std::abs(determinant) > 4 * epsilon * (std::abs(left) + std::abs(right))) return determinant;

    Expansion exact = Expansion::Difference(a[0], c[0]) * Expansion::Difference(b[1], c[1]);
    exact.Add(Expansion::Difference(a[1], c[1]) * Expansion::Difference(b[0], c[0]), -1);
    return exact.Estimate();
}

extern "C" double incircle(const double* a, const double* b, const double* c, const double* d) {
    const double adx = a[0] - d[0], bdx = b[0] - d[0], cdx = c[0] - d[0];
    const double ady = a[1] - d[1], bdy = b[1] - d[1], cdy = c[1] - d[1];
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy, alift = adx * adx + ady * ady;
    const double cdxady = cdx * ady, adxcdy = adx * cdy, blift = bdx * bdx + bdy * bdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady, clift = cdx * cdx + cdy * cdy;
    const double determinant = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    const double permanent = (std::abs(bdxcdy) + std::abs(cdxbdy)) * alift +
                             (std::abs(cdxady) + std::abs(adxcdy)) * blift +
                             (std::abs(adxbdy) + std::abs(bdxady)) * clift;
    if (std::abs(determinant) > 11 * epsilon * permanent) return determinant;

    const Expansion ax = Expansion::Difference(a[0], d[0]), ay = Expansion::Difference(a[1], d[1]);
    const Expansion bx = Expansion::Difference(b[0], d[0]), by = Expansion::Difference(b[1], d[1]);
    const Expansion cx = Expansion::Difference(c[0], d[0]), cy = Expansion::Difference(c[1], d[1]);
    const auto lift = [](const Expansion& x, const Expansion& y) {
        Expansion squares = x * x;
        squares.Add(y * y);
        return squares;
    };
    const auto cross = [](const Expansion& x1, const Expansion& y1, const Expansion& x2, const Expansion& y2) {
        Expansion area = x1 * y2;
        area.Add(y1 * x2, -1);
        return area;
    };
    Expansion exact = lift(ax, ay) * cross(bx, by, cx, cy);
    exact.Add(lift(bx, by) * cross(cx, cy, ax, ay));
    exact.Add(lift(cx, cy) * cross(ax, ay, bx, by));
    return exact.Estimate();
}
