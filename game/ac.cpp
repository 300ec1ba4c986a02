/*
 * Gives each sound its own audio source and ties their volume to the slider: OnCreate loads the
 * stored volume into both, then OnFrame copies the slider's value to the sources and the store.
 */
#include "game/ac.hpp"

#include "engine/store/store.hpp"

namespace {

// Saved volumes are found by this exact spelling.
constexpr std::u16string_view volumeKey = u"audioSoure";

}  // namespace

void Ac::OnCreate() {
  for (auto& sound : sounds) {
    sound.source = go()->AddComponent<eng::AudioSource>();
    sound.source->SetClip(sound.clip);
    const float volume = eng::Store::Global().GetFloat(volumeKey, 0.0f);
    sound.source->SetVolume(volume);
    audioSoure->SetValue(volume);
    sound.source->SetPitch(sound.pitch);
    sound.source->SetLoop(sound.isLoop);
  }
}

void Ac::OnFrame() {
  for (auto& sound : sounds) {
    sound.source->SetVolume(audioSoure->Value());
    eng::Store::Global().SetFloat(volumeKey, audioSoure->Value());
  }
}

void Ac::Play(std::u16string_view name) {
  for (auto& sound : sounds) {
    if (sound.name == name) {
      sound.source->Play();
      return;
    }
  }
}
