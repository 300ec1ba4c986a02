#pragma once
// A texture painted pixel by pixel. Pixels are RGBA8, row by row from the bottom row (y = 0) up.
// Changes reach the GPU after Apply().
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/math/color.hpp"

namespace eng {

enum class FilterMode { Point, Bilinear };

class Texture2D : public Object {
 public:
  // Sizes below 1 raise ArgumentError.
  Texture2D(int width, int height);

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }

  // Coordinates outside the texture are clamped to its edge.
  Color GetPixel(int x, int y) const;
  // Coordinates outside the texture are ignored.
  void SetPixel(int x, int y, Color color);
  std::vector<Color32> GetPixels32() const { return pixels_; }
  // Width() * Height() colours, else ArgumentError.
  void SetPixels32(std::span<const Color32> pixels);

  // Marks the pixels for upload when they changed since the last Apply().
  void Apply() noexcept {
    if (!changed_) return;
    changed_ = false;
    ++revision_;
  }
  // Grows with every Apply() after a change; a backend uploads when it differs from what it holds.
  std::uint64_t Revision() const noexcept { return revision_; }

  FilterMode Filter() const noexcept { return filter_; }
  void SetFilter(FilterMode mode) noexcept { filter_ = mode; }

  // Raw RGBA8 bytes, 4 per pixel, Width() * Height() pixels. Writable access counts as a change.
  std::span<std::uint8_t> RawRgba() noexcept;
  std::span<const std::uint8_t> RawRgba() const noexcept;

 private:
  int width_;
  int height_;
  std::vector<Color32> pixels_;
  FilterMode filter_ = FilterMode::Bilinear;
  std::uint64_t revision_ = 1;
  bool changed_ = false;  // the first upload is due anyway: no backend holds revision 1 yet
};

}  // namespace eng
