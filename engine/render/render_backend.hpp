#pragma once
// A drawing backend. Draw renders one frame and the overlay batches on top; ReadPixels gives the last frame
// drawn, bottom row first (false when the backend keeps no pixels).
#include <vector>

#include "engine/math/color.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/render_frame.hpp"

namespace eng {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Draw(const RenderFrame& frame, const std::vector<OverlayBatch>& overlay) = 0;
  virtual bool ReadPixels(std::vector<Color32>& pixels, int& width, int& height) = 0;
};

}  // namespace eng
