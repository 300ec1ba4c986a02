#pragma once
// The frame loop while the window is minimised or hidden: no game time passes and nothing is drawn, the sound
// pauses, and the loop waits for the window's events instead of spinning.
#include <functional>

namespace eng {

class Window;

// False at once while the window is shown. Else pauses the sound and waits for the window's events, handling each as
// the loop does (FeedLoopEvent), until the window is shown again (the sound then plays on) or finished() holds; true.
// finished() is asked at least every tenth of a second, since a quit signal or a lost display brings no event.
bool StandStillWhileHidden(Window& window, const std::function<bool()>& finished);

}  // namespace eng
