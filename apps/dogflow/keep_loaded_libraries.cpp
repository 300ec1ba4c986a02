// Sanitizer builds only: a library loaded at run time (the GL drivers a failed window tried) stays loaded to the end.
// The leak checker runs at exit and reads the caches such a library keeps as leaks of an unknown module once it is
// gone, a report no suppression can name; kept, they are reachable and not reported.
#include "engine/core/leak_checked.hpp"

#ifdef DOGFLOW_LEAK_CHECKED
extern "C" int dlclose(void*) { return 0; }
#endif
