// folder_swapper A B SECONDS: exchanges the entries A and B (a folder and a link, say) over and over, as fast as it
// can, until it is killed or SECONDS have passed. Prints "swapping" once the first exchange is done, so the caller
// knows the race is on. Exit code 2 for bad arguments, 1 when an exchange fails.
#include <fcntl.h>
#include <stdio.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: folder_swapper A B SECONDS\n", stderr);
    return 2;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[3]));
  for (unsigned long n = 0;; ++n) {
    if (renameat2(AT_FDCWD, argv[1], AT_FDCWD, argv[2], RENAME_EXCHANGE) != 0) {
      std::perror("folder_swapper");
      return 1;
    }
    if (n == 0) {
      std::puts("swapping");
      std::fflush(stdout);
    }
    if (n % 256 == 0 && std::chrono::steady_clock::now() > end) return 0;
  }
}
