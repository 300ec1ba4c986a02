/*
 * Keeps a copy of the frame but only the overlay's batch count.
 */
#include "engine/backends/null_backend.hpp"

namespace eng {

void NullBackend::Draw(const RenderFrame& frame, const std::vector<OverlayBatch>& overlay) {
  last_ = frame;
  overlayBatches_ = overlay.size();
  ++frames_;
}

}  // namespace eng
