#pragma once
// The game window: a resizable SDL window (portrait 540 x 960 by default) with the OpenGL backend. Opening it
// sets the platform's screen size and the render backend; closing the window, or losing it or its display,
// requests the quit.
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/gl_context.hpp"

union SDL_Event;

namespace eng {

class Window {
 public:
  // Null (with the reason in error) when no window or context can be made.
  static std::unique_ptr<Window> Open(std::string& error, int width = 540, int height = 960,
                                      const char* title = "dogflow");
  // Off-screen drawing of width x height (for --screenshot without a window); same contract.
  static std::unique_ptr<Window> OpenOffscreen(std::string& error, int width = 540, int height = 960);
  ~Window();

  // Handles window events (close, resize); every event is also passed to forward when given.
  void PumpEvents(const std::function<void(const SDL_Event&)>& forward = {});

 private:
  explicit Window(std::unique_ptr<GlContext> context) : context_(std::move(context)) {}

  std::unique_ptr<GlContext> context_;
};

}  // namespace eng
