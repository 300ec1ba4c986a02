/*
 * Holds the pixels in one array and notes in changed_ whether they were touched, which Apply()
 * turns into a new revision. The setters compare first, so writing equal pixels causes no upload.
 */
#include "engine/render/texture2d.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/errors/error_kinds.hpp"

namespace eng {

static_assert(sizeof(Color32) == 4, "RawRgba relies on packed Color32");

Texture2D::Texture2D(int width, int height) : width_(width), height_(height) {
  if (width < 1 || height < 1)
    throw ArgumentError("texture size must be positive, got " + std::to_string(width) + "x" + std::to_string(height));
  // Starts opaque white. Each factor is widened before multiplying, so a large size does not
  // overflow int.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32(255, 255, 255, 255));
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Row-major index: in a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color32& pixel = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  // Compared after conversion to 8-bit channels, so a colour that differs only below that
  // precision is no change.
  const Color32 value(color);
  if (std::memcmp(&pixel, &value, sizeof value) == 0) return;
  pixel = value;
  changed_ = true;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size())
    throw ArgumentError("SetPixels32 needs " + std::to_string(pixels_.size()) + " colours, got " +
                        std::to_string(pixels.size()));
  if (std::memcmp(pixels.data(), pixels_.data(), pixels_.size() * sizeof(Color32)) == 0) return;
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
  changed_ = true;
}

std::span<std::uint8_t> Texture2D::RawRgba() noexcept {
  // Writes through the span cannot be seen, so handing it out sets the flag. Writing after a later
  // Apply() needs a fresh call.
  changed_ = true;
  return {reinterpret_cast<std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
}

std::span<const std::uint8_t> Texture2D::RawRgba() const noexcept {
  return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
}

}  // namespace eng
