/*
 * Holds the frame loop in an event wait while the window is hidden.
 */
#include "engine/app/hidden_window.hpp"

#include <chrono>

#include "engine/app/editor_pause.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/backends/window.hpp"

namespace eng {

bool StandStillWhileHidden(Window& window, const std::function<bool()>& finished) {
  if (!window.Hidden()) return false;
  constexpr std::chrono::milliseconds longestWait{100};
  AudioDevice::SetPaused(true);
  while (window.Hidden() && !finished()) window.AwaitEvents(longestWait, FeedLoopEvent);
  // A quit while hidden ends the run silent.
  AudioDevice::SetPaused(window.Hidden());
  // True also when finished() ended the wait, so it does not tell that the window is shown again.
  return true;
}

}  // namespace eng
