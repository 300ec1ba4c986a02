#include "engine/audio/audio_state.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(AudioState)

namespace {

// The output advances by each frame's unscaled time.
void Init() {
  Engine::AddHook(FramePhase::Input, [] { AudioDevice::Advance(Time::UnscaledDelta()); });
}

// The output goes first, with its thread, which takes the mixer's lock.
void Reset() {
  AudioState& state = ModuleState<AudioState>();
  state.output.reset();
  const std::lock_guard lock(AudioMixer::Mutex());
  state = AudioState{};
}

[[maybe_unused]] const bool registered = RegisterModule(Module::Audio, {&Init, &Reset});

}  // namespace

}  // namespace eng::detail
