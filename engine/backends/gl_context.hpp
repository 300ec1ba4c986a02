#pragma once
// An OpenGL 3.3 core context: in an SDL window, or off-screen (an EGL context without a surface, else a
// hidden SDL window on the display). Made current on creation. Once the display of an SDL window is lost (see
// display_watch.hpp) nothing more is sent to it: no frame is shown, and the window, the context and SDL's video
// are left to the process's end.
#include <memory>
#include <string>

#include "engine/backends/display_check.hpp"

struct SDL_Window;

namespace eng {

class GlContext {
 public:
  // Null (with the reason in error) when no context can be made. The window, on the display video started on,
  // starts hidden, for the caller to place and show. When the display is lost on the way the context comes back
  // as far as it was made, which may be no window at all; DisplayLost() then says so.
  static std::unique_ptr<GlContext> CreateWindowed(std::unique_ptr<SdlVideo> video, const char* title, int width,
                                                   int height, std::string& error);
  static std::unique_ptr<GlContext> CreateOffscreen(std::string& error);

  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // The visible window, or null off-screen.
  SDL_Window* Window() const noexcept { return shown_ ? window_ : nullptr; }
  // Whether frames go to the window: there is one, and its display was not lost.
  bool Showing() const;
  // Size of the window's drawable in pixels (0 x 0 off-screen).
  void DrawableSize(int& width, int& height) const;
  void Swap();

 private:
  GlContext() = default;

  SDL_Window* window_ = nullptr;
  void* sdlContext_ = nullptr;
  bool shown_ = false;
  void* eglDisplay_ = nullptr;
  void* eglContext_ = nullptr;
  std::unique_ptr<SdlVideo> video_;  // the video the SDL window runs on, quit after it
};

}  // namespace eng
