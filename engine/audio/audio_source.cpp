/*
 * Turns calls on a source into operations on the mixer's voices, each under the mixer's mutex
 * because an output's thread may be reading the same settings. The settings object is also the
 * source's identity in the mixer: Play and PlayOneShot hand it to new voices, which share its
 * ownership, and Stop finds them by its address.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"

namespace eng {

AudioSource::AudioSource() : settings_(std::make_shared<SourceSettings>()) {}

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), settings_(std::make_shared<SourceSettings>()), clip_(other.clip_) {
  // The new settings object has no voices yet; the lock is for reading the other source's
  // settings.
  std::lock_guard lock(AudioMixer::Mutex());
  *settings_ = *other.settings_;
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  if (clip == clip_) return;
  std::lock_guard lock(AudioMixer::Mutex());
  // One-shots play on, since they hold their own clip data.
  AudioMixer::Stop(settings_.get(), false);
  clip_ = std::move(clip);
}

float AudioSource::Volume() const {
  std::lock_guard lock(AudioMixer::Mutex());
  return settings_->volume;
}

void AudioSource::SetVolume(float volume) {
  std::lock_guard lock(AudioMixer::Mutex());
  settings_->volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::Pitch() const {
  std::lock_guard lock(AudioMixer::Mutex());
  return settings_->pitch;
}

void AudioSource::SetPitch(float pitch) {
  std::lock_guard lock(AudioMixer::Mutex());
  // Stored unclamped, so Pitch returns a negative value as set; the mixer treats it as 0 when
  // rendering.
  settings_->pitch = pitch;
}

bool AudioSource::Loop() const {
  std::lock_guard lock(AudioMixer::Mutex());
  return settings_->loop;
}

void AudioSource::SetLoop(bool loop) {
  std::lock_guard lock(AudioMixer::Mutex());
  settings_->loop = loop;
}

void AudioSource::Play() {
  if (clip_.IsNull()) return;
  // Fetched before locking, so this call does not hold up mixing.
  auto data = clip_->Data();
  std::lock_guard lock(AudioMixer::Mutex());
  AudioMixer::Start(settings_, std::move(data), false, 1.0f);
}

void AudioSource::Stop() {
  std::lock_guard lock(AudioMixer::Mutex());
  AudioMixer::Stop(settings_.get(), true);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
  if (clip.IsNull()) return;
  auto data = clip->Data();
  std::lock_guard lock(AudioMixer::Mutex());
  AudioMixer::Start(settings_, std::move(data), true, volumeScale);
}

bool AudioSource::IsPlaying() const {
  std::lock_guard lock(AudioMixer::Mutex());
  return AudioMixer::IsPlaying(settings_.get());
}

float AudioSource::Time() const {
  std::lock_guard lock(AudioMixer::Mutex());
  return AudioMixer::Time(settings_.get());
}

void AudioSource::SetTime(float seconds) {
  std::lock_guard lock(AudioMixer::Mutex());
  AudioMixer::SetTime(settings_.get(), seconds);
}

void AudioSource::OnHierarchyActiveChanged() {
  // Activation does not restart anything; only an inactive owner has an effect.
  if (Owner() && !Owner()->ActiveInHierarchy()) Stop();
}

void AudioSource::OnDestroying() { Stop(); }

}  // namespace eng
