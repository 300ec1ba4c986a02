/*
 * Draws random indices, rotations, points and colours from the shared random source. Each
 * operation advances that one sequence, so the number and order of draws inside a function affect
 * what later callers get. Composite results draw into named locals first, and the shorter ColHsv
 * forms pass defaults along to the eight-argument one.
 */
#include "toolkit/values/random_picks.hpp"

#include "toolkit/values/colour_factories.hpp"

namespace Velmor::Rnd {

int Idx(int i, int n) {
  if (n < 2) return 0;
  // A negative i stands for the last index, so Idx(-1, 5) yields 0 to 3.
  const int excluded = i < 0 ? n - 1 : i;
  // Redrawing keeps the remaining indices equally likely; the n < 2 exit guarantees that an
  // accepted index exists.
  for (;;) {
    const int draw = Idx(n);
    if (draw != excluded) return draw;
  }
}

eng::Quaternion R() { return eng::Random::Rotation(); }
eng::Quaternion Ru() { return eng::Random::RotationUniform(); }
eng::Quaternion Ry() { return eng::Quaternion::Euler(0.0f, Rng(0.0f, 360.0f), 0.0f); }
eng::Vector3 OnUnitSphere() { return eng::Random::OnUnitSphere(); }
eng::Vector3 InUnitSphere() { return eng::Random::InsideUnitSphere(); }
eng::Vector2 InUnitCircle() { return eng::Random::InsideUnitCircle(); }
eng::Vector2 OnUnitCircle() { return InUnitCircle().normalized(); }

eng::Vector3 Pos(eng::Vector3 a, eng::Vector3 b) {
  // Sorting per component lets a and b be any two opposite corners.
  const eng::Vector3 lo = eng::Vector3::Min(a, b);
  const eng::Vector3 hi = eng::Vector3::Max(a, b);
  const float x = Rng(lo.x, hi.x);
  const float y = Rng(lo.y, hi.y);
  const float z = Rng(lo.z, hi.z);
  return {x, y, z};
}

eng::Vector3 CenSz(eng::Vector3 cen, eng::Vector3 sz) {
  // Half of sz lies on each side: cen.x 10 with sz.x 4 gives 8 to 12.
  const float x = Rng(cen.x - sz.x * 0.5f, cen.x + sz.x * 0.5f);
  const float y = Rng(cen.y - sz.y * 0.5f, cen.y + sz.y * 0.5f);
  const float z = Rng(cen.z - sz.z * 0.5f, cen.z + sz.z * 0.5f);
  return {x, y, z};
}

eng::Color C() {
  const float r = F();
  const float g = F();
  const float b = F();
  return {r, g, b, 1.0f};
}

eng::Color Ca() { return ColHsv(0.0f, 1.0f); }

eng::Color ColHsv(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax, float aMin, float aMax) {
  const float h = hMin + (hMax - hMin) * F();
  const float s = sMin + (sMax - sMin) * F();
  const float v = vMin + (vMax - vMin) * F();
  eng::Color color = C::HsvRgb(h, s, v);
  color.a = aMin + (aMax - aMin) * F();
  return color;
}

eng::Color ColHsv(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax) {
  // Equal alpha ends give exactly 1, yet the fourth draw still happens.
  return ColHsv(hMin, hMax, sMin, sMax, vMin, vMax, 1.0f, 1.0f);
}
eng::Color ColHsv(float hMin, float hMax, float sMin, float sMax) { return ColHsv(hMin, hMax, sMin, sMax, 0.0f, 1.0f); }
eng::Color ColHsv(float hMin, float hMax) { return ColHsv(hMin, hMax, 0.0f, 1.0f); }

}  // namespace Velmor::Rnd
