#pragma once
// The null render backend: draws nothing and keeps the last frame for queries. The default backend (engine/
// backends/default_backends.hpp).
#include <cstddef>
#include <vector>

#include "engine/render/render_backend.hpp"

namespace eng {

class NullBackend final : public RenderBackend {
 public:
  void Draw(const RenderFrame& frame, const std::vector<OverlayBatch>& overlay) override;
  bool ReadPixels(std::vector<Color32>&, int&, int&) override { return false; }

  const RenderFrame& LastFrame() const noexcept { return last_; }
  std::size_t LastOverlayBatches() const noexcept { return overlayBatches_; }
  int FramesDrawn() const noexcept { return frames_; }

 private:
  RenderFrame last_;
  std::size_t overlayBatches_ = 0;
  int frames_ = 0;
};

}  // namespace eng
