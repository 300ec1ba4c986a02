/*
 * Simulates a particle system from its module settings. Advance is the entry for passing time: its
 * first call may start playback, and later steps go scaled to Simulate. Simulate moves the cycle
 * clock, lets EmitBurstsAndRate turn the elapsed window into Spawn calls, then ages, moves and
 * removes particles. Finish ends a run once emission has stopped and no particle is left, whether
 * Stop or Simulate notices it.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/destroy.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

}  // namespace

// Copies settings only. Running state such as particles_, time_ and playing_ is not in the list,
// so a copy does not continue the source's run.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), useAutoRandomSeed(other.useAutoRandomSeed), randomSeed(other.randomSeed), main_(other.main_),
      emission_(other.emission_), shape_(other.shape_), velocityOverLifetime_(other.velocityOverLifetime_),
      limitVelocity_(other.limitVelocity_), inheritVelocity_(other.inheritVelocity_),
      forceOverLifetime_(other.forceOverLifetime_), colorOverLifetime_(other.colorOverLifetime_),
      colorBySpeed_(other.colorBySpeed_), sizeOverLifetime_(other.sizeOverLifetime_),
      sizeBySpeed_(other.sizeBySpeed_), rotationOverLifetime_(other.rotationOverLifetime_),
      rotationBySpeed_(other.rotationBySpeed_), externalForces_(other.externalForces_), noise_(other.noise_),
      collision_(other.collision_), trigger_(other.trigger_), subEmitters_(other.subEmitters_),
      textureSheetAnimation_(other.textureSheetAnimation_), lights_(other.lights_), trails_(other.trails_),
      customData_(other.customData_) {}

// Resumes a paused run where it stood; otherwise restarts the clock, the carry and the random
// sequence. Particles already alive are kept.
void ParticleSystem::Play() {
  awake_ = true;
  if (paused_ && playing_) {
    paused_ = false;
    return;
  }
  // 4294967040 is the largest float below 2^32, so even a random value of 1 converts to 32 bits
  // without overflow.
  random_.Seed(useAutoRandomSeed ? static_cast<std::uint32_t>(Random::Value() * 4294967040.0f) : randomSeed);
  playing_ = true;
  emitting_ = true;
  paused_ = false;
  time_ = 0.0f;
  cycleStart_ = true;
  rateCarry_ = 0.0f;
  delayLeft_ = main_.startDelay.Evaluate(0.0f, Random01());
  // Runs one cycle in steps of 1/30 second, about 150 for a duration of 5. A start delay is
  // counted down within this time.
  if (main_.prewarm && main_.loop) {
    const float step = 1.0f / 30.0f;
    for (float t = 0.0f; t < main_.duration; t += step) Simulate(step);
  }
}

// Without clear, live particles play out and Simulate calls Finish after the last one; with none
// left the run finishes at once.
void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
  if (particles_.empty()) Finish();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

// The playing_ guard makes the stop action run once per run, and clearing the flags first makes a
// nested call return early.
void ParticleSystem::Finish() {
  if (!playing_) return;
  playing_ = false;
  emitting_ = false;
  switch (main_.stopAction) {
    case ParticleSystemStopAction::Disable:
      GetSceneObject()->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      Destroy(GetSceneObject());
      break;
    case ParticleSystemStopAction::None:
    case ParticleSystemStopAction::Callback:
      break;
  }
}

// Play sets awake_ too, so a system started by hand before the first Advance is not started again
// here.
void ParticleSystem::Advance(float scaledDelta, float unscaledDelta) {
  if (!awake_) {
    awake_ = true;
    if (main_.playOnAwake) Play();
  }
  if (!playing_ || paused_) return;
  Simulate((main_.useUnscaledTime ? unscaledDelta : scaledDelta) * main_.simulationSpeed);
}

// Emission comes before movement, so particles spawned in this step also age and move by the full
// dt.
void ParticleSystem::Simulate(float dt) {
  if (emitting_) {
    if (delayLeft_ > 0.0f) {
      delayLeft_ -= dt;
    } else {
      const float from = time_;
      // Bursts at the very start of a cycle fire too.
      const float burstFrom = cycleStart_ ? -1.0f : from;
      cycleStart_ = false;
      time_ += dt;
      // The floor keeps later divisions by the duration finite when it is set to 0.
      const float duration = std::max(main_.duration, 1e-4f);
      if (time_ >= duration) {
        // A step across the cycle's end is split. With duration 5, time 4.9 and dt 0.3, this
        // covers (4.9, 5] for 0.1 seconds, then a looping system covers the start up to 0.2 for
        // 0.2 seconds.
        EmitBurstsAndRate(burstFrom, duration, duration - from);
        if (main_.loop) {
          time_ -= duration;
          // The window excludes its lower end, so -1 lets a burst at time 0 fire in the new cycle.
          EmitBurstsAndRate(-1.0f, time_, time_);
        } else {
          time_ = duration;
          emitting_ = false;
        }
      } else {
        EmitBurstsAndRate(burstFrom, time_, dt);
      }
    }
  }

  // One gravity value serves all particles in a step, so a two-bound setting uses its midpoint
  // instead of each particle's blend.
  const float gravity = main_.gravityModifier.Evaluate(time_ / std::max(main_.duration, 1e-4f), 0.5f);
  for (auto& p : particles_) {
    p.age += dt;
    // A lifetime of 0 counts as fully aged, which avoids dividing by zero.
    const float life = p.startLifetime > 0.0f ? std::clamp(p.age / p.startLifetime, 0.0f, 1.0f) : 1.0f;
    p.velocity += kGravity * (gravity * dt);
    if (forceOverLifetime_.enabled)
      p.velocity += Vector3(forceOverLifetime_.x.Evaluate(life, p.randomBlend),
                            forceOverLifetime_.y.Evaluate(life, p.randomBlend),
                            forceOverLifetime_.z.Evaluate(life, p.randomBlend)) * dt;
    // A local copy, so the over-lifetime velocity and speed modifier shape this step without
    // altering the stored velocity.
    Vector3 velocity = p.velocity;
    if (velocityOverLifetime_.enabled) {
      velocity += Vector3(velocityOverLifetime_.x.Evaluate(life, p.randomBlend),
                          velocityOverLifetime_.y.Evaluate(life, p.randomBlend),
                          velocityOverLifetime_.z.Evaluate(life, p.randomBlend));
      velocity *= velocityOverLifetime_.speedModifier.Evaluate(life, p.randomBlend);
    }
    p.position += velocity * dt;
    if (rotationOverLifetime_.enabled)
      p.rotation += rotationOverLifetime_.z.Evaluate(life, p.randomBlend) * dt;
    else
      p.rotation += p.angularVelocity * dt;
    // Colour and size restart from their spawn values each step; otherwise the factors would
    // compound.
    p.color = p.startColor;
    if (colorOverLifetime_.enabled) p.color = p.color * colorOverLifetime_.color.Evaluate(life, p.randomBlend);
    p.size = p.startSize;
    if (sizeOverLifetime_.enabled) p.size *= sizeOverLifetime_.size.Evaluate(life, p.randomBlend);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.startLifetime; });
  // Must follow the removal above, so the run ends in the same step as its last particle.
  if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::EmitBurstsAndRate(float from, float to, float dt) {
  // Bursts due in (from, to]; the rate over dt.
  if (!emission_.enabled) return;
  const float duration = std::max(main_.duration, 1e-4f);
  // Whole particles are emitted and the fraction is kept: rate 10 over 0.125 seconds adds 1.25, so
  // one spawns and 0.25 waits. Negative rates count as 0.
  rateCarry_ += std::max(0.0f, emission_.rateOverTime.Evaluate(to / duration, Random01())) * dt;
  const int byRate = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(byRate);
  Emit(byRate);
  for (const auto& burst : emission_.bursts) {
    for (int cycle = 0; cycle < std::max(1, burst.cycleCount); ++cycle) {
      // Time 1, three cycles and interval 0.5 give bursts at 1, 1.5 and 2.
      const float at = burst.time + static_cast<float>(cycle) * burst.repeatInterval;
      // The separate test for a positive probability stops a random draw of exactly 0 from firing
      // a burst set to 0.
      if (at > from && at <= to && Random01() <= burst.Probability() && burst.Probability() > 0.0f)
        Emit(static_cast<int>(std::lround(burst.count.Evaluate(at / duration, Random01()))));
      // Without a positive interval the repeats would all fall at the same moment, so the burst
      // fires once.
      if (burst.repeatInterval <= 0.0f) break;
    }
  }
}

void ParticleSystem::Spawn() {
  if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
  const float cycle = time_ / std::max(main_.duration, 1e-4f);
  Particle p;
  // Drawn once and kept for life, so a particle stays at the same place between two bounds instead
  // of flickering.
  p.randomBlend = Random01();
  // Direction and position in the shape's space (+z is the emission axis).
  Vector3 direction = Vector3::forward;
  Vector3 position;
  if (shape_.enabled) {
    switch (shape_.shapeType) {
      case ParticleSystemShapeType::Sphere:
      case ParticleSystemShapeType::SphereShell:
      case ParticleSystemShapeType::Hemisphere:
      case ParticleSystemShapeType::HemisphereShell: {
        // A uniform z with a uniform angle spreads directions evenly over the sphere, without
        // crowding at the poles.
        const float z = 2.0f * Random01() - 1.0f;
        const float a = 2.0f * std::numbers::pi_v<float> * Random01();
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = Vector3(r * std::cos(a), r * std::sin(a), z);
        if (shape_.shapeType == ParticleSystemShapeType::Hemisphere ||
            shape_.shapeType == ParticleSystemShapeType::HemisphereShell)
          direction.z = std::abs(direction.z);
        const bool shell = shape_.shapeType == ParticleSystemShapeType::SphereShell ||
                           shape_.shapeType == ParticleSystemShapeType::HemisphereShell;
        // The cube root fills the volume evenly: a draw of 0.5 gives 0.79 of the radius, which
        // encloses half the volume.
        position = direction * (shape_.radius * (shell ? 1.0f : std::cbrt(Random01())));
        break;
      }
      case ParticleSystemShapeType::Box:
      case ParticleSystemShapeType::BoxShell:
      case ParticleSystemShapeType::BoxEdge:
        position = Vector3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f);
        break;
      case ParticleSystemShapeType::Cone:
      case ParticleSystemShapeType::ConeShell:
      case ParticleSystemShapeType::ConeVolume:
      case ParticleSystemShapeType::ConeVolumeShell:
      case ParticleSystemShapeType::Circle:
      case ParticleSystemShapeType::CircleEdge: {
        const float a = shape_.arc * kDegToRad * Random01();
        // The square root spreads points evenly over the disc's area; an unaltered draw would
        // crowd the centre.
        const float r = std::sqrt(Random01());
        const Vector3 rim(std::cos(a) * r, std::sin(a) * r, 0.0f);
        position = rim * shape_.radius;
        const float spread = std::sin(shape_.angle * kDegToRad);
        // The lean grows with distance from the centre: rim has length 1 at the edge, giving the
        // full angle, and 0 in the middle, giving straight +z.
        direction = (Vector3::forward * std::cos(shape_.angle * kDegToRad) + rim * spread).normalized();
        if (shape_.shapeType == ParticleSystemShapeType::Circle || shape_.shapeType == ParticleSystemShapeType::CircleEdge)
          direction = rim.normalized();
        break;
      }
      default:
        break;
    }
    const Quaternion turn = Quaternion::Euler(shape_.rotation);
    // Scale comes first, along the shape's own axes, then rotation, then the offset, which is
    // therefore not turned.
    position = turn * Vector3::Scale(position, shape_.scale) + shape_.position;
    direction = turn * direction;
  }
  const float speed = main_.startSpeed.Evaluate(cycle, Random01());
  p.position = position;
  p.velocity = direction * speed;
  // World particles are converted once at birth, so moving the emitter later does not drag them
  // along.
  if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
    const Transform& transform = *GetTransform();
    p.position = transform.TransformPoint(position);
    p.velocity = transform.TransformDirection(p.velocity);
  }
  p.startLifetime = main_.startLifetime.Evaluate(cycle, Random01());
  p.startSize = p.size = main_.startSize.Evaluate(cycle, Random01());
  p.rotation = main_.startRotation.Evaluate(cycle, Random01());
  if (Random01() < main_.flipRotation) p.rotation = -p.rotation;
  p.startColor = p.color = main_.startColor.Evaluate(cycle, Random01());
  particles_.push_back(p);
}

}  // namespace eng
