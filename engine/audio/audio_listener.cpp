/*
 * Reads and writes the mixer's listener volume under the mixer's mutex, since an output's own
 * thread may be mixing meanwhile.
 */
#include "engine/audio/audio_listener.hpp"

#include <algorithm>

#include "engine/audio/audio_mixer.hpp"

namespace eng {

float AudioListener::Volume() {
  std::lock_guard lock(AudioMixer::Mutex());
  return AudioMixer::ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
  std::lock_guard lock(AudioMixer::Mutex());
  AudioMixer::SetListenerVolume(std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace eng
