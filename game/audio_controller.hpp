#pragma once
// The audio controller: one audio source per named sound, all at the volume of the slider, which is stored
// under "audioSoure" whenever it changes. As a stored view it shows the stored volume again after the store
// changed.
#include <string_view>
#include <vector>

#include "engine/ui/slider.hpp"
#include "game/sound.hpp"
#include "game/stored_view.hpp"
#include "toolkit/scene/singleton.hpp"

class Ac : public Singleton<Ac>, public StoredView {
 public:
  std::vector<Sound> sounds;
  eng::Ref<eng::Slider> audioSoure;

  // Plays the first sound of that name from its start; nothing when there is none.
  void Play(std::u16string_view name);
  void OnCreate() override;
  void OnFrame() override;
  // The slider and every sound at the stored volume (0 when none is stored).
  void ReadStored() override;

 private:
  // The volume last read from or written to the store.
  float storedVolume = 0.0f;
};
