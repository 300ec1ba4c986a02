/*
 * Checks that the stored vibration choice, the toggle and the static vibratorBool agree. The
 * stored number runs against the switch: 0 or no entry means on, 1 means off. Start steps the
 * frame in which the controller reads the store, so a test fills the store before calling it;
 * later changes of the toggle are written back at once.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/store/store.hpp"
#include "game/vibrator_controller.hpp"

namespace {

constexpr std::u16string_view key = u"VibratorBool";

struct Controller {
  eng::Ref<eng::Toggle> toggle;
  eng::Ref<VibratorController> controller;
};

// A toggle starting in the given state and its controller, started by one frame.
Controller Start(eng::Harness& harness, bool toggleOn) {
  auto object = eng::SceneObject::Create(u"Vibration");
  auto toggle = object->AddComponent<eng::Toggle>();
  toggle->SetIsOn(toggleOn);
  auto controller = object->AddComponent<VibratorController>();
  controller->vibratorToggle = toggle;
  harness.Step(1);
  return {toggle, controller};
}

TEST(VibratorController, TheStoredChoiceSetsToggleAndSwitch) {
  const struct {
    std::optional<int> stored;
    bool on;
  } cases[] = {{std::nullopt, true}, {0, true}, {1, false}};
  for (const auto& c : cases) {
    eng::Harness harness;
    if (c.stored) harness.GetStore().SetInt(key, *c.stored);
    // Switch and toggle both begin opposite to the expected result, so a controller that left
    // either one alone would fail.
    VibratorController::vibratorBool = !c.on;
    const auto started = Start(harness, !c.on);
    EXPECT_EQ(started.toggle->IsOn(), c.on) << c.stored.value_or(-1);
    EXPECT_EQ(VibratorController::vibratorBool, c.on) << c.stored.value_or(-1);
    EXPECT_EQ(VibratorController::Instance, started.controller);
  }
}

TEST(VibratorController, AnUnknownStoredValueChangesNothing) {
  eng::Harness harness;
  harness.GetStore().SetInt(key, 7);
  const auto started = Start(harness, false);
  EXPECT_FALSE(started.toggle->IsOn());
  EXPECT_TRUE(VibratorController::vibratorBool);
  // Starting must not replace a value it does not know with a default of its own.
  EXPECT_EQ(harness.GetStore().GetInt(key), 7);
}

TEST(VibratorController, SwitchingTheToggleStoresAtOnce) {
  eng::Harness harness;
  harness.GetStore().SetInt(key, 1);
  const auto started = Start(harness, true);
  // The stored 1 has turned the toggle off by now, so SetIsOn(true) below is a real change.
  ASSERT_FALSE(VibratorController::vibratorBool);
  started.toggle->SetIsOn(true);
  EXPECT_EQ(harness.GetStore().GetInt(key, -1), 0);
  EXPECT_TRUE(VibratorController::vibratorBool);
  started.toggle->SetIsOn(false);
  EXPECT_EQ(harness.GetStore().GetInt(key, -1), 1);
  EXPECT_FALSE(VibratorController::vibratorBool);
}

}  // namespace
