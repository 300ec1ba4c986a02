#pragma once
// The game window: a resizable SDL window with the OpenGL backend, opened portrait at the largest size of the
// game's aspect, up to 540 x 960, that fits the display's usable area together with the window manager's frame
// (fitted again once the frame is known, which is after the window is shown). The game view keeps its aspect in a window
// of any shape (bars beside or above it); the platform's screen size is the view's. Closing the window requests the
// quit. The window is watched from before SDL makes it until its own release: its destruction by another program,
// or the loss of its display, ends the run where Xlib meets it (display_watch.hpp), and then nothing of the window,
// its context or its GL backend is let go: they are the process's until it exits.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/display_check.hpp"
#include "engine/backends/gl_context.hpp"
#include "engine/input/view_box.hpp"

union SDL_Event;

namespace eng {

class GlBackend;

class Window {
 public:
  // A window on the display video started on; null (with the reason in error) when no window or context can be
  // made.
  static std::unique_ptr<Window> Open(std::unique_ptr<SdlVideo> video, std::string& error,
                                      const char* title = "dogflow");
  // Off-screen drawing of width x height (for --screenshot without a window); same contract.
  static std::unique_ptr<Window> OpenOffscreen(std::string& error, int width = 540, int height = 960);
  ~Window();

  using Forward = std::function<void(const SDL_Event&, const WindowView&)>;

  // Handles window events (close, resize, minimised or hidden and shown again) and a frame that became known;
  // every event is also passed to forward when given, with the mapping of window points to the view's screen.
  void PumpEvents(const Forward& forward = {});
  // Waits up to longest for the window's next event, then handles it and those after it as PumpEvents does.
  void AwaitEvents(std::chrono::milliseconds longest, const Forward& forward = {});
  // Whether the window is minimised or hidden, as SDL last learnt it from the window system (never for the off-screen
  // surface): what the window is, not what an event said.
  bool Hidden() const noexcept;

 private:
  explicit Window(std::unique_ptr<GlContext> context);
  void Handle(const SDL_Event& event, const Forward& forward);
  // The view's box and screen size for the window's current size.
  void FitViewToWindow();
  // Makes the GL backend, owned here, and has the render system draw through it.
  void DrawWithOwnBackend();

  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlBackend> backend_;  // drawn through by the render system, let go of before the context
  WindowView view_;
  bool frameFitted_ = false;  // the window manager's frame is known and the window fitted with it
};

}  // namespace eng
