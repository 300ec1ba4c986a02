#include "engine/ui/ui_state.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/gui.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(UiState)

namespace {

// Pointer events come after the input hook, canvases are drawn with the render hooks, and the GUI state is
// reset at the start of the GUI pass.
void Init() {
  Engine::AddHook(FramePhase::Input, [] { EventSystem::Process(); });
  Engine::AddHook(FramePhase::Render, [] { Canvas::DrawAll(); });
  Engine::AddHook(FramePhase::GuiBegin, [] { Gui::BeginPass(); });
}

[[maybe_unused]] const bool registered = RegisterModule(Module::Ui, {&Init, &ResetToFresh<UiState>});

}  // namespace

}  // namespace eng::detail
