#pragma once
// Sound data: interleaved float samples of one or more channels at a sample rate. Clips are made in code
// from samples; content registers them with the resources to load them by path.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace eng {

// The samples a playing voice reads; shared so that a voice outlives its clip object.
struct ClipData {
  std::vector<float> samples;  // frames * channels, interleaved
  int frames = 0;
  int channels = 0;
  int frequency = 0;
};

class AudioClip : public Object {
 public:
  // lengthSamples frames of silence; ArgumentError unless all three counts are positive.
  AudioClip(String name, int lengthSamples, int channels, int frequency);
  static Ref<AudioClip> Create(String name, int lengthSamples, int channels, int frequency);

  // Frames (one sample per channel).
  int Samples() const noexcept { return data_->frames; }
  int Channels() const noexcept { return data_->channels; }
  int Frequency() const noexcept { return data_->frequency; }
  // Seconds.
  float Length() const noexcept;

  // Interleaved samples from frame offsetSamples on; ArgumentOutOfRange when they do not fit or the count is
  // not a whole number of frames.
  void SetData(std::span<const float> data, int offsetSamples);
  void GetData(std::span<float> data, int offsetSamples) const;

  const std::shared_ptr<ClipData>& Data() const noexcept { return data_; }

 private:
  void CheckRange(std::size_t count, int offsetSamples) const;

  std::shared_ptr<ClipData> data_;
};

}  // namespace eng
