/*
 * Keeps the last eight results in a ring, one ring per thread, so no locking is needed.
 */
#include "mesh/cap_fills.hpp"

#include <algorithm>
#include <cstring>

#include "mesh/outline/shp2d.hpp"

namespace Velmor {

namespace {

// Bit for bit: a point that only compares equal (0 and -0) may fill differently.
bool Same(const eng::Vector3& a, const eng::Vector3& b) { return std::memcmp(&a, &b, sizeof(eng::Vector3)) == 0; }

}  // namespace

// The returned reference points into the ring: the eighth new outline after this one on the same
// thread overwrites it, so copy the triangles to keep them longer.
const std::vector<int>& CapFills::Ts(std::span<const eng::Vector3> outline, bool isCw, int staIdx) {
  thread_local CapFills fills;
  for (Entry& e : fills.entries_)
    if (e.isCw == isCw && e.staIdx == staIdx && std::ranges::equal(e.outline, outline, Same)) return e.ts;
  Entry& e = fills.entries_[fills.next_];
  fills.next_ = (fills.next_ + 1) % fills.entries_.size();
  e.outline.assign(outline.begin(), outline.end());
  e.isCw = isCw;
  e.staIdx = staIdx;
  e.ts = Geometry::Shp2D::Crt(e.outline).Ts(isCw, staIdx);
  return e.ts;
}

}  // namespace Velmor
