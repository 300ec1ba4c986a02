#pragma once
// Turns the window's events into the engine's input: the left mouse button as pointer button 0, Escape as the
// back key, Home as the home key, typed text with backspace and return.
union SDL_Event;

namespace eng {

void FeedWindowEvent(const SDL_Event& event);

}  // namespace eng
