/*
 * Forwards each call to the output held in the audio module's state; with none set, calls do
 * nothing and the sample rate is 0. The mixer's mutex is not taken here.
 */
#include "engine/audio/audio_device.hpp"

#include "engine/audio/audio_state.hpp"

namespace eng {

using detail::AudioState;
using detail::ModuleState;

void AudioDevice::SetOutput(std::unique_ptr<AudioOutput> output) {
  ModuleState<AudioState>().output = std::move(output);
}

int AudioDevice::SampleRate() noexcept {
  const auto& output = ModuleState<AudioState>().output;
  return output ? output->SampleRate() : 0;
}

void AudioDevice::Advance(float seconds) {
  if (const auto& output = ModuleState<AudioState>().output) output->Advance(seconds);
}

void AudioDevice::SetPaused(bool paused) {
  if (const auto& output = ModuleState<AudioState>().output) output->SetPaused(paused);
}

}  // namespace eng
