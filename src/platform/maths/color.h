/*
 * Colour arithmetic on four floats, with a packed byte form for storage. The operators treat alpha
 * like the other channels and do not clamp, so a sum above 1 or a difference below 0 survives
 * until the colour is turned into a Color32. That conversion is implicit and loses precision; the
 * way back has to be asked for with `ToColor`.
 */
#pragma once

#include <cstdint>

#include "platform/maths/vector.h"

namespace Platform {

/// Channels in 0..1, with straight alpha.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // This gives transparent black, whereas naming three channels gives an opaque colour.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static const Color white, black, clear;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
    // Tolerant: a single channel may differ by just under 1e-5. Equality therefore does not carry
    // over from one pair to the next, and a NaN channel equals nothing.
    friend constexpr bool operator==(Color x, Color y) {
        const Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < equalityTolerance;
    }
};

inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0};

constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Maths::Clamp01(t)); }

/// A colour in four bytes, as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;

private:
    // Zero, negatives and NaN all fail the test and give 0, so the cast stays in range. Adding 0.5
    // rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 2 is cut to 1 and gives 255.
    static constexpr std::uint8_t ToByte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
    }
};

}  // namespace Platform
