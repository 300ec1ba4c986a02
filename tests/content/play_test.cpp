#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "game/audio_controller.hpp"
#include "game/dog.hpp"
#include "game/door.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

// Every behaviour of scene 0 reads the stored keys with the game's defaults, whichever comes up first.
TEST_F(LevelScene, AFreshStoreGivesThePlayerTheDefaultName) {
  for (const bool headless : {false, true}) {
    eng::Engine::Reset();
    Load(1, headless);
    EXPECT_EQ(Gc::PlayerName, u"Player") << "headless=" << headless;
    EXPECT_EQ(Gc::Level, 1);
  }
}

TEST_F(LevelScene, TheSlideDropsADogEveryThirteenFrames) {
  Load(1);
  Gc::I()->Play();
  Ls::I()->slide->Init();
  const auto dogs = Ls::I()->dogsTf;
  harness.Step(12);
  EXPECT_EQ(dogs->ChildCount(), 0);
  harness.Step(1);
  EXPECT_EQ(dogs->ChildCount(), 1);
  harness.Step(12);
  EXPECT_EQ(dogs->ChildCount(), 1);
  harness.Step(1);
  EXPECT_EQ(dogs->ChildCount(), 2);
  EXPECT_EQ(dogs->GetChild(0)->GetComponent<eng::RigidBody>()->Mass(), 1000.0f);
}

TEST_F(LevelScene, HeadlessTheSlideRoomFillsAndExplodes) {
  Load(1, true);
  const auto room = SlideRoom();
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::GameOver; }, 1800));
  EXPECT_GT(room->t(), 1.2f);
  for (const auto& other : Rooms()) EXPECT_LE(other->dogCnt, other == room ? 1000 : 0);
  bool exploded = false;
  for (const auto& sound : Ac::I()->sounds)
    if (sound.name == u"Exp") exploded = sound.source->IsPlaying();
  EXPECT_TRUE(exploded);
  const auto dog = room->dogs.front();
  EXPECT_EQ(dog->go()->Layer(), 0);
  const int counted = room->dogCnt;
  harness.Step(60);
  EXPECT_EQ(room->dogCnt, counted) << "no count after the game over";
}

TEST_F(LevelScene, ADoorTurnsOpenableAboveHalfAndThenSinks) {
  Load(1);
  Gc::I()->Play();
  const auto room = SlideRoom();
  const auto door = room->doors[0];
  const auto colour = [&] { return door->mat->GetColor(); };
  EXPECT_EQ(colour(), door->c);
  room->dogCnt = room->dogMax / 2;
  room->dogMax = room->dogCnt * 2;  // exactly half
  harness.Step(40);
  EXPECT_EQ(colour(), door->c);
  door->Open();
  EXPECT_FALSE(door->isOpen) << "not openable yet";
  room->dogCnt += 1;
  harness.Step(15);
  EXPECT_FALSE(door->isCol);
  EXPECT_NE(colour(), door->c);
  harness.Step(16);
  EXPECT_TRUE(door->isCol);
  EXPECT_EQ(colour(), door->openC);
  room->dogCnt = 0;
  harness.Step(2);
  EXPECT_EQ(colour(), door->openC) << "the door never turns back";
  door->Open();
  EXPECT_TRUE(door->isOpen);
  EXPECT_NEAR(door->Tp().y, -0.01f, 1e-6f);
  harness.Step(30);
  EXPECT_NEAR(door->Tls().y, 2.0f, 0.1f);
  harness.Step(32);
  EXPECT_EQ(door->Tls().y, 0.001f);
}

TEST_F(LevelScene, SoundsStartSilentAndUnknownNamesPlayNothing) {
  Load(1);
  const auto ac = Ac::I();
  ASSERT_EQ(ac->sounds.size(), 6u);
  for (const auto& sound : ac->sounds) EXPECT_EQ(sound.source->Volume(), 0.0f);
  ac->Play(u"Meow");
  for (const auto& sound : ac->sounds) EXPECT_FALSE(sound.source->IsPlaying());
  ac->Play(u"Bark3");
  EXPECT_TRUE(ac->sounds[3].source->IsPlaying());
  ac->audioSoure->SetValue(0.5f);
  harness.Step(1);
  EXPECT_EQ(ac->sounds[0].source->Volume(), 0.5f);
  EXPECT_EQ(harness.GetStore().GetFloat(u"audioSoure"), 0.5f);
}

}  // namespace
