#pragma once
// Counts and divisors the builders divide by: one below its least value, or a divisor of 0, raises ArgumentError
// instead of building NaN vertices.
#include <string>

#include "engine/errors/error_kinds.hpp"

namespace Velmor::ArgChecks {

// what names the operation and parameter, e.g. "Msh.Spiral: seg".
inline void AtLeast(const char* what, int value, int least) {
  if (value < least) {
    throw eng::ArgumentError(std::string(what) + " " + std::to_string(value) + " below " + std::to_string(least));
  }
}

inline void NonZero(const char* what, float value) {
  if (value == 0) throw eng::ArgumentError(std::string(what) + " 0");
}

}  // namespace Velmor::ArgChecks
