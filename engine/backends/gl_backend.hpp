#pragma once
// OpenGL 3.3 core backend: lit forward shading (ambient, directional and point lights), material colour and
// main texture, clockwise front faces with back faces culled, opaque then blended objects back to front, then
// the overlay. Draws into an off-screen framebuffer of the frame's size; with a window the result is copied
// to the window and shown.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backends/gl_context.hpp"
#include "engine/render/render_backend.hpp"

namespace eng {

class GlBackend final : public RenderBackend {
 public:
  // The context must stay current and outlive the backend.
  explicit GlBackend(GlContext& context);
  ~GlBackend() override;

  void Draw(const RenderFrame& frame, const std::vector<OverlayBatch>& overlay) override;
  bool ReadPixels(std::vector<Color32>& pixels, int& width, int& height) override;
  // Texture images sent to the GPU so far.
  std::uint64_t TextureUploads() const noexcept;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace eng
