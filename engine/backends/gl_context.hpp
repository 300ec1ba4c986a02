#pragma once
// An OpenGL 3.3 core context: in an SDL window, or off-screen (an EGL context without a surface, else a
// hidden SDL window on the display). A display lost on the way ends the run there (see display_watch.hpp).
#include <memory>
#include <string>

#include "engine/backends/display_check.hpp"

struct SDL_Window;

namespace eng {

class GlContext {
 public:
  // The window alone, on the display video started on, hidden, for the caller to watch, give its context
  // (MakeCurrent), place and show; null (with the reason in error) when SDL makes none.
  static std::unique_ptr<GlContext> CreateWindowed(std::unique_ptr<SdlVideo> video, const char* title, int width,
                                                   int height, std::string& error);
  // Made current; null (with the reason in error) when no context can be made.
  static std::unique_ptr<GlContext> CreateOffscreen(std::string& error);
  // Makes the window's context and makes it current; false with the reason in error.
  bool MakeCurrent(std::string& error);

  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // The visible window, or null off-screen.
  SDL_Window* Window() const noexcept { return shown_ ? window_ : nullptr; }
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
