#include "engine/app/services.hpp"

#include "engine/app/primitive_colliders.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng {

void InstallFrameServices() {
  Engine::AddHook(FramePhase::Input, [] { Input::Global().BeginFrame(); });
  // The UI reads the input of the frame, so it comes after the input hook.
  InstallUi();
  AudioDevice::Install();
  RenderSystem::Install();
  InstallPrimitiveColliders();
}

}  // namespace eng
