/*
 * Encodes pixels to PNG in memory, then puts the bytes on disk through a temporary file that takes
 * the target's name as the last step. WritePng checks and encodes, WriteReplacing does the file
 * work, and both report failure as text, with an empty string for success.
 */
#include "engine/render/png_writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/errors/system_reason.hpp"

namespace eng {

namespace {

// Writes bytes to a new file beside path and renames it over path; nothing when done, else why not.
std::string WriteReplacing(const std::filesystem::path& path, const unsigned char* bytes, std::size_t size) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // The same folder keeps both names on one file system, which rename needs; mkstemp overwrites
  // the X's in this string.
  std::string made = (folder / ".dogflow-shot-XXXXXX").string();
  const int fd = ::mkstemp(made.data());
  if (fd < 0) return SystemReason(errno);
  int error = 0;
  // write may take only part of the bytes, so the loop resumes at done.
  for (std::size_t done = 0; done < size && error == 0;) {
    const ssize_t wrote = ::write(fd, bytes + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) error = wrote < 0 ? errno : ENOSPC;
    else done += static_cast<std::size_t>(wrote);
  }
  // mkstemp creates the file for its owner only; this lets others read it.
  if (error == 0 && ::fchmod(fd, 0644) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // Closes even after an error, but keeps the first error.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(made.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(made.c_str());
    return SystemReason(error);
  }
  return {};
}

}  // namespace

std::string WritePng(const std::filesystem::path& path, int width, int height, std::span<const Color32> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return "no picture to write";
  stbi_flip_vertically_on_write(1);
  int size = 0;
  // stb allocates the result with malloc, hence free.
  const std::unique_ptr<unsigned char, decltype(&std::free)> png(
      stbi_write_png_to_mem(reinterpret_cast<const unsigned char*>(pixels.data()), width * 4, width, height, 4, &size),
      &std::free);
  if (!png) return "the picture cannot be encoded";
  return WriteReplacing(path, png.get(), static_cast<std::size_t>(size));
}

}  // namespace eng
