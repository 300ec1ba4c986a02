/*
 * Routes window events and the frame step around the editor's pause: F8 lifts it, and the step
 * runs only without it.
 */
#include "engine/app/editor_pause.hpp"

#include <SDL.h>

#include "engine/backends/window_input.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/platform.hpp"

namespace eng {

const char* const editorPauseUsage =
    "  F8 (in the window)    in editor mode, resumes the game held by the editor pause\n";

void FeedLoopEvent(const SDL_Event& event, const WindowView& view) {
  // Repeats are skipped, so holding F8 down resumes once.
  if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F8) Platform::Resume();
  FeedWindowEvent(event, view);
}

void StepUnlessPaused(float dt) {
  if (!Platform::IsPaused()) Engine::Step(dt);
}

}  // namespace eng
