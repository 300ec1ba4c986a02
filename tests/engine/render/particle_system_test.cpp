/*
 * Steps a particle system by hand, in frames of fixed length, and checks how many particles live
 * and how they look. The fixture builds a short, silent effect: one second, no loop and no steady
 * emission, so each test switches on just the source it needs. Settings are made before the first
 * Run(), because that first advance wakes the system and may start it playing.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/render/particle_system.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace eng {
namespace {

class ParticleTest : public RenderTest {
 protected:
  void SetUp() override {
    // The base resets the engine, so it has to run before the object is created.
    RenderTest::SetUp();
    object = SceneObject::Create(u"Effect");
    system = object->AddComponent<ParticleSystem>();
    auto& main = system->Main();
    main.duration = 1.0f;
    main.loop = false;
    main.startLifetime = 0.5f;
    system->Emission().rateOverTime = 0.0f;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) system->Advance(0.1f, 0.1f);
  }
  Ref<SceneObject> object;
  Ref<ParticleSystem> system;
};

TEST_F(ParticleTest, BurstsFireAtTheirTimesAndCyclesAndPlayOnAwake) {
  const ParticleBurst bursts[] = {ParticleBurst(0.0f, std::int16_t{5}), ParticleBurst(0.25f, std::int16_t{2}, 3, 0.2f)};
  system->Emission().SetBursts(bursts);
  // A cap of 100 and a lifetime of 10 seconds keep limits and deaths out of the count, which is
  // then 5 + 3 * 2 = 11.
  system->Main().maxParticles = 100;
  system->Main().startLifetime = 10.0f;
  Run(1);  // wakes, plays, emits over (0, 0.1]
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(system->ParticleCount(), 5);
  Run(6);  // up to 0.7: second burst at 0.25, 0.45, 0.65
  EXPECT_EQ(system->ParticleCount(), 11);
}

TEST_F(ParticleTest, AZeroProbabilityBurstNeverFires) {
  ParticleBurst burst(0.0f, std::int16_t{5});
  burst.SetProbability(0.0f);
  system->Emission().SetBursts({&burst, 1});
  Run(3);
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleTest, ParticlesDieAndTheStopActionRuns) {
  system->Main().stopAction = ParticleSystemStopAction::Disable;
  system->Emission().rateOverTime = 20.0f;
  Run(3);
  EXPECT_GT(system->ParticleCount(), 0);
  // This reaches 2.3 seconds in all. Emission ends at 1 and the last particle lives 0.5 longer, so
  // by then the system has emptied, stopped and switched its object off.
  Run(20);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_TRUE(system->IsStopped());
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(ParticleTest, NoPlayOnAwakeWaitsForPlayAndMaxParticlesCaps) {
  system->Main().playOnAwake = false;
  system->Main().maxParticles = 4;
  system->Emission().rateOverTime = 100.0f;
  Run(2);
  EXPECT_TRUE(system->IsStopped());
  system->Play();
  // A rate of 100 over 0.2 seconds would give 20 particles; the cap holds it at 4.
  Run(2);
  EXPECT_EQ(system->ParticleCount(), 4);
}

TEST_F(ParticleTest, ColourAndSizeFollowTheirModules) {
  system->Main().startSize = 2.0f;
  system->SizeOverLifetime().enabled = true;
  system->SizeOverLifetime().size = MinMaxCurve(1.0f, AnimationCurve::Linear(0, 1, 1, 0));
  Gradient fade;
  fade.SetKeys({{Color::white, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  system->ColorOverLifetime().enabled = true;
  system->ColorOverLifetime().color = fade;
  system->Play();
  // With the rate at zero this is the only particle, so index 0 is certain to be it.
  system->Emit(1);
  // A quarter second is half of the 0.5 lifetime. The size is the start size 2 times the curve's
  // 0.5, and alpha has faded from 1 to 0.5.
  system->Advance(0.25f, 0.25f);
  ASSERT_EQ(system->ParticleCount(), 1);
  EXPECT_NEAR(system->Particles()[0].size, 1.0f, 1e-4f);
  EXPECT_NEAR(system->Particles()[0].color.a, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace eng
