#include "engine/audio/audio_device.hpp"

#include "engine/audio/audio_state.hpp"

namespace eng {

using detail::AudioState;
using detail::ModuleState;

void AudioDevice::SetOutput(std::unique_ptr<AudioOutput> output) {
  ModuleState<AudioState>().output = output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

int AudioDevice::SampleRate() noexcept { return ModuleState<AudioState>().output->SampleRate(); }

void AudioDevice::Advance(float seconds) { ModuleState<AudioState>().output->Advance(seconds); }

}  // namespace eng
