/*
 * Loads the outline fixtures through a small recursive JSON reader. The parse functions share one
 * cursor, at, which each moves past what it consumed, and malformed text throws. All takes the
 * fixture names from expected.json and reads the rings of each from the file of that name.
 */
#include "tests/mesh_check/outline_fixtures.hpp"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace outlinefixtures {

namespace {

// The cast matters because std::isspace is undefined for negative char values.
void SkipSpace(const std::string& text, std::size_t& at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
}

void Expect(const std::string& text, std::size_t& at, char c) {
  SkipSpace(text, at);
  if (at >= text.size() || text[at] != c) throw std::runtime_error(std::string("JSON: expected ") + c);
  ++at;
}

// A key ends at the next quote, so keys must not contain escaped quotes.
std::string ParseKey(const std::string& text, std::size_t& at) {
  Expect(text, at, '"');
  const std::size_t end = text.find('"', at);
  if (end == std::string::npos) throw std::runtime_error("JSON: open string");
  std::string key = text.substr(at, end - at);
  at = end + 1;
  return key;
}

// Anything that opens neither an array nor an object must be a number, so strings, true and null
// as values throw.
Json ParseValue(const std::string& text, std::size_t& at) {
  SkipSpace(text, at);
  if (at >= text.size()) throw std::runtime_error("JSON: unexpected end");
  Json value;
  const char c = text[at];
  if (c == '[' || c == '{') {
    const char close = c == '[' ? ']' : '}';
    ++at;
    SkipSpace(text, at);
    // Empty brackets are handled before the loop, which demands an element each time round; a
    // trailing comma therefore throws.
    if (at < text.size() && text[at] == close) return ++at, value;
    for (;;) {
      if (c == '[') {
        value.items.push_back(ParseValue(text, at));
      } else {
        std::string key = ParseKey(text, at);
        Expect(text, at, ':');
        // A repeated key overwrites the earlier value.
        value.fields[key] = ParseValue(text, at);
      }
      SkipSpace(text, at);
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      Expect(text, at, close);
      return value;
    }
  }
  char* end = nullptr;
  value.number = std::strtod(text.c_str() + at, &end);
  if (end == text.c_str() + at) throw std::runtime_error("JSON: bad number");
  at = static_cast<std::size_t>(end - text.c_str());
  return value;
}

std::vector<Ring> RingsOf(const Json& json) {
  std::vector<Ring> rings;
  for (const Json& ring : json.items) {
    Ring& points = rings.emplace_back();
    for (const Json& p : ring.items) {
      // Throws when a point has fewer than two coordinates and ignores further ones.
      points.push_back({static_cast<float>(p.items.at(0).number), static_cast<float>(p.items.at(1).number)});
    }
    // Compared after narrowing to float: a square written with five points, the last equal to the
    // first, keeps four.
    if (points.size() > 1 && eng::Vector2::ExactlyEqual(points.front(), points.back())) points.pop_back();
  }
  return rings;
}

}  // namespace

Json Json::Parse(const std::string& text) {
  std::size_t at = 0;
  Json value = ParseValue(text, at);
  SkipSpace(text, at);
  if (at != text.size()) throw std::runtime_error("trailing text in JSON");
  return value;
}

// Throws rather than adding a field, also on arrays and numbers, whose fields are empty.
const Json& Json::operator[](const std::string& key) const {
  const auto found = fields.find(key);
  if (found == fields.end()) throw std::runtime_error("no JSON field " + key);
  return found->second;
}

std::filesystem::path Folder() {
  const char* root = std::getenv("DOGFLOW_SOURCE_DIR");
  return std::filesystem::path(root && *root ? root : ".") / "tests" / "data" / "outlines";
}

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  return Json::Parse(text.str());
}

std::vector<Ring> ReadRings(const std::filesystem::path& path) { return RingsOf(ReadJson(path)); }

std::vector<Fixture> All() {
  const Json expected = ReadJson(Folder() / "expected.json");
  std::vector<Fixture> fixtures;
  for (const auto& [name, count] : expected["triangles"].fields) {
    Fixture fixture{name, {}, static_cast<int>(count.number), 0.0};
    // The errors object must exist even if it is empty; a fixture it does not name keeps a
    // deviation of 0.
    const auto& errors = expected["errors"].fields;
    if (const auto error = errors.find(name); error != errors.end()) fixture.deviation = error->second.number;
    // A missing or malformed file throws and ends the whole load, so no fixture is silently
    // skipped.
    fixture.rings = ReadRings(Folder() / (name + ".json"));
    fixtures.push_back(std::move(fixture));
  }
  return fixtures;
}

}  // namespace outlinefixtures
