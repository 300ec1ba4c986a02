#include "engine/render/overlay.hpp"

namespace eng {
namespace {

std::vector<OverlayBatch>& Store() {
  static std::vector<OverlayBatch> batches;
  return batches;
}

}  // namespace

void Overlay::Add(OverlayBatch batch) { Store().push_back(std::move(batch)); }
const std::vector<OverlayBatch>& Overlay::Batches() { return Store(); }
void Overlay::Clear() { Store().clear(); }

}  // namespace eng
