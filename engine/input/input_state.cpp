#include "engine/input/input_state.hpp"

#include "engine/core/engine.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(InputState)

namespace {

// The input hook is the first of every frame: every other part reads the frame's input.
void Init() {
  Engine::AddHook(FramePhase::Input, [] { Input::Global().BeginFrame(); });
}

[[maybe_unused]] const bool registered = RegisterModule(Module::Input, {&Init, &ResetToFresh<InputState>});

}  // namespace

}  // namespace eng::detail
