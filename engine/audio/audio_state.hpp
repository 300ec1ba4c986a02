#pragma once
// Engine internals: the audio module's state, reached through detail::ModuleState<AudioState>(). The voices
// and the listener volume are shared with the output's thread: they need AudioMixer::Mutex() held.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/core/modules.hpp"

namespace eng::detail {

struct AudioVoice {
  std::shared_ptr<SourceSettings> source;
  std::shared_ptr<const ClipData> clip;
  double position = 0.0;  // frames of the clip
  float volumeScale = 1.0f;
  bool oneShot = false;
};

struct AudioState {
  std::unique_ptr<AudioOutput> output;  // none until one is set: the backends module sets the null one
  std::vector<AudioVoice> voices;
  float listenerVolume = 1.0f;
};

template <>
AudioState& ModuleState<AudioState>();

}  // namespace eng::detail
