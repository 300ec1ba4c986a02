/*
 * Supplies random numbers and the shapes built from them. Draws run from Value() through the
 * pointer held by Current() to that source's NextValue(), while seeding and state access go
 * straight to the BuiltIn() generator whichever source is set. Both live in function statics
 * shared by the whole process. Results depend on the order of draws, so reordering or adding a
 * Value() call changes what a given seed produces.
 */
#include "engine/math/random.hpp"

#include <cmath>

#include "engine/errors/error_kinds.hpp"

namespace eng {

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

// k must be 1 to 31, because a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// splitmix32 (Mueller's integer hash over a Weyl sequence).
std::uint32_t SplitMix32(std::uint32_t& state) {
  std::uint32_t z = (state += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

// A function-local static is built on first use, so draws made during other static initialisation
// still find it ready.
XoshiroRandom& BuiltIn() {
  static XoshiroRandom generator{0};
  return generator;
}

RandomSource*& Current() {
  static RandomSource* source = &BuiltIn();
  return source;
}

}  // namespace

void XoshiroRandom::Seed(std::uint32_t seed) noexcept {
  std::uint32_t sm = seed;
  for (auto& word : state_.s) word = SplitMix32(sm);
  // An all-zero state would stay zero forever, since the step only xors, shifts and rotates.
  if ((state_.s[0] | state_.s[1] | state_.s[2] | state_.s[3]) == 0) state_.s[0] = 1;
}

std::uint32_t XoshiroRandom::NextUInt() noexcept {
  std::uint32_t* s = state_.s;
  // The output and t both need s[1] as it was before the xors below change it.
  const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

// 24 bits fit a float exactly and 16777215 is 2^24 - 1, so the largest draw gives exactly 1.
float XoshiroRandom::NextValue() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

float ScriptedRandom::NextValue() {
  if (queue_.empty()) throw InvalidOperation("ScriptedRandom: no scripted value left");
  const float v = queue_.front();
  queue_.pop_front();
  ++draws_;
  return v;
}

void Random::InitState(int seed) noexcept { BuiltIn().Seed(static_cast<std::uint32_t>(seed)); }
XoshiroRandom::State Random::GetState() noexcept { return BuiltIn().GetState(); }
void Random::SetState(const XoshiroRandom::State& state) noexcept { BuiltIn().SetState(state); }
void Random::SetSource(RandomSource& source) noexcept { Current() = &source; }
void Random::ResetSource() noexcept { Current() = &BuiltIn(); }
RandomSource& Random::Source() noexcept { return *Current(); }

float Random::Value() { return Current()->NextValue(); }

float Random::Range(float minInclusive, float maxInclusive) {
  const float u = Value();
  // Returned directly because min + (max - min) can round to something other than max.
  if (u == 1.0f) return maxInclusive;
  const float r = minInclusive + (maxInclusive - minInclusive) * u;
  // Bounds may come in reversed: Range(5, 2) with u = 0.5 gives 3.5, and the clamp still needs
  // them sorted.
  const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
  const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
  return r < lo ? lo : (r > hi ? hi : r);  // NaN passes through
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const double u = Value();
  // Computed in 64 bits, as INT_MIN to INT_MAX does not fit an int.
  const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
  const double offset = std::floor(u * static_cast<double>(span));
  std::int64_t k = 0;
  if (offset >= static_cast<double>(span)) {
    k = span - 1;  // u == 1
  } else if (offset > 0.0) {
    k = static_cast<std::int64_t>(offset);
  }  // negative or NaN values from a scripted source give minInclusive
  return static_cast<int>(minInclusive + k);
}

Vector2 Random::InsideUnitCircle() {
  const double angle = kTwoPi * Value();
  // Area grows with the square of the radius, so the root keeps points from bunching at the
  // centre: a draw of 0.25 gives radius 0.5, which encloses a quarter of the disc.
  const double radius = std::sqrt(static_cast<double>(Value()));
  return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

Vector3 Random::OnUnitSphere() {
  // Equal slices of z cover equal areas of a sphere, so a uniform z gives uniform points.
  const double z = 2.0 * Value() - 1.0;
  const double angle = kTwoPi * Value();
  const double r = std::sqrt(std::fmax(0.0, 1.0 - z * z));
  return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)), static_cast<float>(z)};
}

Vector3 Random::InsideUnitSphere() {
  const Vector3 direction = OnUnitSphere();
  // Volume grows with the cube of the radius: a draw of 0.125 gives 0.5.
  const float radius = static_cast<float>(std::cbrt(static_cast<double>(Value())));
  return direction * radius;
}

Quaternion Random::RotationUniform() {
  const double u1 = Value();
  const double t1 = kTwoPi * Value();
  const double t2 = kTwoPi * Value();
  // a and b satisfy a^2 + b^2 = 1, so the result is unit length before rounding; fmax covers
  // scripted values outside [0, 1].
  const double a = std::sqrt(std::fmax(0.0, 1.0 - u1));
  const double b = std::sqrt(std::fmax(0.0, u1));
  return Quaternion{static_cast<float>(a * std::sin(t1)), static_cast<float>(a * std::cos(t1)),
                    static_cast<float>(b * std::sin(t2)), static_cast<float>(b * std::cos(t2))}
      .normalized();
}

Quaternion Random::Rotation() { return RotationUniform(); }

}  // namespace eng
