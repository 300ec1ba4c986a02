#pragma once
// ExtOther: random numbers from ranges held in 2D vectors.
#include "engine/math/vector2.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/values/random_picks.hpp"

namespace Velmor::ExtOther {

// Between a.x and a.y, both ends possible.
inline float Rnd(eng::Vector2 a) { return Velmor::Rnd::Rng(a.x, a.y); }
// An integer from a.x up to but not including a.y; from a.x to a.y both included.
inline float Rnd(eng::Vector2Int a) { return static_cast<float>(Velmor::Rnd::Rng(a.x, a.y)); }
inline float RndIn(eng::Vector2Int a) { return static_cast<float>(Velmor::Rnd::RngIn(a.x, a.y)); }
// Between a - d and a + d.
inline float RndD(float a, float d) { return Velmor::Rnd::Rng(a - d, a + d); }

}  // namespace Velmor::ExtOther
