#pragma once
// The SDL audio device: stereo float output whose callback mixes under the mixer's lock.
#include <cstdint>

namespace eng {

class SdlAudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool Open();
  void Close();
  bool IsOpen() const noexcept { return device_ != 0; }
  int Rate() const noexcept { return rate_; }

 private:
  std::uint32_t device_ = 0;
  int rate_ = 0;
};

}  // namespace eng
