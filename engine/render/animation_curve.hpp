#pragma once
// A curve of keys (time, value, in and out tangents) evaluated by cubic Hermite segments. Before the first and
// after the last key the wrap modes apply. An infinite tangent holds the earlier key's value over its segment.
#include <span>
#include <vector>

namespace eng {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float in, float out)
      : time(time_), value(value_), inTangent(in), outTangent(out) {}
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight line from (t0, v0) to (t1, v1); flat ease from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // No keys give 0, one key its value.
  float Evaluate(float time) const;

  // Keys stay ordered by time. AddKey returns the new key's index, or -1 when a key at that time exists.
  const std::vector<Keyframe>& Keys() const noexcept { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  int Length() const noexcept { return static_cast<int>(keys_.size()); }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
