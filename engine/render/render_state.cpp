/*
 * Registers the render module during static initialisation, with a reset function and a
 * Render-phase hook that advances animators, trails and particle systems.
 */
#include "engine/render/render_state.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/render_system.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(RenderState)

namespace {

void Init() {
  Engine::AddHook(FramePhase::Render, [] { RenderSystem::AdvanceAnimated(); });
}

[[maybe_unused]] const bool registered = RegisterModule(Module::Render, {&Init, &ResetToFresh<RenderState>});

}  // namespace

}  // namespace eng::detail
