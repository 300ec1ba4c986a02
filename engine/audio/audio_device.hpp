#pragma once
// The output the mixer plays into. After Engine::Reset it is the null output where the backends module is
// linked (engine/backends/default_backends.hpp), else none: then nothing plays on. Every frame advances it by
// the frame's unscaled time.
#include <memory>

#include "engine/audio/audio_output.hpp"

namespace eng {

class AudioDevice {
 public:
  // Replaces (and so closes) the current output; null leaves none.
  static void SetOutput(std::unique_ptr<AudioOutput> output);
  // Output frames per second; 0 while there is no output.
  static int SampleRate() noexcept;
  static void Advance(float seconds);
  // Pauses or resumes an output whose own thread plays (the sound device): paused, nothing is heard and no voice
  // moves on. An output that frames advance stands still without frames.
  static void SetPaused(bool paused);
};

}  // namespace eng
