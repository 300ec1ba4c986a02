/*
 * Checks a burst's probability before storing it, so a rejected value leaves the old one in place.
 */
#include "engine/render/particle_burst.hpp"

#include <string>

#include "engine/errors/error_kinds.hpp"

namespace eng {

void ParticleBurst::SetProbability(float probability) {
  // The negated test also catches NaN, which fails both comparisons.
  if (!(probability >= 0.0f && probability <= 1.0f))
    throw ArgumentError("burst probability must lie in [0, 1], got " + std::to_string(probability));
  probability_ = probability;
}

}  // namespace eng
