/*
 * Turns elapsed seconds into whole frames mixed to no buffer, under the mixer's lock.
 */
#include "engine/backends/null_audio_output.hpp"

#include <cmath>
#include <mutex>

#include "engine/audio/audio_mixer.hpp"

namespace eng {

void NullAudioOutput::Advance(float seconds) {
  // Written this way round, the test also turns away NaN.
  if (!(seconds > 0.0f)) return;
  pendingFrames_ += static_cast<double>(seconds) * SampleRate();
  const double whole = std::floor(pendingFrames_);
  pendingFrames_ -= whole;
  std::lock_guard lock(AudioMixer::Mutex());
  AudioMixer::Mix(nullptr, static_cast<int>(whole), SampleRate());
}

}  // namespace eng
