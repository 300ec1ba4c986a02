/*
 * Computes ballistic paths under the application's gravity, whose y component is read anew by each
 * calculation. Launch velocities are solved either from an apex height or from a launch angle, and
 * Pnt and Pnts then turn such a velocity into positions. Heights are relative to the start point
 * a, and the solvers' square roots expect gravity with a negative y.
 */
#include "toolkit/scene/projectile_paths.hpp"

#include <cmath>

#include "toolkit/data/type_casts.hpp"
#include "toolkit/scene/app_queries.hpp"
#include "toolkit/values/quaternion_helpers.hpp"
#include "toolkit/values/scalar_trig.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace Velmor::Hpm {

namespace {

float Gy() { return A::G().y; }

eng::Vector3 Flat(eng::Vector3 v) { return {v.x, 0.0f, v.z}; }

// Rise to the apex h, then fall to dy.
float FlightTime(float h, float dy, float g) { return std::sqrt(-2.0f * h / g) + std::sqrt(2.0f * (dy - h) / g); }

}  // namespace

eng::Vector3 Pnt(eng::Vector3 a, eng::Vector3 v0, float time) {
  return a + v0 * time + eng::Vector3::up * (Gy() * time * time * 0.5f);
}

// The result holds a and then n evenly spaced points, the last at time itself: time 2 and n 4
// sample 0, 0.5, 1, 1.5 and 2. With n of 0 or less the loop is skipped, so only a is returned and
// no division by n takes place.
std::vector<eng::Vector3> Pnts(eng::Vector3 a, eng::Vector3 v0, float time, int n) {
  std::vector<eng::Vector3> pnts{a};
  for (int i = 1; i <= n; ++i) pnts.push_back(Pnt(a, v0, static_cast<float>(i) * time / static_cast<float>(n)));
  return pnts;
}

// With gravity -10 and an upward speed of 10 this gives 100 / 20 = 5.
float V0_H(eng::Vector3 v0) { return v0.y * v0.y / (-2.0f * Gy()); }

float V0_Ang(eng::Vector3 v0) {
  const float ang = V3::Ang(v0, Flat(v0));
  return v0.y < 0.0f ? -ang : ang;
}

// With downward gravity h must be at least 0 and no lower than b.y - a.y, or a square root turns
// NaN. For gravity -10, h 5 and equal heights, the time is 1 + 1 = 2 and the upward speed 10; a
// horizontal gap of 4 then needs speed 2.
eng::Vector3 H_V0(eng::Vector3 a, eng::Vector3 b, float h, float& time, float& ang) {
  const float g = Gy();
  time = FlightTime(h, b.y - a.y, g);
  const eng::Vector3 horizontal((b.x - a.x) / time, 0.0f, (b.z - a.z) / time);
  const float w = std::sqrt(-2.0f * g * h);
  const eng::Vector3 v0 = horizontal + eng::Vector3::up * (w * static_cast<float>(-ExtTypeCast::Sign(g)));
  ang = V3::Ang(v0, Flat(v0));
  return v0;
}

eng::Vector3 H_V0(eng::Vector3 a, eng::Vector3 b, float h) {
  float time = 0.0f;
  float ang = 0.0f;
  return H_V0(a, b, h, time, ang);
}

eng::Vector3 Ang_V0(eng::Vector3 a, eng::Vector3 b, float ang, float& time, float& h) {
  const float g = Gy();
  const float dy = b.y - a.y;
  const float d = eng::Vector3::Distance(Flat(a), Flat(b));
  const float k = M::Tan(ang);
  // Putting time d / u into the height equation gives dy = d * k + g * d * d / (2 * u * u), solved
  // here for the horizontal speed u. Under downward gravity b must lie below the straight launch
  // line, dy < d * k. For g -10, d 10, k 1 and dy 0, u is the root of 50, about 7.07, and h
  // becomes 2.5.
  const float u = std::sqrt(d * (d * g) / (2.0f * (dy - d * k)));
  const eng::Vector3 v0 = Q::LookRot(Flat(b - a), eng::Vector3::up) * V3::Yz(k * u, u);
  h = v0.y * v0.y / (-2.0f * g);
  time = FlightTime(h, dy, g);
  return v0;
}

eng::Vector3 Ang_V0(eng::Vector3 a, eng::Vector3 b, float ang) {
  float time = 0.0f;
  float h = 0.0f;
  return Ang_V0(a, b, ang, time, h);
}

}  // namespace Velmor::Hpm
