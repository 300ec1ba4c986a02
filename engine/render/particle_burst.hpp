#pragma once
// A burst of particles: at time seconds into the emission cycle, count particles, repeated cycleCount times
// every repeatInterval seconds, each firing with the given probability.
#include <cstdint>

#include "engine/render/min_max_curve.hpp"

namespace eng {

struct ParticleBurst {
  float time = 0.0f;
  MinMaxCurve count;
  int cycleCount = 1;
  float repeatInterval = 0.0f;

  ParticleBurst() = default;
  ParticleBurst(float time_, std::int16_t count_) : time(time_), count(static_cast<float>(count_)) {}
  ParticleBurst(float time_, MinMaxCurve count_) : time(time_), count(std::move(count_)) {}
  ParticleBurst(float time_, std::int16_t minCount, std::int16_t maxCount)
      : time(time_), count(static_cast<float>(minCount), static_cast<float>(maxCount)) {}
  ParticleBurst(float time_, MinMaxCurve count_, int cycles, float interval)
      : time(time_), count(std::move(count_)), cycleCount(cycles), repeatInterval(interval) {}
  ParticleBurst(float time_, std::int16_t minCount, std::int16_t maxCount, int cycles, float interval)
      : time(time_), count(static_cast<float>(minCount), static_cast<float>(maxCount)), cycleCount(cycles),
        repeatInterval(interval) {}
  ParticleBurst(float time_, std::int16_t count_, int cycles, float interval)
      : time(time_), count(static_cast<float>(count_)), cycleCount(cycles), repeatInterval(interval) {}

  float Probability() const noexcept { return probability_; }
  // Only 0..1; other values (and NaN) raise ArgumentError naming the value.
  void SetProbability(float probability);

 private:
  float probability_ = 1.0f;
};

}  // namespace eng
