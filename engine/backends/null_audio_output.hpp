#pragma once
// The null audio output: nothing is heard, but each advance plays its seconds of audio into nothing, so playback
// time follows the frames. The default output (engine/backends/default_backends.hpp).
#include "engine/audio/audio_output.hpp"

namespace eng {

class NullAudioOutput final : public AudioOutput {
 public:
  int SampleRate() const noexcept override { return 48000; }
  void Advance(float seconds) override;

 private:
  double pendingFrames_ = 0.0;  // fractions of a frame carried between advances
};

}  // namespace eng
