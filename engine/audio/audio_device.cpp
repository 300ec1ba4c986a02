#include "engine/audio/audio_device.hpp"

#include <cmath>
#include <mutex>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/sdl_audio_output.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

namespace eng {
namespace {

constexpr int kNullRate = 48000;

struct DeviceState {
  SdlAudioOutput sdl;
  double pendingFrames = 0.0;  // fractions of a frame carried between advances
  int hook = -1;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

}  // namespace

void AudioDevice::Install() {
  DeviceState& state = State();
  if (state.hook >= 0) Engine::RemoveHook(state.hook);
  state.hook = Engine::AddHook(FramePhase::Input, [] { Advance(Time::UnscaledDelta()); });
}

bool AudioDevice::OpenSdl() { return State().sdl.Open(); }

void AudioDevice::Close() { State().sdl.Close(); }

AudioBackend AudioDevice::Backend() noexcept { return State().sdl.IsOpen() ? AudioBackend::Sdl : AudioBackend::Null; }

int AudioDevice::SampleRate() noexcept { return State().sdl.IsOpen() ? State().sdl.Rate() : kNullRate; }

void AudioDevice::Advance(float seconds) {
  DeviceState& state = State();
  if (state.sdl.IsOpen() || !(seconds > 0.0f)) return;
  state.pendingFrames += static_cast<double>(seconds) * kNullRate;
  const double whole = std::floor(state.pendingFrames);
  state.pendingFrames -= whole;
  std::lock_guard lock(AudioMixer::Mutex());
  AudioMixer::Mix(nullptr, static_cast<int>(whole), kNullRate);
}

}  // namespace eng
