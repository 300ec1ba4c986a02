#pragma once
// Ps: particle bursts, min-max curves and min-max gradients in one call. Counts given as integers are 16-bit
// signed; one outside that range raises ArgumentError.
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/errors/error_kinds.hpp"
#include "engine/math/color.hpp"
#include "engine/render/animation_curve.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/min_max_curve.hpp"
#include "engine/render/min_max_gradient.hpp"
#include "engine/render/particle_burst.hpp"

namespace Velmor::Ps {

namespace detail {
// A count beyond the 16-bit range raises ArgumentError instead of wrapping.
template <std::integral I>
std::int16_t Cnt(I cnt) {
  if (!std::in_range<std::int16_t>(cnt))
    throw eng::ArgumentError("a burst count lies in -32768 .. 32767, got " + std::to_string(cnt));
  return static_cast<std::int16_t>(cnt);
}
}  // namespace detail

// One cycle, interval 0 and probability 1 unless given.
template <std::integral I>
eng::ParticleBurst B(float t, I cnt) {
  return {t, detail::Cnt(cnt)};
}
inline eng::ParticleBurst B(float t, eng::MinMaxCurve cnt) { return {t, std::move(cnt)}; }
template <std::integral I, std::integral J>
eng::ParticleBurst B(float t, I minCnt, J maxCnt) {
  return {t, detail::Cnt(minCnt), detail::Cnt(maxCnt)};
}
inline eng::ParticleBurst B(float t, eng::MinMaxCurve cnt, int cycleCnt, float repInterval) {
  return {t, std::move(cnt), cycleCnt, repInterval};
}
template <std::integral I, std::integral J>
eng::ParticleBurst B(float t, I minCnt, J maxCnt, int cycleCnt, float repInterval) {
  return {t, detail::Cnt(minCnt), detail::Cnt(maxCnt), cycleCnt, repInterval};
}
// The count as a constant curve.
template <std::integral I>
eng::ParticleBurst B(float t, I cnt, int cycleCnt, float repInterval) {
  return B(t, eng::MinMaxCurve(static_cast<float>(detail::Cnt(cnt))), cycleCnt, repInterval);
}
// Then probability p: only 0 .. 1, other values raise ArgumentError.
template <std::integral I>
eng::ParticleBurst Bp(float t, I cnt, int cycleCnt, float repInterval, float p) {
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
