#pragma once
// A particle system: the modules as settings and a small CPU simulation (emission by rate and bursts, start
// values, gravity, velocity and force over lifetime, colour and size over lifetime, rotation). The render
// system advances it once per frame; a backend draws the particles as camera-facing quads with the material
// of the ParticleSystemRenderer beside it.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/random.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/particle_modules.hpp"

namespace eng {

struct Particle {
  Vector3 position;  // world, or the system's local space when simulated locally
  Vector3 velocity;
  Color startColor = Color::white;
  Color color = Color::white;
  float startSize = 1.0f;
  float size = 1.0f;
  float rotation = 0.0f;  // radians
  float angularVelocity = 0.0f;
  float startLifetime = 1.0f;
  float age = 0.0f;
  float randomBlend = 0.0f;  // 0..1, fixed per particle
};

class ParticleSystem final : public Component {
 public:
  ParticleSystem() = default;
  // A copy keeps the settings and starts without particles, not yet awake.
  ParticleSystem(const ParticleSystem& other);

  ParticleMainModule& Main() noexcept { return main_; }
  ParticleEmissionModule& Emission() noexcept { return emission_; }
  ParticleShapeModule& Shape() noexcept { return shape_; }
  ParticleVelocityOverLifetimeModule& VelocityOverLifetime() noexcept { return velocityOverLifetime_; }
  ParticleLimitVelocityOverLifetimeModule& LimitVelocityOverLifetime() noexcept { return limitVelocity_; }
  ParticleInheritVelocityModule& InheritVelocity() noexcept { return inheritVelocity_; }
  ParticleForceOverLifetimeModule& ForceOverLifetime() noexcept { return forceOverLifetime_; }
  ParticleColorOverLifetimeModule& ColorOverLifetime() noexcept { return colorOverLifetime_; }
  ParticleColorBySpeedModule& ColorBySpeed() noexcept { return colorBySpeed_; }
  ParticleSizeOverLifetimeModule& SizeOverLifetime() noexcept { return sizeOverLifetime_; }
  ParticleSizeBySpeedModule& SizeBySpeed() noexcept { return sizeBySpeed_; }
  ParticleRotationOverLifetimeModule& RotationOverLifetime() noexcept { return rotationOverLifetime_; }
  ParticleRotationBySpeedModule& RotationBySpeed() noexcept { return rotationBySpeed_; }
  ParticleExternalForcesModule& ExternalForces() noexcept { return externalForces_; }
  ParticleNoiseModule& Noise() noexcept { return noise_; }
  ParticleCollisionModule& Collision() noexcept { return collision_; }
  ParticleTriggerModule& Trigger() noexcept { return trigger_; }
  ParticleSubEmittersModule& SubEmitters() noexcept { return subEmitters_; }
  ParticleTextureSheetAnimationModule& TextureSheetAnimation() noexcept { return textureSheetAnimation_; }
  ParticleLightsModule& Lights() noexcept { return lights_; }
  ParticleTrailModule& Trails() noexcept { return trails_; }
  ParticleCustomDataModule& CustomData() noexcept { return customData_; }

  // A fresh seed from the global random source on each Play when set; otherwise randomSeed.
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed = 0;

  void Play();
  // Stops emitting; clear also removes the living particles.
  void Stop(bool clear = false);
  void Pause() noexcept { paused_ = true; }
  void Clear() noexcept { particles_.clear(); }
  // Emits count particles now.
  void Emit(int count);

  bool IsPlaying() const noexcept { return playing_ && !paused_; }
  bool IsEmitting() const noexcept { return emitting_; }
  bool IsPaused() const noexcept { return paused_; }
  bool IsStopped() const noexcept { return !playing_; }
  int ParticleCount() const noexcept { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const noexcept { return particles_; }
  // Seconds into the current emission cycle.
  float Time() const noexcept { return time_; }

  // One frame (the render system calls it with the scaled and unscaled frame times).
  void Advance(float scaledDelta, float unscaledDelta);

 private:
  void Simulate(float dt);
  void EmitBurstsAndRate(float from, float to, float dt);
  void Spawn();
  void Finish();
  float Random01() { return random_.NextValue(); }

  ParticleMainModule main_;
  ParticleEmissionModule emission_;
  ParticleShapeModule shape_;
  ParticleVelocityOverLifetimeModule velocityOverLifetime_;
  ParticleLimitVelocityOverLifetimeModule limitVelocity_;
  ParticleInheritVelocityModule inheritVelocity_;
  ParticleForceOverLifetimeModule forceOverLifetime_;
  ParticleColorOverLifetimeModule colorOverLifetime_;
  ParticleColorBySpeedModule colorBySpeed_;
  ParticleSizeOverLifetimeModule sizeOverLifetime_;
  ParticleSizeBySpeedModule sizeBySpeed_;
  ParticleRotationOverLifetimeModule rotationOverLifetime_;
  ParticleRotationBySpeedModule rotationBySpeed_;
  ParticleExternalForcesModule externalForces_;
  ParticleNoiseModule noise_;
  ParticleCollisionModule collision_;
  ParticleTriggerModule trigger_;
  ParticleSubEmittersModule subEmitters_;
  ParticleTextureSheetAnimationModule textureSheetAnimation_;
  ParticleLightsModule lights_;
  ParticleTrailModule trails_;
  ParticleCustomDataModule customData_;

  std::vector<Particle> particles_;
  XoshiroRandom random_;
  bool awake_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  bool cycleStart_ = false;
  float delayLeft_ = 0.0f;
  float rateCarry_ = 0.0f;
};

}  // namespace eng
