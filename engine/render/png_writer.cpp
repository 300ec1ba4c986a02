#include "engine/render/png_writer.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace eng {

bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const Color32> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return false;
  stbi_flip_vertically_on_write(1);
  const int stride = width * 4;
  return stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), stride) != 0;
}

}  // namespace eng
