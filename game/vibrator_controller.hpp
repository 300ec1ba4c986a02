#pragma once
// The vibration toggle of the settings: switches the door taps' haptic pulse and keeps the choice in the store
// under "VibratorBool" (0 on, 1 off). As a stored view it shows the stored choice again after the store changed.
#include "engine/core/behaviour.hpp"
#include "engine/ui/toggle.hpp"
#include "game/game_statics.hpp"
#include "game/stored_view.hpp"

class VibratorController : public eng::Behaviour, public StoredView {
 public:
  inline static eng::Ref<VibratorController>& Instance = eng::detail::ModuleState<GameStatics>().vibrator;
  eng::Ref<eng::Toggle> vibratorToggle;
  // The haptic switch the door taps obey.
  inline static bool& vibratorBool = eng::detail::ModuleState<GameStatics>().vibratorBool;

  // Listens to the toggle, then shows and applies the stored choice.
  void OnStart() override;
  // Toggle and switch from the stored "VibratorBool": 0 (or none stored) on, 1 off, any other value changes
  // nothing. Nothing is stored.
  void ReadStored() override;
  static void vibratorToggleonValueChanged(bool value);
};
