#pragma once
// Writes RGBA8 pixels (bottom row first) as a PNG file; false when the file cannot be written.
#include <filesystem>
#include <span>

#include "engine/math/color.hpp"

namespace eng {

bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const Color32> pixels);

}  // namespace eng
