#pragma once
// The process's faults (SIGSEGV, SIGBUS) while a connection to the display is hung up or shut are taken as the
// display's libraries meeting its loss: the end's line is written and the process exits with its code (EndForFault,
// loss_end.hpp). Any other fault gets what it would have got without the watch (the system's default, the
// sanitizer's report). The handler runs on a stack of its own, so that a stack that overflowed reaches it.
namespace eng {

// Sets the handler, once; the calling thread gets the stack, unless it has one (a sanitizer's).
void WatchFaults();

}  // namespace eng
