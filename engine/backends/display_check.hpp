#pragma once
// Whether a window can be shown, the one answer for a run, asked before it opens or writes anything: DISPLAY or
// WAYLAND_DISPLAY names a display and SDL's video starts on it (not on a driver that shows nothing, which SDL falls
// back to when the named server does not answer), or SDL_VIDEODRIVER chooses a driver by name and it starts; a
// display lost while the video starts does not answer either. The video started for the answer, its display watched
// (display_watch.hpp), is the one the window then runs on.
#include <memory>
#include <string>

namespace eng {

// SDL's video subsystem started on a display that answers; quit (and its display no longer watched) when it goes,
// unless it was left to the process's end.
class SdlVideo {
 public:
  // The video, or null with why no window can be shown in missing (for a message).
  static std::unique_ptr<SdlVideo> Start(std::string& missing);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // For a display that was lost: quitting would talk to a server that is gone, so the subsystem stays started.
  void LeaveToProcessEnd() noexcept { left_ = true; }

 private:
  SdlVideo() = default;

  bool left_ = false;
};

}  // namespace eng
