/*
 * Hooks the input's frame start into the Input phase, then installs the audio device.
 */
#include "engine/app/services.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace eng {

void InstallFrameServices() {
  Engine::AddHook(FramePhase::Input, [] { Input::Global().BeginFrame(); });
  AudioDevice::Install();
}

}  // namespace eng
