#pragma once
// The editor's pause in the frame loop: while it holds (Platform::RequestPause in editor mode) the loop runs no
// engine step, so the game's time stands still, yet it still handles the window's events and draws; the pause
// key lifts it.
union SDL_Event;

namespace eng {

struct WindowView;

// The --help line that names the pause key.
extern const char* const editorPauseUsage;

// The pause key lifts the pause; every event then goes on to the game's input.
void FeedLoopEvent(const SDL_Event& event, const WindowView& view);
// The engine's step of dt, unless the editor's pause holds.
void StepUnlessPaused(float dt);

}  // namespace eng
