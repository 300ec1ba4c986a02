/*
 * Keeps interleaved samples in a shared ClipData and copies blocks of whole frames in and out.
 * Offsets count frames while span sizes count single samples, so both copies scale the offset by
 * the channel count once CheckRange has passed it.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <mutex>

#include "engine/audio/audio_mixer.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

AudioClip::AudioClip(String name, int lengthSamples, int channels, int frequency)
    : Object(std::move(name)), data_(std::make_shared<ClipData>()) {
  if (lengthSamples <= 0 || channels <= 0 || frequency <= 0)
    throw ArgumentError("AudioClip needs a positive length, channel count and frequency");
  data_->frames = lengthSamples;
  data_->channels = channels;
  data_->frequency = frequency;
  // Widened before the multiplication, which could overflow int.
  data_->samples.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
}

Ref<AudioClip> AudioClip::Create(String name, int lengthSamples, int channels, int frequency) {
  return MakeRef<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

float AudioClip::Length() const noexcept {
  return static_cast<float>(static_cast<double>(data_->frames) / data_->frequency);
}

void AudioClip::CheckRange(std::size_t count, int offsetSamples) const {
  const auto channels = static_cast<std::size_t>(data_->channels);
  // The negative test comes first, since the cast below would wrap such an offset to a huge value.
  // For 100 stereo frames (200 samples), offset 90 with 20 samples just fits (180 + 20), and 22
  // throws.
  if (offsetSamples < 0 || count % channels != 0 ||
      static_cast<std::size_t>(offsetSamples) * channels + count > data_->samples.size())
    throw ArgumentOutOfRange("AudioClip data does not fit the clip");
}

void AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  CheckRange(data.size(), offsetSamples);
  // Whoever else holds the mixer's mutex never meets a half-copied block.
  std::lock_guard lock(AudioMixer::Mutex());
  std::copy(data.begin(), data.end(),
            data_->samples.begin() + static_cast<std::ptrdiff_t>(offsetSamples) * data_->channels);
}

void AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  CheckRange(data.size(), offsetSamples);
  const auto begin = data_->samples.begin() + static_cast<std::ptrdiff_t>(offsetSamples) * data_->channels;
  std::copy(begin, begin + static_cast<std::ptrdiff_t>(data.size()), data.begin());
}

}  // namespace eng
