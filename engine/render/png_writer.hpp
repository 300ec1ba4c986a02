#pragma once
// Writes RGBA8 pixels (bottom row first) as a PNG file. The file is written beside the target under a new name,
// every write and the close checked, then renamed into place: a failure leaves no partial file and the old file, if
// any, as it was.
#include <filesystem>
#include <span>
#include <string>

#include "engine/math/color.hpp"

namespace eng {

// Nothing when written, else why not (one line).
std::string WritePng(const std::filesystem::path& path, int width, int height, std::span<const Color32> pixels);

}  // namespace eng
