#pragma once
// Shared fixtures for the test programs.
#include <filesystem>
#include <string>

namespace testsupport {

// A file path in a fresh temporary folder, removed when the object goes.
class TempPath {
 public:
  explicit TempPath(const std::string& fileName);
  ~TempPath();
  TempPath(const TempPath&) = delete;
  TempPath& operator=(const TempPath&) = delete;
  const std::filesystem::path& Path() const { return path; }
  std::string String() const { return path.string(); }

 private:
  std::filesystem::path folder;
  std::filesystem::path path;
};

}  // namespace testsupport
