/*
 * Reads and writes single points of the line behind a shared range check, and resizes the list.
 * Writing doesn't grow the line, so the count must be set first.
 */
#include "engine/render/line_renderer.hpp"

#include <string>

#include "engine/errors/error_kinds.hpp"

namespace eng {
namespace {

void CheckIndex(int index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count)
    throw ArgumentOutOfRange("line point " + std::to_string(index) + " of " + std::to_string(count));
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) throw ArgumentOutOfRange("line point count " + std::to_string(count));
  // Growing keeps the existing points, and shrinking drops them from the end.
  positions_.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
  CheckIndex(index, positions_.size());
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  CheckIndex(index, positions_.size());
  positions_[static_cast<std::size_t>(index)] = position;
}

}  // namespace eng
