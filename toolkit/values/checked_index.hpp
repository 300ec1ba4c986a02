#pragma once
// Element access that raises eng::ArgumentOutOfRange for an index outside the sequence.
#include <string>
#include <vector>

#include "engine/errors/error_kinds.hpp"

namespace Velmor {

inline void CheckIndex(long long i, std::size_t size) {
  if (i < 0 || static_cast<unsigned long long>(i) >= size) {
    throw eng::ArgumentOutOfRange("index " + std::to_string(i) + " outside [0, " + std::to_string(size) + ")");
  }
}

template <class T>
decltype(auto) ItemAt(T& sequence, long long i) {
  CheckIndex(i, sequence.size());
  return sequence[static_cast<std::size_t>(i)];
}

}  // namespace Velmor
