#pragma once
// Turns the window's events into the engine's input: the left mouse button as pointer button 0, Escape as the
// back key, Home as the home key, typed text with the editing keys' codes (backspace, return, the arrows, Home
// and End with or without Shift, Ctrl+A). Pointer points map through the view's box in the window.
#include "engine/input/view_box.hpp"

union SDL_Event;

namespace eng {

void FeedWindowEvent(const SDL_Event& event, const WindowView& view);

}  // namespace eng
