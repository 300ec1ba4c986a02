#pragma once
// The audio controller: one audio source per named sound, all at the volume of the slider, which is stored
// under "audioSoure" whenever it changes.
#include <string_view>
#include <vector>

#include "engine/ui/slider.hpp"
#include "game/sound.hpp"
#include "toolkit/scene/singleton.hpp"

class Ac : public Singleton<Ac> {
 public:
  std::vector<Sound> sounds;
  eng::Ref<eng::Slider> audioSoure;

  // Plays the first sound of that name from its start; nothing when there is none.
  void Play(std::u16string_view name);
  void OnCreate() override;
  void OnFrame() override;

 private:
  // The volume last read from or written to the store.
  float storedVolume = 0.0f;
};
