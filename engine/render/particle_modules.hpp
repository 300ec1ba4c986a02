/*
 * Groups a particle system's settings into one struct per concern, with defaults that describe a
 * looping cone emitter. The particle system holds these structs and reads them as it steps, so a
 * new emission rate, for example, counts from the next step. Apart from the main module each has
 * an enabled flag, set by default for emission and shape alone. Curve settings can be initialised
 * with plain numbers because a float converts to a constant MinMaxCurve.
 */
#pragma once
// The modules of a particle system: plain settings read by the simulation and the backends.
#include <span>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/min_max_curve.hpp"
#include "engine/render/min_max_gradient.hpp"
#include "engine/render/particle_burst.hpp"

namespace eng {

class Transform;

struct ParticleMainModule {
  float duration = 5.0f;
  bool loop = true;
  // Takes effect only together with loop: Play then simulates one whole duration before it
  // returns.
  bool prewarm = false;
  MinMaxCurve startDelay = 0.0f;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  bool startSize3D = false;
  MinMaxCurve startSize = 1.0f;
  MinMaxCurve startSizeX = 1.0f;
  MinMaxCurve startSizeY = 1.0f;
  MinMaxCurve startSizeZ = 1.0f;
  bool startRotation3D = false;
  MinMaxCurve startRotation = 0.0f;  // radians
  MinMaxCurve startRotationX = 0.0f;
  MinMaxCurve startRotationY = 0.0f;
  MinMaxCurve startRotationZ = 0.0f;
  // Chance from 0 to 1 that a new particle's start rotation is negated; 0.25 flips about one in
  // four.
  float flipRotation = 0.0f;
  MinMaxGradient startColor;
  MinMaxCurve gravityModifier = 0.0f;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  Ref<Transform> customSimulationSpace;
  // Multiplies the time step, so at 2 the default 5 second cycle passes in 2.5 seconds.
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
  bool playOnAwake = true;
  ParticleSystemEmitterVelocityMode emitterVelocityMode = ParticleSystemEmitterVelocityMode::Transform;
  // Spawns beyond this many live particles are dropped, not queued.
  int maxParticles = 1000;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  ParticleSystemCullingMode cullingMode = ParticleSystemCullingMode::Automatic;
  ParticleSystemRingBufferMode ringBufferMode = ParticleSystemRingBufferMode::Disabled;
  Vector2 ringBufferLoopRange{0.0f, 1.0f};
};

struct ParticleEmissionModule {
  bool enabled = true;
  // Particles per second; fractions carry over between steps, so low rates still emit.
  MinMaxCurve rateOverTime = 10.0f;
  MinMaxCurve rateOverDistance = 0.0f;

  std::vector<ParticleBurst> bursts;

  // Replaces the whole list with copies. The span must not view bursts itself, since assign may
  // not read from the vector it overwrites.
  void SetBursts(std::span<const ParticleBurst> list) { bursts.assign(list.begin(), list.end()); }
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float radius = 1.0f;
  // Lean away from +z at the cone's rim; particles starting nearer the centre lean less.
  float angle = 25.0f;  // degrees
  float arc = 360.0f;   // degrees
  Vector3 position;
  Vector3 rotation;  // Euler degrees
  // Applied to the start position before rotation and offset; the direction is not scaled.
  Vector3 scale = Vector3::one;
  float randomDirectionAmount = 0.0f;
};

struct ParticleVelocityOverLifetimeModule {
  bool enabled = false;
  // Added to the particle's own velocity for one step's movement only, so it does not build up as
  // a force does.
  MinMaxCurve x = 0.0f, y = 0.0f, z = 0.0f;
  MinMaxCurve orbitalX = 0.0f, orbitalY = 0.0f, orbitalZ = 0.0f;
  MinMaxCurve orbitalOffsetX = 0.0f, orbitalOffsetY = 0.0f, orbitalOffsetZ = 0.0f;
  MinMaxCurve radial = 0.0f;
  // Scales the sum of own and added velocity; 0 holds a particle in place while its stored
  // velocity remains.
  MinMaxCurve speedModifier = 1.0f;
  ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
};

struct ParticleLimitVelocityOverLifetimeModule {
  bool enabled = false;
  MinMaxCurve limit = 1.0f;
  MinMaxCurve limitX = 1.0f, limitY = 1.0f, limitZ = 1.0f;
  MinMaxCurve drag = 0.0f;
  ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
  float dampen = 0.0f;
  bool separateAxes = false;
  bool multiplyDragByParticleSize = true;
  bool multiplyDragByParticleVelocity = true;
};

struct ParticleInheritVelocityModule {
  bool enabled = false;
  ParticleSystemInheritVelocityMode mode = ParticleSystemInheritVelocityMode::Initial;
  MinMaxCurve curve = 0.0f;
};

struct ParticleForceOverLifetimeModule {
  bool enabled = false;
  // Acceleration, added to the stored velocity in proportion to the step, so its effect
  // accumulates.
  MinMaxCurve x = 0.0f, y = 0.0f, z = 0.0f;
  ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
  bool randomized = false;
};

struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  // Multiplied with the start colour rather than replacing it.
  MinMaxGradient color;
};

struct ParticleColorBySpeedModule {
  bool enabled = false;
  MinMaxGradient color;
  Vector2 range{0.0f, 1.0f};
};

struct ParticleSizeOverLifetimeModule {
  bool enabled = false;
  // A factor on the start size, not an absolute size: start size 2 with 0.5 here gives 1.
  MinMaxCurve size = 1.0f;
  MinMaxCurve x = 1.0f, y = 1.0f, z = 1.0f;
  bool separateAxes = false;
};

struct ParticleSizeBySpeedModule {
  bool enabled = false;
  MinMaxCurve size = 1.0f;
  MinMaxCurve x = 1.0f, y = 1.0f, z = 1.0f;
  bool separateAxes = false;
  Vector2 range{0.0f, 1.0f};
};

struct ParticleRotationOverLifetimeModule {
  bool enabled = false;
  // While the module is enabled, z replaces the particle's own angular velocity instead of adding
  // to it.
  MinMaxCurve x = 0.0f, y = 0.0f, z = 0.0f;  // radians per second
  bool separateAxes = false;
};

struct ParticleRotationBySpeedModule {
  bool enabled = false;
  MinMaxCurve x = 0.0f, y = 0.0f, z = 0.0f;
  bool separateAxes = false;
  Vector2 range{0.0f, 1.0f};
};

struct ParticleExternalForcesModule {
  bool enabled = false;
  MinMaxCurve multiplierCurve = 1.0f;
  ParticleSystemGameObjectFilter influenceFilter = ParticleSystemGameObjectFilter::LayerMask;
  // -1 has all bits set, so no layer is masked out.
  int influenceMask = -1;  // layer bits
};

struct ParticleNoiseModule {
  bool enabled = false;
  MinMaxCurve strength = 1.0f;
  float frequency = 0.5f;
  ParticleSystemNoiseQuality quality = ParticleSystemNoiseQuality::High;
};

struct ParticleCollisionModule {
  bool enabled = false;
  ParticleSystemCollisionType type = ParticleSystemCollisionType::Planes;
  ParticleSystemCollisionMode mode = ParticleSystemCollisionMode::Collision3D;
  ParticleSystemCollisionQuality quality = ParticleSystemCollisionQuality::High;
  MinMaxCurve dampen = 0.0f;
  MinMaxCurve bounce = 1.0f;
};

struct ParticleTriggerModule {
  bool enabled = false;
  ParticleSystemOverlapAction inside = ParticleSystemOverlapAction::Kill;
  ParticleSystemOverlapAction outside = ParticleSystemOverlapAction::Ignore;
  ParticleSystemOverlapAction enter = ParticleSystemOverlapAction::Ignore;
  ParticleSystemOverlapAction exit = ParticleSystemOverlapAction::Ignore;
};

struct ParticleSubEmittersModule {
  bool enabled = false;
};

struct ParticleTextureSheetAnimationModule {
  bool enabled = false;
  ParticleSystemAnimationMode mode = ParticleSystemAnimationMode::Grid;
  ParticleSystemAnimationType animation = ParticleSystemAnimationType::WholeSheet;
  ParticleSystemAnimationTimeMode timeMode = ParticleSystemAnimationTimeMode::Lifetime;
  ParticleSystemAnimationRowMode rowMode = ParticleSystemAnimationRowMode::Custom;
  int numTilesX = 1;
  int numTilesY = 1;
};

struct ParticleLightsModule {
  bool enabled = false;
};

struct ParticleTrailModule {
  bool enabled = false;
  ParticleSystemTrailMode mode = ParticleSystemTrailMode::PerParticle;
  ParticleSystemTrailTextureMode textureMode = ParticleSystemTrailTextureMode::Stretch;
};

struct ParticleCustomDataModule {
  bool enabled = false;
};

}  // namespace eng
