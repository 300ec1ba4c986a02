/*
 * Hooks the UI into the frame, keeping the hook ids in a static array so that a repeated call
 * replaces its hooks.
 */
#include "engine/ui/ui_system.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/gui.hpp"

namespace eng {

void InstallUi() {
  static int hooks[3] = {-1, -1, -1};
  // Ids start at -1, so the first call removes nothing.
  for (int id : hooks)
    if (id >= 0) Engine::RemoveHook(id);
  EventSystem::Reset();
  hooks[0] = Engine::AddHook(FramePhase::Input, [] { EventSystem::Process(); });
  hooks[1] = Engine::AddHook(FramePhase::Render, [] { Canvas::DrawAll(); });
  hooks[2] = Engine::AddHook(FramePhase::GuiBegin, [] { Gui::BeginPass(); });
}

}  // namespace eng
