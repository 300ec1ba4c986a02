/*
 * Gives the render system and the audio device a newly made null implementation each, handing over
 * ownership of both.
 */
#include "engine/backends/default_backends.hpp"

#include <memory>

#include "engine/audio/audio_device.hpp"
#include "engine/backends/null_audio_output.hpp"
#include "engine/backends/null_backend.hpp"
#include "engine/render/render_system.hpp"

namespace eng {

void InstallNullBackends() {
  RenderSystem::SetBackend(std::make_unique<NullBackend>());
  AudioDevice::SetOutput(std::make_unique<NullAudioOutput>());
}

}  // namespace eng
