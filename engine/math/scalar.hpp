#pragma once
// The engine's scalar extras (the platform's "Mathf"): clamps, interpolation, angles,
// comparisons, the sRGB curve, black-body colour, Perlin noise and power-of-two queries.
#include <limits>

namespace eng {

struct Color;

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;    // 0.017453292
  static constexpr float Rad2Deg = 180.0f / PI;    // 57.29578
  // The smallest positive (subnormal) float, 1.401298e-45, as such engines define it.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static constexpr float Clamp(float value, float min, float max) noexcept {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) noexcept {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) noexcept { return Clamp(value, 0.0f, 1.0f); }
  static constexpr float Lerp(float a, float b, float t) noexcept { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) noexcept { return a + (b - a) * t; }
  // (value - a) / (b - a) clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) noexcept {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // 1 for values >= 0 (zero included), -1 otherwise.
  static constexpr float Sign(float f) noexcept { return f >= 0.0f ? 1.0f : -1.0f; }
  static float MoveTowards(float current, float target, float maxDelta) noexcept;
  // Hermite 3t^2 - 2t^3 between from and to, t clamped.
  static float SmoothStep(float from, float to, float t) noexcept;
  // Critically damped smoothing; smoothTime is raised to at least 0.0001; currentVelocity is
  // updated in place. deltaTime <= 0 leaves the value in place with a zero velocity on overshoot.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime) noexcept;
  // t wrapped into [0, length): clamp(t - floor(t / length) * length, 0, length).
  static float Repeat(float t, float length) noexcept;
  // Bounces between 0 and length with period 2 * length.
  static float PingPong(float t, float length) noexcept;
  // Shortest difference target - current in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) noexcept;
  static float LerpAngle(float a, float b, float t) noexcept;
  static float MoveTowardsAngle(float current, float target, float maxDelta) noexcept;
  // |a - b| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
  static bool Approximately(float a, float b) noexcept;

  // Rounding; the Int forms saturate at the int limits and map NaN to 0 (numeric.hpp).
  static float Floor(float f) noexcept;
  static float Ceil(float f) noexcept;
  static float Round(float f) noexcept;  // half to even
  static int FloorToInt(float f) noexcept;
  static int CeilToInt(float f) noexcept;
  static int RoundToInt(float f) noexcept;  // half to even

  // The exact sRGB transfer curve on one channel.
  static float GammaToLinearSpace(float value) noexcept;
  static float LinearToGammaSpace(float value) noexcept;
  // Black-body colour at kelvin (clamped to [1000, 40000]), alpha 1; Tanner Helland's fit.
  // Callers include engine/math/color.hpp.
  static Color CorrelatedColorTemperatureToRGB(float kelvin) noexcept;
  // Classic 2D gradient (Perlin) noise mapped into [0, 1]; 0.5 on every integer lattice point.
  static float PerlinNoise(float x, float y) noexcept;

  // Powers of two. IsPowerOfTwo is false for 0 and negatives. NextPowerOfTwo gives the smallest
  // power of two >= value (1 for value <= 1; 2^30 for value > 2^30, the largest that fits).
  // ClosestPowerOfTwo gives the nearest one, a tie going to the larger (3 -> 4); 1 for value <= 1.
  static bool IsPowerOfTwo(int value) noexcept;
  static int NextPowerOfTwo(int value) noexcept;
  static int ClosestPowerOfTwo(int value) noexcept;
};

}  // namespace eng
