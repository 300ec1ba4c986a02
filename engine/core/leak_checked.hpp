#pragma once
// DOGFLOW_LEAK_CHECKED is defined in sanitizer builds, whose leak checker runs at exit.
#if defined(__SANITIZE_ADDRESS__)
#define DOGFLOW_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOGFLOW_LEAK_CHECKED 1
#endif
#endif
