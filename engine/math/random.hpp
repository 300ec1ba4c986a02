#pragma once
// The process-wide uniform random source (ARCHITECTURE "Randomness").
//
// Every draw of Random goes through the current RandomSource's NextValue(), one float in
// [0, 1] with both ends possible. The built-in source is xoshiro128** seeded by InitState
// (splitmix32 expansion), so a seed gives the same sequence on every platform. The default
// state before any InitState is that of InitState(0); the app seeds it from --seed (or the clock).
// Tests replace the source with SetSource (non-owning) or ScopedRandomSource, e.g. a ScriptedRandom.
//
// Draw order (each "draw" is one NextValue() call, u1 first):
//   Value()                   1 draw: u1.
//   Range(float a, float b)   1 draw: a + (b - a) * u1, u1 == 1 gives b exactly; kept within [a, b].
//   Range(int a, int b)       b <= a: a, no draw. Otherwise 1 draw: a + floor(u1 * (b - a)), u1 == 1
//                             gives b - 1. Exact spacing up to spans of 2^24.
//   InsideUnitCircle()        2 draws: angle = 2 pi u1, radius = sqrt(u2); (r cos, r sin).
//   OnUnitSphere()            2 draws: z = 2 u1 - 1, angle = 2 pi u2; (sqrt(1 - z^2) cos, sqrt(1 - z^2) sin, z).
//   InsideUnitSphere()        3 draws: OnUnitSphere's two (u1, u2), then radius = cbrt(u3).
//   RotationUniform()         3 draws (Shoemake): a = sqrt(1 - u1), b = sqrt(u1), t1 = 2 pi u2,
//                             t2 = 2 pi u3; (a sin t1, a cos t1, b sin t2, b cos t2).
//   Rotation()                the same as RotationUniform().
// Not synchronised: use it on the engine's main thread.
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // One uniform value in [0, 1], both ends possible.
  virtual float NextValue() = 0;
};

// xoshiro128** with values k / (2^24 - 1) from the top 24 bits of each output.
class XoshiroRandom final : public RandomSource {
 public:
  struct State {
    std::uint32_t s[4];
  };
  explicit XoshiroRandom(std::uint32_t seed = 0) noexcept { Seed(seed); }
  void Seed(std::uint32_t seed) noexcept;
  std::uint32_t NextUInt() noexcept;
  float NextValue() override;
  State GetState() const noexcept { return state_; }
  void SetState(const State& s) noexcept { state_ = s; }

 private:
  State state_{};
};

// Returns queued values in order; running out raises eng::InvalidOperation.
// Values are handed out as given (not clamped), so tests can script exact ends such as 1.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<float> values) : queue_(values) {}
  void Push(float value) { queue_.push_back(value); }
  void Push(std::initializer_list<float> values) { queue_.insert(queue_.end(), values); }
  float NextValue() override;
  std::size_t Remaining() const noexcept { return queue_.size(); }
  // How many values were drawn so far.
  std::size_t Draws() const noexcept { return draws_; }

 private:
  std::deque<float> queue_;
  std::size_t draws_ = 0;
};

struct Random {
  // Seeds the built-in generator (even while another source is set).
  static void InitState(int seed) noexcept;
  static XoshiroRandom::State GetState() noexcept;
  static void SetState(const XoshiroRandom::State& state) noexcept;

  // The current source draws from now on; the caller keeps it alive until ResetSource.
  static void SetSource(RandomSource& source) noexcept;
  // Back to the built-in generator, which keeps its state.
  static void ResetSource() noexcept;
  static RandomSource& Source() noexcept;

  static float Value();
  static float Range(float minInclusive, float maxInclusive);
  static int Range(int minInclusive, int maxExclusive);
  static Vector2 InsideUnitCircle();
  static Vector3 OnUnitSphere();
  static Vector3 InsideUnitSphere();
  static Quaternion RotationUniform();
  static Quaternion Rotation();
};

// Sets a source for the guard's lifetime and restores the previous one afterwards.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(RandomSource& source) noexcept : previous_(&Random::Source()) {
    Random::SetSource(source);
  }
  ~ScopedRandomSource() { Random::SetSource(*previous_); }
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

 private:
  RandomSource* previous_;
};

}  // namespace eng
