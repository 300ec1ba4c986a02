/*
 * Forwards each call to one batch list in the module's shared render state, so all callers add to,
 * read and clear the same list.
 */
#include "engine/render/overlay.hpp"

#include "engine/render/render_state.hpp"

namespace eng {

using detail::ModuleState;
using detail::RenderState;

void Overlay::Add(OverlayBatch batch) { ModuleState<RenderState>().overlay.Add(std::move(batch)); }
const std::vector<OverlayBatch>& Overlay::Batches() { return ModuleState<RenderState>().overlay.Records(); }
void Overlay::Clear() { ModuleState<RenderState>().overlay.Clear(); }

}  // namespace eng
