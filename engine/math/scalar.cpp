/*
 * Computes the out-of-line scalar helpers. The angle functions build on one another: Repeat wraps
 * a difference, DeltaAngle makes it signed, and LerpAngle and MoveTowardsAngle step along it.
 * Nothing is stored here; SmoothDamp's state is the caller's currentVelocity, which has to be
 * passed back at each step.
 */
#include "engine/math/scalar.hpp"

#include <cmath>
#include <cstdint>

#include "engine/math/numeric.hpp"

namespace eng {

float Mathf::MoveTowards(float current, float target, float maxDelta) noexcept {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) noexcept {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) noexcept {
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Rational approximation of exp(-x): at x = 1 it gives 1 / 2.715 = 0.368. At x = 0 it is 1, so a
  // zero deltaTime leaves the value at current.
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float originalTo = target;
  // Shifts the goal to match the clamped distance, so target + change is still current and the
  // step starts without a jump.
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * k;
  float output = target + (change + temp) * k;
  // The two sides agree once the output has passed the real target, from below or from above.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = 0.0f;  // (output - originalTo) / deltaTime, without 0 / 0
  }
  return output;
}

float Mathf::Repeat(float t, float length) noexcept {
  // floor rounds toward minus infinity, so negatives wrap upward: Repeat(-30, 360) is -30 + 360 =
  // 330.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) noexcept {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) noexcept {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped 340 becomes -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) noexcept { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) noexcept {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aims at current + delta, not at target, to go the short way: 350 toward 10 by at most 5 gives
  // 355.
  return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) noexcept {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  // The absolute term keeps the strict < true for 0 against 0, where the relative term is 0.
  return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
}

float Mathf::Floor(float f) noexcept { return std::floor(f); }
float Mathf::Ceil(float f) noexcept { return std::ceil(f); }
float Mathf::Round(float f) noexcept { return RoundHalfEven(f); }
int Mathf::FloorToInt(float f) noexcept { return FloorToIntSaturated(f); }
int Mathf::CeilToInt(float f) noexcept { return CeilToIntSaturated(f); }
int Mathf::RoundToInt(float f) noexcept { return RoundToIntHalfEven(f); }

float Mathf::GammaToLinearSpace(float value) noexcept {
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) noexcept {
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

bool Mathf::IsPowerOfTwo(int value) noexcept { return value > 0 && (value & (value - 1)) == 0; }

int Mathf::NextPowerOfTwo(int value) noexcept {
  if (value <= 1) return 1;
  if (value > (1 << 30)) return 1 << 30;
  // Subtracting 1 first lets an exact power map to itself: 8 becomes 7 and returns 8. For 5, the 4
  // is smeared to 7 and also returns 8.
  std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) noexcept {
  if (value <= 1) return 1;
  if (value >= (1 << 30)) return 1 << 30;
  const int next = NextPowerOfTwo(value);
  const int prev = next >> 1;
  return (value - prev < next - value) ? prev : next;
}

}  // namespace eng
