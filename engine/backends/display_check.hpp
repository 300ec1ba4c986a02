#pragma once
// Whether a window can be shown, the one answer for a run, asked before it opens or writes anything: DISPLAY or
// WAYLAND_DISPLAY names a display and SDL's video starts on it (not on a driver that shows nothing, which SDL falls
// back to when the named server does not answer), or SDL_VIDEODRIVER chooses a driver by name and it starts.
// WAYLAND_DISPLAY counts only when its socket is there (its path, or its name in XDG_RUNTIME_DIR); with only one
// display left to try, only its driver is tried, so no other driver's library speaks. The display DISPLAY names is
// watched (display_watch.hpp) from before the video starts; the video started for the answer is the one the window
// then runs on.
#include <memory>
#include <string>

namespace eng {

// SDL's video subsystem started on a display that answers; quit when it goes, with the GL driver it started.
class SdlVideo {
 public:
  // The video, or null with why no window can be shown in missing (for a message).
  static std::unique_ptr<SdlVideo> Start(std::string& missing);
  // Why no window can be shown when the displays named do not answer (Start's missing then begins so).
  static std::string Unanswered();
  // Starts the OpenGL driver on the display, which the window would start otherwise: its start-up (the longest talk
  // with the display before the window) then belongs to the caller's check. A driver that does not start is left
  // for the window to report.
  void StartGlDriver();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

 private:
  SdlVideo() = default;

  bool glDriver_ = false;  // started here, let go with the video
};

}  // namespace eng
