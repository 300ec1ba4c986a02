#pragma once
// A small file system of its own (a tmpfs of a given size) mounted on a fresh temporary folder, for tests of what
// happens when the disk fills. Mounting needs the right to: without it the folder stays unmounted and Mounted()
// says so, for the test to skip.
#include <cstddef>
#include <filesystem>
#include <string>

namespace testsupport {

class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted; }
  const std::filesystem::path& Folder() const { return folder; }
  // Fills the disk with one file until nothing more fits.
  void Fill() const;

 private:
  std::filesystem::path folder;
  bool mounted = false;
};

}  // namespace testsupport
