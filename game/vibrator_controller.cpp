/*
 * Keeps the toggle, the static switch and the stored number in step. A user's change flows from
 * toggle to store and switch, while ReadStored flows from store to switch and toggle.
 */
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
  ReadStored();
}

void VibratorController::ReadStored() {
  const int stored = eng::Store::Global().GetInt(vibratorKey, on);
  if (stored != on && stored != off) return;
  vibratorBool = stored == on;
  // Setting it without notifying keeps the handler below from running, so merely showing a choice
  // never writes it to the store.
  vibratorToggle->SetIsOnWithoutNotify(vibratorBool);
}

void VibratorController::vibratorToggleonValueChanged(bool value) {
  eng::Store::Global().SetInt(vibratorKey, value ? on : off);
  vibratorBool = value;
}
