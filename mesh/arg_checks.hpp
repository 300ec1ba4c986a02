#pragma once
// Counts and divisors the builders divide by: one below its least value, or a divisor of 0, raises ArgumentError
// instead of building NaN vertices; so does a count that must match another and does not, instead of reading
// past a list.
#include <string>

#include "engine/errors/error_kinds.hpp"

namespace Velmor::ArgChecks {

// what names the operation and parameter, e.g. "Msh.Spiral: seg".
inline void AtLeast(const char* what, int value, int least) {
  if (value < least) {
    throw eng::ArgumentError(std::string(what) + " " + std::to_string(value) + " below " + std::to_string(least));
  }
}

inline void Equal(const char* what, int value, int expected) {
  if (value != expected) {
    throw eng::ArgumentError(std::string(what) + " " + std::to_string(value) + " not " + std::to_string(expected));
  }
}

inline void NonZero(const char* what, float value) {
  if (value == 0) throw eng::ArgumentError(std::string(what) + " 0");
}

}  // namespace Velmor::ArgChecks
