/*
 * Mounts a tmpfs of limited size on a folder named after the process and a counter, and fills it
 * on request.
 */
#include "tests/support/small_disk.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <atomic>
#include <vector>

namespace testsupport {

SmallDisk::SmallDisk(std::size_t bytes) {
  static std::atomic<int> counter{0};
  folder = std::filesystem::temp_directory_path() /
           ("dogflow-disk-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(folder);
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // Unmounting comes first, since a mount point cannot be removed. MNT_DETACH lets it succeed even
  // while files inside are open.
  if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void SmallDisk::Fill() const {
  const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  // Whole blocks may stop with up to 4095 bytes left; single bytes use up that rest.
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
}

}  // namespace testsupport
