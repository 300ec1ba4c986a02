#pragma once
// Counts the builders divide by: one below its least value raises ArgumentError instead of building NaN
// vertices.
#include <string>

#include "engine/errors/error_kinds.hpp"

namespace Velmor::ArgChecks {

// what names the operation and parameter, e.g. "Msh.Spiral: seg".
inline void AtLeast(const char* what, int value, int least) {
  if (value < least) {
    throw eng::ArgumentError(std::string(what) + " " + std::to_string(value) + " below " + std::to_string(least));
  }
}

}  // namespace Velmor::ArgChecks
