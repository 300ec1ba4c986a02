#pragma once
// Ps: particle bursts, min-max curves and min-max gradients in one call. Counts given as integers are 16-bit.
#include <cstdint>

#include "engine/math/color.hpp"
#include "engine/render/animation_curve.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/min_max_curve.hpp"
#include "engine/render/min_max_gradient.hpp"
#include "engine/render/particle_burst.hpp"

namespace Velmor::Ps {

// One cycle, interval 0 and probability 1 unless given.
inline eng::ParticleBurst B(float t, std::int16_t cnt) { return {t, cnt}; }
inline eng::ParticleBurst B(float t, eng::MinMaxCurve cnt) { return {t, std::move(cnt)}; }
inline eng::ParticleBurst B(float t, std::int16_t minCnt, std::int16_t maxCnt) { return {t, minCnt, maxCnt}; }
inline eng::ParticleBurst B(float t, eng::MinMaxCurve cnt, int cycleCnt, float repInterval) {
  return {t, std::move(cnt), cycleCnt, repInterval};
}
inline eng::ParticleBurst B(float t, std::int16_t minCnt, std::int16_t maxCnt, int cycleCnt, float repInterval) {
  return {t, minCnt, maxCnt, cycleCnt, repInterval};
}
// The count as a constant curve.
inline eng::ParticleBurst B(float t, std::int16_t cnt, int cycleCnt, float repInterval) {
  return B(t, eng::MinMaxCurve(static_cast<float>(cnt)), cycleCnt, repInterval);
}
// Then probability p: only 0 .. 1, other values raise ArgumentError.
inline eng::ParticleBurst Bp(float t, std::int16_t cnt, int cycleCnt, float repInterval, float p) {
  eng::ParticleBurst burst = B(t, cnt, cycleCnt, repInterval);
  burst.SetProbability(p);
  return burst;
}

inline eng::MinMaxCurve Mmc(float f) { return {f}; }
inline eng::MinMaxCurve Mmc(float mul, eng::AnimationCurve ac) { return {mul, std::move(ac)}; }
inline eng::MinMaxCurve Mmc(float min, float max) { return {min, max}; }
inline eng::MinMaxCurve Mmc(float mul, eng::AnimationCurve min, eng::AnimationCurve max) {
  return {mul, std::move(min), std::move(max)};
}

inline eng::MinMaxGradient Mmg(eng::Color c) { return {c}; }
inline eng::MinMaxGradient Mmg(eng::Gradient g) { return {std::move(g)}; }
inline eng::MinMaxGradient Mmg(eng::Color min, eng::Color max) { return {min, max}; }
inline eng::MinMaxGradient Mmg(eng::Gradient min, eng::Gradient max) { return {std::move(min), std::move(max)}; }

}  // namespace Velmor::Ps
