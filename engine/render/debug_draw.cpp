/*
 * Keeps debug lines in the module's render state, each stamped with the time it goes. Rays are
 * stored as lines, and entries stay listed until Expire or Clear removes them.
 */
#include "engine/render/debug_draw.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/render_state.hpp"

namespace eng {

using detail::ModuleState;
using detail::RenderState;

void DebugDraw::Line(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
  // A negative duration counts as 0.
  ModuleState<RenderState>().debugLines.Add({start, end, color, depthTest, Time::Now() + std::max(0.0f, duration)});
}

void DebugDraw::Ray(Vector3 start, Vector3 direction, Color color, float duration, bool depthTest) {
  Line(start, start + direction, color, duration, depthTest);
}

const std::vector<DebugLine>& DebugDraw::Lines() { return ModuleState<RenderState>().debugLines.Records(); }

void DebugDraw::Expire(float now) {
  // Inclusive, so a line added at time 5 with duration 0 goes at Expire(5).
  ModuleState<RenderState>().debugLines.DropIf([now](const DebugLine& line) { return line.expires <= now; });
}

void DebugDraw::Clear() { ModuleState<RenderState>().debugLines.Clear(); }

}  // namespace eng
