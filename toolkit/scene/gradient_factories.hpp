#pragma once
// G: colour gradients holding exactly the keys given, and their keys.
#include <utility>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/render/gradient.hpp"

namespace Velmor::G {

inline eng::Gradient C(std::vector<eng::GradientColorKey> cKeys, std::vector<eng::GradientAlphaKey> aKeys,
                       eng::GradientMode mode = eng::GradientMode::Blend) {
  eng::Gradient g;
  g.SetKeys(std::move(cKeys), std::move(aKeys));
  g.mode = mode;
  return g;
}
inline eng::GradientColorKey Ck(eng::Color c, float t) { return {c, t}; }
inline eng::GradientAlphaKey Ak(float a, float t) { return {a, t}; }

}  // namespace Velmor::G
