/*
 * Keeps the slider, the audio sources and the store at one volume. ReadStored takes it from the
 * store, and OnFrame compares the slider with storedVolume to see whether to write it back.
 */
#include "game/audio_controller.hpp"

#include "engine/store/store.hpp"

namespace {

constexpr std::u16string_view volumeKey = u"audioSoure";

}  // namespace

void Ac::OnCreate() {
  for (auto& sound : sounds) {
    sound.source = go()->AddComponent<eng::AudioSource>();
    sound.source->SetClip(sound.clip);
    sound.source->SetPitch(sound.pitch);
    sound.source->SetLoop(sound.isLoop);
  }
  // Comes after the loop because ReadStored uses every sound's source.
  if (!sounds.empty()) ReadStored();
}

void Ac::ReadStored() {
  storedVolume = eng::Store::Global().GetFloat(volumeKey, 0.0f);
  audioSoure->SetValue(storedVolume);
  for (auto& sound : sounds) sound.source->SetVolume(storedVolume);
}

void Ac::OnFrame() {
  const float volume = audioSoure->Value();
  for (auto& sound : sounds) sound.source->SetVolume(volume);
  // Only a moved slider is stored, so a cleared store stays clear until then.
  if (sounds.empty() || volume == storedVolume) return;
  // Remembered along with the write, so an unmoved slider compares equal on the next frame.
  storedVolume = volume;
  eng::Store::Global().SetFloat(volumeKey, volume);
}

void Ac::Play(std::u16string_view name) {
  for (auto& sound : sounds) {
    if (sound.name == name) {
      sound.source->Play();
      return;
    }
  }
}
