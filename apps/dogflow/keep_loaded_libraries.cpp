// Sanitizer builds only: a library loaded at run time (the GL drivers a failed window tried) stays loaded to the end.
// The leak checker runs at exit and reads the caches such a library keeps as leaks of an unknown module once it is
// gone, a report no suppression can name; kept, they are reachable and not reported.
#if defined(__SANITIZE_ADDRESS__)
#define DOGFLOW_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOGFLOW_LEAK_CHECKED 1
#endif
#endif

#ifdef DOGFLOW_LEAK_CHECKED
extern "C" int dlclose(void*) { return 0; }
#endif
