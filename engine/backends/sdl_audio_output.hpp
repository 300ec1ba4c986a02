#pragma once
// The SDL audio device: stereo float output whose callback mixes under the mixer's lock.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_output.hpp"

namespace eng {

class SdlAudioOutput final : public AudioOutput {
 public:
  // The default output device, started; null, with a warning logged, when none opens.
  static std::unique_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int SampleRate() const noexcept override { return rate_; }
  // The device's own thread pulls the samples.
  void Advance(float) override {}
  void SetPaused(bool paused) override;

 private:
  SdlAudioOutput() = default;

  std::uint32_t device_ = 0;
  int rate_ = 0;
};

}  // namespace eng
