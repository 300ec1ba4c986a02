#pragma once
// Shared fixtures for the test programs.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/math/vector3.hpp"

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

// An environment variable set to value (unset for nullptr) while the object lives, then put back; children the
// test starts inherit it.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value);
  ~EnvironmentVariable();
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  std::string name;
  std::optional<std::string> saved;
};

// The bytes of the file at path; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Every entry below folder by its relative name: a file's bytes, a link's "-> target", "folder" for a folder.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);

// Each component of actual within tolerance of expected's; what labels a failure.
void ExpectNear(eng::Vector3 actual, eng::Vector3 expected, float tolerance, const char* what = "");

}  // namespace testsupport
