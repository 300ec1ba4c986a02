#pragma once
// Engine internals: the render module's state, reached through detail::ModuleState<RenderState>().
#include <array>
#include <filesystem>
#include <memory>

#include "engine/core/modules.hpp"
#include "engine/core/recorder.hpp"
#include "engine/math/color.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/render_backend.hpp"

namespace eng::detail {

struct CaptureRequest {
  std::filesystem::path path;
  int superSize = 1;
  bool pending = false;
  bool failed = false;  // the last capture drawn was not saved
};

struct RenderState {
  std::unique_ptr<RenderBackend> backend;  // none until one is set: the backends module sets the null one
  CaptureRequest capture;
  Recorder<OverlayBatch> overlay;
  Recorder<DebugLine> debugLines;
  Color ambientLight{0.25f, 0.25f, 0.25f, 1.0f};  // RenderSettings::ambientLight
  Primitives::ColliderHook colliderHook;
  std::array<Ref<Mesh>, 6> primitiveMeshes;  // by PrimitiveType, built on first use
  Ref<Material> defaultMaterial;             // made on first use
};

template <>
RenderState& ModuleState<RenderState>();

}  // namespace eng::detail
