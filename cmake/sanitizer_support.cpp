// Linked into every executable of a sanitizer build (cmake/targets.cmake); no library of the product holds it.

// The leak checker's defaults, so that a test, a child process or a run by hand needs no LSAN_OPTIONS:
// - suppressions: the system libraries' caches listed in scripts/lsan-suppressions.txt;
// - print_suppressions=0: a run that passes writes no table of the suppressions it used to standard error;
// - intercept_tls_get_addr=0: the checker of GCC 13 and LLVM 16 and older takes the bounds of a thread's dynamic
//   TLS block from a header glibc has not written since 2.25. The GL driver's shader compiler keeps such a block on
//   the drawing thread; when malloc places it 16 bytes past a page start, the checker reads its own chunk header as
//   those bounds and crashes at exit. The dynamic linker allocates these blocks, and the checker scans its
//   allocations as roots anyway.
extern "C" const char* __lsan_default_options() {
  return "suppressions='" DOGFLOW_LSAN_SUPPRESSIONS "':print_suppressions=0:intercept_tls_get_addr=0";
}

// A library loaded at run time (the GL and EGL drivers, those a failed window tried) stays loaded to the end. The
// checker runs at exit and reads the caches such a library keeps as leaks of an unknown module once it is unloaded,
// a report no suppression can name; kept loaded, they stay reachable.
extern "C" int dlclose(void*) { return 0; }
