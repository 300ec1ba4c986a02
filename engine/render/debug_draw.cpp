#include "engine/render/debug_draw.hpp"

#include <algorithm>

#include "engine/core/time.hpp"

namespace eng {
namespace {

std::vector<DebugLine>& Store() {
  static std::vector<DebugLine> lines;
  return lines;
}

}  // namespace

void DebugDraw::Line(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
  Store().push_back({start, end, color, depthTest, Time::Now() + std::max(0.0f, duration)});
}

void DebugDraw::Ray(Vector3 start, Vector3 direction, Color color, float duration, bool depthTest) {
  Line(start, start + direction, color, duration, depthTest);
}

const std::vector<DebugLine>& DebugDraw::Lines() { return Store(); }

void DebugDraw::Expire(float now) {
  std::erase_if(Store(), [now](const DebugLine& line) { return line.expires <= now; });
}

void DebugDraw::Clear() { Store().clear(); }

}  // namespace eng
