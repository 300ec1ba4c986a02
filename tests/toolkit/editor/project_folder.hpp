#pragma once
// A fresh project folder as the working folder, the engine reset in editor mode; the old working folder and
// the folder's removal come back when the fixture goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/harness.hpp"
#include "engine/core/platform.hpp"

namespace projecttest {

namespace fs = std::filesystem;

class ProjectFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Platform::SetEditor(true);
    before = fs::current_path();
    root = fs::temp_directory_path() /
           ("dogflow-project-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "project");
    project = fs::canonical(root / "project");
    fs::current_path(project);
  }
  void TearDown() override {
    fs::current_path(before);
    fs::remove_all(root);
  }

  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Marks the file old, so a later write shows in its time.
  static void Age(const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  static bool Unwritten(const fs::path& path) {
    return fs::last_write_time(path) < fs::file_time_type::clock::now() - std::chrono::minutes(30);
  }

  eng::Harness harness;
  fs::path before;
  fs::path root;     // holds the project and what lies outside it
  fs::path project;  // the working folder
};

}  // namespace projecttest
