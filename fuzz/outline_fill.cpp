// Feeds arbitrary outlines with holes to the triangulator: stars rounded to a small grid (so that rings
// touch, repeat points and run along each other) at a scale the input picks, or raw floats (NaN,
// infinities, subnormals). Every triangle it gives must name points of the outline.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "engine/math/vector2.hpp"
#include "mesh/outline/polygon.hpp"
#include "mesh/outline/triangulator.hpp"

namespace {

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  float Raw() {
    std::array<uint8_t, 4> bytes{Byte(), Byte(), Byte(), Byte()};
    float f;
    std::memcpy(&f, bytes.data(), sizeof f);
    return f;
  }

 private:
  const uint8_t* data_;
  size_t size_, at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  const uint8_t shape = in.Byte();
  const int holes = shape % 4;
  const bool raw = (shape & 0x80) != 0;
  constexpr std::array<float, 6> scales{1.0f, 1e-3f, 0.1f, 1e6f, 1e30f, 1e-30f};
  const float scale = scales[(shape >> 2) % scales.size()];
  std::vector<std::vector<eng::Vector2>> rings(static_cast<std::size_t>(holes) + 1);
  for (auto& ring : rings) ring.resize(in.Byte() % 24);
  for (auto& ring : rings) {
    if (raw) {
      for (auto& p : ring) p = {in.Raw(), in.Raw()};
      continue;
    }
    // A star round the ring's centre: each point at its own distance, the angles turning evenly.
    const int centreX = static_cast<int8_t>(in.Byte()) % 16, centreY = static_cast<int8_t>(in.Byte()) % 16;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const double angle = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(ring.size());
      const int distance = in.Byte() % 16;
      ring[i] = {static_cast<float>(std::lround(centreX + distance * std::cos(angle))) * scale,
                 static_cast<float>(std::lround(centreY + distance * std::sin(angle))) * scale};
    }
  }
  std::vector<std::span<const eng::Vector2>> holeSpans(rings.begin() + 1, rings.end());
  const Velmor::Geometry::Polygon polygon(rings[0], holeSpans);
  Velmor::Geometry::Triangulator triangulator(polygon);
  const auto triangles = triangulator.Triangulate();
  if (!triangles) return 0;
  if (triangles->size() % 3 != 0) std::abort();
  for (const int index : *triangles) {
    if (index < 0 || index >= polygon.numPoints()) std::abort();
  }
  return 0;
}
