#pragma once
// Indexed access shared by the math types: the member at index i in the order listed, or ArgumentOutOfRange.
#include <cstddef>

#include "engine/errors/error_kinds.hpp"

namespace eng::detail {

inline void CheckIndex(int i, int end, const char* what) {
  if (i < 0 || i >= end) throw ArgumentOutOfRange(what);
}

template <class T, class V, std::size_t N>
struct IndexedMembers {
  V T::*members[N];
  const char* what;

  // self's member i; const when self is.
  template <class Self>
  auto& Of(Self& self, int i) const {
    CheckIndex(i, static_cast<int>(N), what);
    return self.*members[i];
  }
};

}  // namespace eng::detail
