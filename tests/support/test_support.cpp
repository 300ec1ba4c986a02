/*
 * Implements the helpers that give tests a private folder, read files and folders back for
 * comparison, and change an environment variable for a limited time.
 */
#include "tests/support/test_support.hpp"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testsupport {

TempPath::TempPath(const std::string& fileName) {
  // The process id keeps parallel test programs apart, the counter keeps objects within one
  // program apart. Only the folder is created, not the file.
  static std::atomic<int> counter{0};
  folder = std::filesystem::temp_directory_path() /
           ("dogflow-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(folder);
  path = folder / fileName;
}

TempPath::~TempPath() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    // Links are tested first because is_regular_file follows them: a link to a file would
    // otherwise be listed with its target's bytes.
    if (entry.is_symlink()) contents[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
    else if (entry.is_regular_file()) contents[name] = ReadFile(entry.path());
    else contents[name] = "folder";
  }
  return contents;
}

EnvironmentVariable::EnvironmentVariable(const char* name_, const char* value) : name(name_) {
  // Copied before the change, which may invalidate the pointer from getenv. An empty optional
  // means the variable was unset, which differs from set to an empty string.
  if (const char* old = std::getenv(name.c_str())) saved = old;
  value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
}

EnvironmentVariable::~EnvironmentVariable() {
  saved ? setenv(name.c_str(), saved->c_str(), 1) : unsetenv(name.c_str());
}

void ExpectNear(eng::Vector3 actual, eng::Vector3 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace testsupport
