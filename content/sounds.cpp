/*
 * Computes the game's sounds as mono samples and registers each clip as it is made. The generators
 * return plain sample vectors, Named turns one into a Sound, and GameSounds lists the explosion
 * first, then the barks. Nothing is random from run to run.
 */
#include "content/sounds.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/math/scalar.hpp"

namespace {

constexpr int rate = 22050;

eng::Ref<eng::AudioClip> Clip(const eng::String& name, const std::vector<float>& samples) {
  auto clip = eng::AudioClip::Create(name, static_cast<int>(samples.size()), 1, rate);
  clip->SetData(samples, 0);
  eng::Resources::Add(u"Sounds/" + name, clip);
  return clip;
}

// Low rumbling noise that dies away over 0.9 s.
std::vector<float> Explosion() {
  std::vector<float> out(static_cast<std::size_t>(rate * 0.9f));
  // The fixed seed repeats the same noise each time; the unsigned product wraps by design.
  std::uint32_t noise = 22222;
  float low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    noise = noise * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to the range from -1 up to just under 1.
    const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
    // A low-pass filter: each sample moves 8% of the way to the noise, which leaves the rumble.
    low += (white - low) * 0.08f;
    const float time = static_cast<float>(i) / rate;
    out[i] = 2.5f * low * std::exp(-4.0f * time);
  }
  return out;
}

// Two short yaps with a falling pitch from base Hz.
std::vector<float> Bark(float base) {
  std::vector<float> out(static_cast<std::size_t>(rate * 0.32f));
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float time = static_cast<float>(i) / rate;
    const float local = std::fmod(time, 0.16f);
    // Within a yap the pitch falls from 1.3 to 1.06 times base, for 520 from 676 to about 551 Hz.
    const float pitch = base * (1.3f - 1.5f * local);
    // Summing the phase keeps the wave continuous while the pitch changes.
    phase += 2 * eng::Mathf::PI * pitch / rate;
    // The second factor fades in over 2.5 ms, so a yap starts without a click.
    const float envelope = std::exp(-22.0f * local) * std::min(1.0f, local * 400.0f);
    const float tone = std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.2f * std::sin(3 * phase);
    // The partials sum to at most 1.6, so the output stays within 0.8.
    out[i] = 0.5f * envelope * tone;
  }
  return out;
}

Sound Named(const eng::String& name, const std::vector<float>& samples) {
  Sound sound;
  sound.name = name;
  sound.clip = Clip(name, samples);
  return sound;
}

}  // namespace

std::vector<Sound> GameSounds() {
  std::vector<Sound> sounds{Named(u"Exp", Explosion())};
  constexpr float bases[5] = {520, 600, 440, 680, 560};
  for (int i = 0; i < 5; ++i) sounds.push_back(Named(u"Bark" + eng::FromUtf8(std::to_string(i + 1)), Bark(bases[i])));
  return sounds;
}
