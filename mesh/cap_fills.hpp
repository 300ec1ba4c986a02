#pragma once
// The triangles of the latest filled caps, by outline, winding and first index: a rebuild that fills the same
// outline again takes the triangles it found before instead of filling it anew.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/vector3.hpp"

namespace Velmor {

class CapFills {
 public:
  // Shp2D::Crt(outline).Ts(isCw, staIdx), remembered for the last few outlines of this thread.
  static const std::vector<int>& Ts(std::span<const eng::Vector3> outline, bool isCw, int staIdx);

 private:
  struct Entry {
    std::vector<eng::Vector3> outline;
    bool isCw = false;
    int staIdx = -1;
    std::vector<int> ts;
  };
  std::array<Entry, 8> entries_;
  std::size_t next_ = 0;
};

}  // namespace Velmor
