/*
 * Keeps the list of playing voices and sums them into interleaved stereo. Start appends a voice;
 * Mix then has Render move each one through its clip, drops those that ended and limits the sum. A
 * voice belongs to a source when it holds the same settings object, so sources are matched by
 * pointer and settings changes reach voices already playing. No function here locks Mutex()
 * itself: callers hold it around every other call.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_state.hpp"

namespace eng {
namespace {

using detail::AudioState;
using detail::ModuleState;
using Voice = detail::AudioVoice;

// Samples are interleaved by channel. A channel the clip lacks falls back to its last one, so a
// mono clip sounds on both sides.
float SampleAt(const ClipData& clip, int frame, int channel) {
  return clip.samples[static_cast<std::size_t>(frame) * static_cast<std::size_t>(clip.channels) +
                      static_cast<std::size_t>(std::min(channel, clip.channels - 1))];
}

// Linear interpolation between neighbouring frames; the neighbour of the last frame is the first when looping.
float Interpolated(const ClipData& clip, double position, int channel, bool loop) {
  const int frame = static_cast<int>(position);
  int next = frame + 1;
  // At position 9.25 of a 10-frame clip, frame 9 blends with 25% of frame 0 when looping, or with
  // itself otherwise, so no read passes the end.
  if (next >= clip.frames) next = loop ? 0 : frame;
  const auto t = static_cast<float>(position - frame);
  return SampleAt(clip, frame, channel) * (1.0f - t) + SampleAt(clip, next, channel) * t;
}

// Advances one voice by frames output frames; false once it has ended.
bool Render(Voice& voice, float* out, int frames, int rate, float listenerVolume) {
  const ClipData& clip = *voice.clip;
  const SourceSettings& settings = *voice.source;
  const bool loop = settings.loop && !voice.oneShot;
  // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 1 steps by 0.5. A
  // negative pitch counts as 0, so the voice stays where it is and does not end.
  const double step = static_cast<double>(clip.frequency) / rate * std::max(settings.pitch, 0.0f);
  const float gain = listenerVolume * settings.volume * voice.volumeScale;
  if (!out) {
    voice.position += step * frames;
    if (voice.position < clip.frames) return true;
    if (!loop) return false;
    // Keeps the overshoot so that loops stay in time: 10.5 in a 10-frame clip becomes 0.5.
    voice.position = std::fmod(voice.position, static_cast<double>(clip.frames));
    return true;
  }
  for (int i = 0; i < frames; ++i) {
    // Adds rather than assigns, as earlier voices are already in the buffer that Mix zeroed.
    out[2 * i] += gain * Interpolated(clip, voice.position, 0, loop);
    out[2 * i + 1] += gain * Interpolated(clip, voice.position, 1, loop);
    voice.position += step;
    if (voice.position >= clip.frames) {
      if (!loop) return false;
      voice.position = std::fmod(voice.position, static_cast<double>(clip.frames));
    }
  }
  return true;
}

}  // namespace

std::mutex& AudioMixer::Mutex() {
  static std::mutex mutex;
  return mutex;
}

void AudioMixer::Start(const std::shared_ptr<SourceSettings>& source, std::shared_ptr<const ClipData> clip,
                       bool oneShot, float volumeScale) {
  auto& voices = ModuleState<AudioState>().voices;
  if (!oneShot)
    std::erase_if(voices, [&](const Voice& v) { return v.source == source && !v.oneShot; });
  voices.push_back(Voice{source, std::move(clip), 0.0, volumeScale, oneShot});
}

void AudioMixer::Stop(const SourceSettings* source, bool withOneShots) {
  std::erase_if(ModuleState<AudioState>().voices,
                [&](const Voice& v) { return v.source.get() == source && (withOneShots || !v.oneShot); });
}

void AudioMixer::StopAll() { ModuleState<AudioState>().voices.clear(); }

bool AudioMixer::IsPlaying(const SourceSettings* source) {
  const auto& voices = ModuleState<AudioState>().voices;
  return std::any_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.source.get() == source; });
}

float AudioMixer::Time(const SourceSettings* source) {
  for (const Voice& v : ModuleState<AudioState>().voices)
    if (v.source.get() == source && !v.oneShot) return static_cast<float>(v.position / v.clip->frequency);
  return 0.0f;
}

// The upper bound is the largest double below the frame count, because Render reads at the
// position before checking it against the end. Without a main voice nothing changes.
void AudioMixer::SetTime(const SourceSettings* source, float seconds) {
  for (Voice& v : ModuleState<AudioState>().voices)
    if (v.source.get() == source && !v.oneShot)
      v.position = std::clamp(static_cast<double>(seconds) * v.clip->frequency, 0.0,
                              std::nextafter(static_cast<double>(v.clip->frames), 0.0));
}

float AudioMixer::ListenerVolume() { return ModuleState<AudioState>().listenerVolume; }

void AudioMixer::SetListenerVolume(float volume) { ModuleState<AudioState>().listenerVolume = volume; }

void AudioMixer::Mix(float* out, int frames, int rate) {
  if (out) std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  AudioState& state = ModuleState<AudioState>();
  // The removal test does the rendering, so an ending voice has already added its last samples
  // when it is erased.
  std::erase_if(state.voices, [&](Voice& v) { return !Render(v, out, frames, rate, state.listenerVolume); });
  // Limited only after all voices are summed: two at 0.8 give 1.6, which becomes 1.0.
  if (out)
    std::transform(out, out + static_cast<std::ptrdiff_t>(frames) * 2, out,
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
}

}  // namespace eng
