#pragma once
// How the process ends once its window or its display is lost, chosen in one place for Xlib's handlers and the fault
// handler (display_watch.hpp, fault_watch.hpp). The run gives its end (SetLossEnd); until then, and for a loss met
// on another thread, the end is a line and an exit code.
#include <functional>
#include <string_view>

namespace eng {

// What a fault says while the display is gone, and what every end says by default.
inline constexpr std::string_view displayLostLine =
    "dogflow: the display was lost while the window was being made or drawn\n";

enum class Loss {
  display,          // the connection to the display broke
  windowBeingMade,  // the window was destroyed before it was shown
  window,           // the window was destroyed once shown
};

// From the calling thread on, a loss met on this thread runs end (which must not return: it ends the process); a
// fault, or a loss met on another thread or again inside end, writes line to stderr and exits with code, and a thread
// meeting the loss while end runs waits for it. Without end, every loss writes line and exits with code. Until a run
// sets its own: no end, displayLostLine and 1.
void SetLossEnd(std::function<void()> end, std::string_view line = displayLostLine, int code = 1);

// Ends the process for loss, as SetLossEnd says.
[[noreturn]] void EndForLoss(Loss loss) noexcept;
// Ends the process for a fault on a display that is gone: the line and the code. Safe in a signal handler.
[[noreturn]] void EndForFault() noexcept;

// Logs what was lost, in the run's words, as the end says it.
void SayWhatWasLost();

}  // namespace eng
