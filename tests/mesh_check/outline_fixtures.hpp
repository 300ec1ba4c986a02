#pragma once
// The outline fixtures of tests/data/outlines: rings of points read from their JSON files, and the
// counts and deviations expected of them.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector2.hpp"

namespace outlinefixtures {

// A JSON value of numbers, arrays and objects (strings only as keys).
struct Json {
  double number = 0.0;
  std::vector<Json> items;
  std::map<std::string, Json> fields;

  static Json Parse(const std::string& text);
  const Json& operator[](const std::string& key) const;
};

// tests/data/outlines under $DOGFLOW_SOURCE_DIR, else under the working directory.
std::filesystem::path Folder();
Json ReadJson(const std::filesystem::path& path);

using Ring = std::vector<eng::Vector2>;

// The rings of a JSON array of rings of [x, y] points, a closing repeat of each first point dropped.
std::vector<Ring> ReadRings(const std::filesystem::path& path);

struct Fixture {
  std::string name;
  std::vector<Ring> rings;  // the outer ring, then the holes; a closing repeat of the first point dropped
  int triangles = 0;        // what the reference library gives
  double deviation = 0.0;   // the largest deviation accepted of it
};

// Every fixture named in expected.json, in the order of its names.
std::vector<Fixture> All();

}  // namespace outlinefixtures
