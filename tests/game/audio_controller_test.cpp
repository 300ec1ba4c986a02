#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio_controller.hpp"

namespace {

// Each sound gets a source of its own on the controller's object, with the sound's pitch and looping.
TEST(AcTest, EachSoundsSourceTakesItsPitchAndLooping) {
  eng::Harness harness;
  auto go = eng::SceneObject::Create(u"Ac");
  go->SetActive(false);
  auto ac = go->AddComponent<Ac>();
  ac->sounds = {Sound{.name = u"Hum", .pitch = 1.5f, .isLoop = true}, Sound{.name = u"Exp", .pitch = 0.75f}};
  ac->audioSoure = eng::SceneObject::Create(u"Volume")->AddComponent<eng::Slider>();
  go->SetActive(true);
  const auto& hum = ac->sounds[0].source;
  const auto& exp = ac->sounds[1].source;
  ASSERT_TRUE(hum.Present() && exp.Present());
  EXPECT_FALSE(hum == exp);
  EXPECT_TRUE(hum->GetSceneObject() == go);
  EXPECT_EQ(hum->Pitch(), 1.5f);
  EXPECT_TRUE(hum->Loop());
  EXPECT_EQ(exp->Pitch(), 0.75f);
  EXPECT_FALSE(exp->Loop());
}

}  // namespace
