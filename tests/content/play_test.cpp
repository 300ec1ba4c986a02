/*
 * Plays through level 1: dogs dropping from the slide, barks, rooms filling up to the explosion,
 * doors opening and sounds. Tests either step the harness, step the engine with a frame length of
 * their own, or call a handler directly when physics would only blur the result. Outside headless
 * mode the slide needs Play and then its Init before it drops anything.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/render_system.hpp"
#include "engine/store/store.hpp"
#include "game/audio_controller.hpp"
#include "game/dog.hpp"
#include "game/door.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

// Every behaviour of scene 0 reads the stored keys with the game's defaults, whichever comes up first.
TEST_F(LevelScene, AFreshStoreGivesThePlayerTheDefaultName) {
  // The engine is reset before each load, so the second pass cannot lean on what the first one set
  // up.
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
  // Twelve frames must not be enough and the thirteenth must be. The second round shows that the
  // count starts again after a drop.
  harness.Step(12);
  EXPECT_EQ(dogs->ChildCount(), 0);
  harness.Step(1);
  EXPECT_EQ(dogs->ChildCount(), 1);
  harness.Step(12);
  EXPECT_EQ(dogs->ChildCount(), 1);
  harness.Step(1);
  EXPECT_EQ(dogs->ChildCount(), 2);
  // A dog falls with mass 1000; the next test but one expects 1 once it has entered a room.
  EXPECT_EQ(dogs->GetChild(0)->GetComponent<eng::RigidBody>()->Mass(), 1000.0f);
}

// Frames of 1/8 s, exact in binary: the slide's bark timer reaches 0.5 s at the fourth and passes it at the fifth.
// A frame longer than the drop interval drops one dog, and the excess is lost.
TEST_F(LevelScene, TheSlideBarksEveryHalfSecondAndALongFrameDropsOneDog) {
  Load(1);
  Gc::I()->Play();
  Ls::I()->slide->Init();
  // Steps the engine itself instead of the harness, so that the test chooses the length of each
  // frame.
  const auto frame = [](float dt) {
    eng::RenderSystem::DiscardFrame();
    eng::Engine::Step(dt);
  };
  const auto ac = Ac::I();
  const auto barks = [&ac] {
    int playing = 0;
    // Counts over all sounds whose name starts with Bark, so it does not matter which of them the
    // slide picks.
    for (const auto& sound : ac->sounds) playing += sound.name.starts_with(u"Bark") && sound.source->IsPlaying();
    return playing;
  };
  for (int bark = 0; bark < 3; ++bark) {
    SCOPED_TRACE(bark);
    for (int i = 0; i < 4; ++i) {
      frame(0.125f);
      EXPECT_EQ(barks(), 0);
    }
    frame(0.125f);
    EXPECT_EQ(barks(), 1);
    // A bark still playing would be counted in the next round, where the first four frames must
    // show 0.
    for (const auto& sound : ac->sounds) sound.source->Stop();
  }
  const auto dogs = Ls::I()->dogsTf;
  frame(0.125f);  // the drop timer at 0.125 s
  const int before = dogs->ChildCount();
  // The frame is several drop intervals long but may add only one dog. After it 0.125 s is too
  // short for another and 0.25 s is enough, so no time was carried over.
  frame(0.7f);
  EXPECT_EQ(dogs->ChildCount(), before + 1);
  frame(0.125f);
  EXPECT_EQ(dogs->ChildCount(), before + 1) << "the timer restarted from 0";
  frame(0.125f);
  EXPECT_EQ(dogs->ChildCount(), before + 2);
}

// A dog that lands in a room settles there whatever the state: light, kept on the floor plane, turning about y only.
TEST_F(LevelScene, ADogEnteringARoomSettlesInEveryState) {
  Load(1);
  const auto trigger = SlideRoom()->GetComponent<eng::Collider>();
  using C = eng::RigidBodyConstraints;
  for (const GameState state : {GameState::Starting, GameState::Playing, GameState::Pause, GameState::LevelCompleted,
                                GameState::GameOver, GameState::Settings}) {
    SCOPED_TRACE(static_cast<int>(state));
    Gc::State = state;
    const auto dog = eng::Instantiate(Ls::I()->dogPf->go(), eng::Vector3(1, 3, 1), eng::Quaternion::identity)
                         ->GetComponent<Dog>();
    dog->Init();
    // Calls the handler directly with no frame in between, so the values checked below come from
    // the handler and not from the physics.
    dog->OnTriggerEnter(trigger);
    EXPECT_EQ(dog->rb()->Mass(), 1.0f);
    // Movement along x and z and turning about y stay free, so a dog can still be pushed about the
    // floor.
    EXPECT_EQ(dog->rb()->Constraints(), C::kFreezePositionY | C::kFreezeRotationX | C::kFreezeRotationZ);
    // Only the height changes: the dog made at y 3 is put on 0 and keeps its x and z.
    EXPECT_EQ(dog->Tp(), eng::Vector3(1, 0, 1));
  }
}

TEST_F(LevelScene, HeadlessTheSlideRoomFillsAndExplodes) {
  Load(1, true);
  const auto room = SlideRoom();
  // Nothing here starts play or the slide; a headless level must do both unaided and end within
  // 1800 frames.
  ASSERT_TRUE(harness.RunUntil([] { return Gc::State == GameState::GameOver; }, 1800));
  EXPECT_GT(room->t(), 1.2f);
  // Only the slide room may hold dogs. The 1000 is just a loose bound for it, while the others
  // must stay at 0.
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
  // Halving and doubling again makes the capacity even, so that half of it is exact: 60 stays 60
  // with 30 dogs, while 13 would become 12 with 6.
  room->dogCnt = room->dogMax / 2;
  room->dogMax = room->dogCnt * 2;  // exactly half
  harness.Step(40);
  EXPECT_EQ(colour(), door->c);
  door->Open();
  EXPECT_FALSE(door->isOpen) << "not openable yet";
  // One dog over half, 31 of 60, starts the colour change. It is under way after 15 frames and
  // finished after 31; only then is the door openable.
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
  // The height shrinks over about a second instead of at once: near 2 after 30 frames, and resting
  // at 0.001, not 0, after 62.
  harness.Step(30);
  EXPECT_NEAR(door->Tls().y, 2.0f, 0.1f);
  harness.Step(32);
  EXPECT_EQ(door->Tls().y, 0.001f);
}

TEST_F(LevelScene, SoundsStartSilentAndUnknownNamesPlayNothing) {
  Load(1);
  const auto ac = Ac::I();
  // Guards the index 3 used below as well as the count.
  ASSERT_EQ(ac->sounds.size(), 6u);
  for (const auto& sound : ac->sounds) EXPECT_EQ(sound.source->Volume(), 0.0f);
  ac->Play(u"Meow");
  for (const auto& sound : ac->sounds) EXPECT_FALSE(sound.source->IsPlaying());
  ac->Play(u"Bark3");
  EXPECT_TRUE(ac->sounds[3].source->IsPlaying());
  // The slider reaches both the sources' volume and the store, and one frame later both must hold
  // 0.5.
  ac->audioSoure->SetValue(0.5f);
  harness.Step(1);
  EXPECT_EQ(ac->sounds[0].source->Volume(), 0.5f);
  EXPECT_EQ(harness.GetStore().GetFloat(u"audioSoure"), 0.5f);
}

}  // namespace
