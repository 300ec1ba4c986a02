/*
 * Evaluates a value over time from keys sorted by time. The ordering is set up by SetKeys and kept
 * by AddKey, and Evaluate relies on it for its binary search. A time outside the keys is first
 * folded back by the wrap mode of its side, then the two keys around it are blended.
 */
#include "engine/render/animation_curve.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  // Keys at the same time span nothing; this avoids a division by zero.
  if (!(span > 0.0f)) return a.value;
  // An infinite tangent times a zero weight would give NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so span scales them to the segment's 0 to 1 range.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// Maps a time outside [first, last] back inside by the wrap mode.
float Wrap(float time, float first, float last, WrapMode mode) {
  const float length = last - first;
  if (mode == WrapMode::Clamp || !(length > 0.0f)) return std::clamp(time, first, last);
  // PingPong repeats after going there and back, hence twice the length. With keys from 0 to 2,
  // time 3 gives offset 3, mirrored to 4 - 3 = 1.
  float offset = std::fmod(time - first, mode == WrapMode::Loop ? length : 2.0f * length);
  // fmod keeps the sign of its first argument: looping over 0 to 2, time -0.5 gives -0.5, then
  // 1.5.
  if (offset < 0.0f) offset += mode == WrapMode::Loop ? length : 2.0f * length;
  if (mode == WrapMode::PingPong && offset > length) offset = 2.0f * length - offset;
  return first + offset;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Keys at equal times are kept, in the order given; AddKey refuses them.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  if (time < first) time = Wrap(time, first, last, preWrapMode);
  if (time > last) time = Wrap(time, first, last, postWrapMode);
  // The first key strictly after time, so a time exactly on a key starts that key's segment, and
  // the last key's time finds the end.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.end()) return keys_.back().value;
  if (next == keys_.begin()) return keys_.front().value;
  return Hermite(*(next - 1), *next, time);
}

}  // namespace eng
