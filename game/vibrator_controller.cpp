#include "game/vibrator_controller.hpp"

#include "engine/store/store.hpp"

namespace {

constexpr std::u16string_view vibratorKey = u"VibratorBool";
constexpr int on = 0;
constexpr int off = 1;

}  // namespace

void VibratorController::OnStart() {
  Instance = eng::Ref<VibratorController>::FromThis(this);
  vibratorToggle->onValueChanged.AddListener(&VibratorController::vibratorToggleonValueChanged);
  const int stored = eng::Store::Global().GetInt(vibratorKey, on);
  if (stored == on) {
    vibratorToggle->SetIsOn(true);
    vibratorBool = true;
  } else if (stored == off) {
    vibratorToggle->SetIsOn(false);
    vibratorBool = false;
  }
}

void VibratorController::vibratorToggleonValueChanged(bool value) {
  eng::Store::Global().SetInt(vibratorKey, value ? on : off);
  vibratorBool = value;
}
