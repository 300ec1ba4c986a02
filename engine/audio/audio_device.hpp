#pragma once
// The output the mixer plays into: the null output until another is set (and after Engine::Reset). Every
// frame advances it by the frame's unscaled time.
#include <memory>

#include "engine/audio/audio_output.hpp"

namespace eng {

class AudioDevice {
 public:
  // Replaces (and so closes) the current output; null returns to the null output.
  static void SetOutput(std::unique_ptr<AudioOutput> output);
  // Output frames per second.
  static int SampleRate() noexcept;
  static void Advance(float seconds);
};

}  // namespace eng
