/*
 * Evaluates colour and alpha as two separate tracks and joins them into one colour. Both go
 * through the same sampler, which sorts its own copy of the keys, so the stored lists keep the
 * caller's order. The sampler reads the last key and so needs a list that isn't empty; Evaluate
 * checks that first.
 */
#include "engine/render/gradient.hpp"

#include <algorithm>

namespace eng {
namespace {

// Value of keys (with .time) at t, each key's value given by get; lerp blends two values.
template <class Key, class Get, class Lerp>
auto Sample(std::vector<Key> keys, float t, GradientMode mode, Get get, Lerp lerp) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  const auto next = std::find_if(keys.begin(), keys.end(), [t](const Key& k) { return k.time >= t; });
  // Past the last key its value holds.
  if (next == keys.end()) return get(keys.back());
  if (next == keys.begin() || mode == GradientMode::Fixed) return get(*next);
  const Key& before = *(next - 1);
  const float span = next->time - before.time;
  // With keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way; Fixed would have returned the
  // key at 0.6.
  return lerp(get(before), get(*next), span > 0.0f ? (t - before.time) / span : 1.0f);
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const float t = std::clamp(time, 0.0f, 1.0f);
  Color color = Color::white;
  if (!colorKeys_.empty())
    color = Sample(
        colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
  float alpha = 1.0f;
  if (!alphaKeys_.empty())
    alpha = Sample(
        alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float s) { return a + (b - a) * s; });
  // Replaces any alpha the colour keys carry.
  color.a = alpha;
  return color;
}

}  // namespace eng
