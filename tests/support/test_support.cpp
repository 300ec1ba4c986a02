#include "tests/support/test_support.hpp"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testsupport {

TempPath::TempPath(const std::string& fileName) {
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

EnvironmentVariable::EnvironmentVariable(const char* name_, const char* value) : name(name_) {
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
