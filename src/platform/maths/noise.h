#pragma once

/// Smooth two-dimensional gradient noise, with features about one unit across. Safe on any thread.
namespace Platform::Noise {

/// In 0..1.
float Perlin(float x, float y);
/// In -1..1.
float SignedPerlin(float x, float y);

}  // namespace Platform::Noise
