/*
 * Lets a caller change one particle setting in a single call on a scene object. A module getter
 * fetches the particle system and pairs its handle with the member function that returns the
 * module; a setter goes through that short-lived view and assigns the property it is named for.
 * Writes reach the system itself, because the view hands out a reference and holds no values of
 * its own. The setters are independent of one another, so related switches such as separateAxes
 * have to be set by their own calls.
 */
#pragma once
// ExtGo, particle modules: one getter per module of a's particle system (fetched under Get, used without a
// test), and setters of one module value each. A curve setter sets the curve and then its multiplier.
#include <array>
#include <concepts>
#include <cstdint>
#include <utility>

#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/particle_system.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/ext_go_receiver.hpp"

namespace Velmor::ExtGo {

// One module of a particle system, reached through the system's handle: every access checks the handle, so a
// view kept past its system's destruction fails with the engine's error.
template <class M>
class PsModule {
 public:
  using Getter = M& (eng::ParticleSystem::*)();
  // Fails at once on a missing system.
  PsModule(eng::Ref<eng::ParticleSystem> ps, Getter getter) : ps_(std::move(ps)), getter_(getter) { ps_.Get(); }
  // Resolves the handle and then calls the stored member function on the system, so the result is
  // the live module. A plain reference kept from here skips the handle check on later uses; keep
  // the view instead. Const covers the view alone: the module comes back mutable, which lets the
  // setters write through a const local.
  M& operator*() const { return (ps_.Get()->*getter_)(); }
  // Dereferences the view through operator* and takes the module's address, so arrow access makes
  // the same handle check.
  M* operator->() const { return &**this; }

 private:
  // Held by value, so the view does not depend on the caller's own handle staying in scope.
  eng::Ref<eng::ParticleSystem> ps_;
  // Must not be null, since operator* calls through it without a test.
  Getter getter_;
};

// PsMain(a), for example, builds a PsModule<eng::ParticleMainModule> from Ps(a) and
// &eng::ParticleSystem::Main. The constructor checks the handle, so a missing system fails in the
// getter, before a property is touched. The member function must be non-const and return a
// reference to the module type, or the pointer does not convert.
#define VELMOR_EXTGO_PS_MODULE(Name, Module, Getter) \
  inline PsModule<eng::Module> Name(const Receiver& a) { return {Ps(a), &eng::ParticleSystem::Getter}; }

// Each entry gives the function name, the engine's module type and the system's member function; a
// type that does not match the member function's return type fails to compile. PsCol is colour
// over lifetime, while collision is PsCollision.
VELMOR_EXTGO_PS_MODULE(PsMain, ParticleMainModule, Main)
VELMOR_EXTGO_PS_MODULE(PsEm, ParticleEmissionModule, Emission)
VELMOR_EXTGO_PS_MODULE(PsShp, ParticleShapeModule, Shape)
VELMOR_EXTGO_PS_MODULE(PsVol, ParticleVelocityOverLifetimeModule, VelocityOverLifetime)
VELMOR_EXTGO_PS_MODULE(PsLvol, ParticleLimitVelocityOverLifetimeModule, LimitVelocityOverLifetime)
VELMOR_EXTGO_PS_MODULE(PsIv, ParticleInheritVelocityModule, InheritVelocity)
VELMOR_EXTGO_PS_MODULE(PsFol, ParticleForceOverLifetimeModule, ForceOverLifetime)
VELMOR_EXTGO_PS_MODULE(PsCol, ParticleColorOverLifetimeModule, ColorOverLifetime)
VELMOR_EXTGO_PS_MODULE(PsCbs, ParticleColorBySpeedModule, ColorBySpeed)
VELMOR_EXTGO_PS_MODULE(PsSol, ParticleSizeOverLifetimeModule, SizeOverLifetime)
VELMOR_EXTGO_PS_MODULE(PsSbs, ParticleSizeBySpeedModule, SizeBySpeed)
VELMOR_EXTGO_PS_MODULE(PsRol, ParticleRotationOverLifetimeModule, RotationOverLifetime)
VELMOR_EXTGO_PS_MODULE(PsRbs, ParticleRotationBySpeedModule, RotationBySpeed)
VELMOR_EXTGO_PS_MODULE(PsEf, ParticleExternalForcesModule, ExternalForces)
VELMOR_EXTGO_PS_MODULE(PsNoise, ParticleNoiseModule, Noise)
VELMOR_EXTGO_PS_MODULE(PsCollision, ParticleCollisionModule, Collision)
VELMOR_EXTGO_PS_MODULE(PsTrigger, ParticleTriggerModule, Trigger)
VELMOR_EXTGO_PS_MODULE(PsSubEm, ParticleSubEmittersModule, SubEmitters)
VELMOR_EXTGO_PS_MODULE(PsTexSheetAnim, ParticleTextureSheetAnimationModule, TextureSheetAnimation)
VELMOR_EXTGO_PS_MODULE(PsLights, ParticleLightsModule, Lights)
VELMOR_EXTGO_PS_MODULE(PsTrails, ParticleTrailModule, Trails)
VELMOR_EXTGO_PS_MODULE(PsCusDat, ParticleCustomDataModule, CustomData)

#undef VELMOR_EXTGO_PS_MODULE

#define VELMOR_EXTGO_PS_CURVE(Name, Module, prop)                                  \
  inline void Name(const Receiver& a, eng::MinMaxCurve crv, float mul) {           \
    const auto m = Module(a);                                                      \
    m->prop = std::move(crv);                                                      \
    m->prop.curveMultiplier = mul;                                                 \
  }
#define VELMOR_EXTGO_PS_VALUE(Name, Module, Type, prop) \
  inline void Name(const Receiver& a, Type v) { Module(a)->prop = std::move(v); }

VELMOR_EXTGO_PS_CURVE(PsMainStaDelay, PsMain, startDelay)
VELMOR_EXTGO_PS_CURVE(PsMainStaLt, PsMain, startLifetime)
VELMOR_EXTGO_PS_CURVE(PsMainStaSpd, PsMain, startSpeed)
VELMOR_EXTGO_PS_CURVE(PsMainStaSz, PsMain, startSize)
VELMOR_EXTGO_PS_CURVE(PsMainStaSzX, PsMain, startSizeX)
VELMOR_EXTGO_PS_CURVE(PsMainStaSzY, PsMain, startSizeY)
VELMOR_EXTGO_PS_CURVE(PsMainStaSzZ, PsMain, startSizeZ)
VELMOR_EXTGO_PS_CURVE(PsMainStaRot, PsMain, startRotation)
VELMOR_EXTGO_PS_CURVE(PsMainStaRotX, PsMain, startRotationX)
VELMOR_EXTGO_PS_CURVE(PsMainStaRotY, PsMain, startRotationY)
VELMOR_EXTGO_PS_CURVE(PsMainStaRotZ, PsMain, startRotationZ)
VELMOR_EXTGO_PS_CURVE(PsMainGMod, PsMain, gravityModifier)
VELMOR_EXTGO_PS_VALUE(PsMainDur, PsMain, float, duration)
VELMOR_EXTGO_PS_VALUE(PsMainLoop, PsMain, bool, loop)
VELMOR_EXTGO_PS_VALUE(PsMainPrewarm, PsMain, bool, prewarm)
VELMOR_EXTGO_PS_VALUE(PsMainStaSz3D, PsMain, bool, startSize3D)
VELMOR_EXTGO_PS_VALUE(PsMainStaRot3D, PsMain, bool, startRotation3D)
VELMOR_EXTGO_PS_VALUE(PsMainFlipRot, PsMain, float, flipRotation)
VELMOR_EXTGO_PS_VALUE(PsMainStaC, PsMain, eng::MinMaxGradient, startColor)
VELMOR_EXTGO_PS_VALUE(PsMainSimSpc, PsMain, eng::ParticleSystemSimulationSpace, simulationSpace)
VELMOR_EXTGO_PS_VALUE(PsMainCusSimSpc, PsMain, eng::Ref<eng::Transform>, customSimulationSpace)
VELMOR_EXTGO_PS_VALUE(PsMainSimSpd, PsMain, float, simulationSpeed)
VELMOR_EXTGO_PS_VALUE(PsMainUseUnSclTm, PsMain, bool, useUnscaledTime)
// Scaled time when isScl, unscaled otherwise.
inline void PsMainDt(const Receiver& a, bool isScl) { PsMain(a)->useUnscaledTime = !isScl; }
// Values are stored as given, with no range test at this level. Each call changes one property:
// PsMainRingBufLoopRng, for instance, leaves ringBufferMode as it was.
VELMOR_EXTGO_PS_VALUE(PsMainSclMd, PsMain, eng::ParticleSystemScalingMode, scalingMode)
VELMOR_EXTGO_PS_VALUE(PsMainPlayOnAwake, PsMain, bool, playOnAwake)
VELMOR_EXTGO_PS_VALUE(PsMainEmVelMd, PsMain, eng::ParticleSystemEmitterVelocityMode, emitterVelocityMode)
VELMOR_EXTGO_PS_VALUE(PsMainMaxP, PsMain, int, maxParticles)
VELMOR_EXTGO_PS_VALUE(PsMainStopAct, PsMain, eng::ParticleSystemStopAction, stopAction)
VELMOR_EXTGO_PS_VALUE(PsMainCulMd, PsMain, eng::ParticleSystemCullingMode, cullingMode)
VELMOR_EXTGO_PS_VALUE(PsMainRingBufMd, PsMain, eng::ParticleSystemRingBufferMode, ringBufferMode)
VELMOR_EXTGO_PS_VALUE(PsMainRingBufLoopRng, PsMain, eng::Vector2, ringBufferLoopRange)
// On the particle system itself.
inline void PsMainAutoRndSeed(const Receiver& a, bool isUse) { Ps(a)->useAutoRandomSeed = isUse; }
// Stores the seed and leaves useAutoRandomSeed as it was, so a caller who wants to change both
// must call both setters.
inline void PsMainRndSeed(const Receiver& a, std::uint32_t seed) { Ps(a)->randomSeed = seed; }

// The multiplier has to be written after the curve, because assigning the curve replaces the
// multiplier along with it. With a curve that carries multiplier 1, PsEmRot(a, crv, 2.0f) ends at
// 2; in the reverse order it would end at 1.
VELMOR_EXTGO_PS_CURVE(PsEmRot, PsEm, rateOverTime)
VELMOR_EXTGO_PS_CURVE(PsEmRod, PsEm, rateOverDistance)
// A constant rate, without a multiplier.
inline void PsEmRot(const Receiver& a, float tm) { PsEm(a)->rateOverTime = eng::MinMaxCurve(tm); }
// Replaces the whole curve, so a multiplier set earlier by the two-value form does not survive;
// the new curve brings its own.
inline void PsEmRod(const Receiver& a, float dis) { PsEm(a)->rateOverDistance = eng::MinMaxCurve(dis); }
// Replaces the bursts with the ones given, in order.
template <class... B>
  requires(std::convertible_to<const B&, eng::ParticleBurst> && ...)
void PsEmSetBursts(const Receiver& a, const B&... bursts) {
  // The array is sized by the number of arguments: two bursts give two elements, and no arguments
  // give an empty array, which leaves the module without bursts. The conversions run before the
  // module is fetched, so one that throws leaves the existing bursts in place.
  const std::array<eng::ParticleBurst, sizeof...(B)> list{eng::ParticleBurst(bursts)...};
  // The array is local, so its elements last no longer than this call.
  PsEm(a)->SetBursts(list);
}

// Each call sets one axis and leaves the others alone, so a full vector takes three calls, each
// with its own component lookup. To set many properties at once, keep one view, as in const auto m
// = PsVol(a), and assign through it; the multiplier then has to be set by hand after each curve.
// New setters must stand above the #undef lines that end this list.
VELMOR_EXTGO_PS_CURVE(PsVolX, PsVol, x)
VELMOR_EXTGO_PS_CURVE(PsVolY, PsVol, y)
VELMOR_EXTGO_PS_CURVE(PsVolZ, PsVol, z)
VELMOR_EXTGO_PS_CURVE(PsVolOrbX, PsVol, orbitalX)
VELMOR_EXTGO_PS_CURVE(PsVolOrbY, PsVol, orbitalY)
VELMOR_EXTGO_PS_CURVE(PsVolOrbZ, PsVol, orbitalZ)
VELMOR_EXTGO_PS_CURVE(PsVolOrbOffX, PsVol, orbitalOffsetX)
VELMOR_EXTGO_PS_CURVE(PsVolOrbOffY, PsVol, orbitalOffsetY)
VELMOR_EXTGO_PS_CURVE(PsVolOrbOffZ, PsVol, orbitalOffsetZ)
VELMOR_EXTGO_PS_CURVE(PsVolRadial, PsVol, radial)
VELMOR_EXTGO_PS_CURVE(PsVolSpdMod, PsVol, speedModifier)
VELMOR_EXTGO_PS_VALUE(PsVolSpc, PsVol, eng::ParticleSystemSimulationSpace, space)

VELMOR_EXTGO_PS_CURVE(PsLvolLim, PsLvol, limit)
VELMOR_EXTGO_PS_CURVE(PsLvolLimX, PsLvol, limitX)
VELMOR_EXTGO_PS_CURVE(PsLvolLimY, PsLvol, limitY)
VELMOR_EXTGO_PS_CURVE(PsLvolLimZ, PsLvol, limitZ)
VELMOR_EXTGO_PS_CURVE(PsLvolDrag, PsLvol, drag)
VELMOR_EXTGO_PS_VALUE(PsLvolSpc, PsLvol, eng::ParticleSystemSimulationSpace, space)
// Share of the excess speed removed.
VELMOR_EXTGO_PS_VALUE(PsLvolDampen, PsLvol, float, dampen)
VELMOR_EXTGO_PS_VALUE(PsLvolSepAxes, PsLvol, bool, separateAxes)
VELMOR_EXTGO_PS_VALUE(PsLvolMulDragByPSz, PsLvol, bool, multiplyDragByParticleSize)
VELMOR_EXTGO_PS_VALUE(PsLvolMulDragByPVel, PsLvol, bool, multiplyDragByParticleVelocity)

VELMOR_EXTGO_PS_CURVE(PsIvCrv, PsIv, curve)
VELMOR_EXTGO_PS_VALUE(PsIvMode, PsIv, eng::ParticleSystemInheritVelocityMode, mode)

VELMOR_EXTGO_PS_CURVE(PsFolX, PsFol, x)
VELMOR_EXTGO_PS_CURVE(PsFolY, PsFol, y)
VELMOR_EXTGO_PS_CURVE(PsFolZ, PsFol, z)
VELMOR_EXTGO_PS_VALUE(PsFolSpc, PsFol, eng::ParticleSystemSimulationSpace, space)
VELMOR_EXTGO_PS_VALUE(PsFolRnd, PsFol, bool, randomized)

VELMOR_EXTGO_PS_VALUE(PsColC, PsCol, eng::MinMaxGradient, color)
VELMOR_EXTGO_PS_VALUE(PsCbsC, PsCbs, eng::MinMaxGradient, color)
VELMOR_EXTGO_PS_VALUE(PsCbsRng, PsCbs, eng::Vector2, range)

VELMOR_EXTGO_PS_CURVE(PsSolSz, PsSol, size)
VELMOR_EXTGO_PS_CURVE(PsSolX, PsSol, x)
VELMOR_EXTGO_PS_CURVE(PsSolY, PsSol, y)
VELMOR_EXTGO_PS_CURVE(PsSolZ, PsSol, z)
VELMOR_EXTGO_PS_VALUE(PsSolSepAxes, PsSol, bool, separateAxes)

VELMOR_EXTGO_PS_CURVE(PsSbsSz, PsSbs, size)
VELMOR_EXTGO_PS_CURVE(PsSbsX, PsSbs, x)
VELMOR_EXTGO_PS_CURVE(PsSbsY, PsSbs, y)
VELMOR_EXTGO_PS_CURVE(PsSbsZ, PsSbs, z)
VELMOR_EXTGO_PS_VALUE(PsSbsSepAxes, PsSbs, bool, separateAxes)
VELMOR_EXTGO_PS_VALUE(PsSbsRng, PsSbs, eng::Vector2, range)

VELMOR_EXTGO_PS_CURVE(PsRolX, PsRol, x)
VELMOR_EXTGO_PS_CURVE(PsRolY, PsRol, y)
VELMOR_EXTGO_PS_CURVE(PsRolZ, PsRol, z)
VELMOR_EXTGO_PS_VALUE(PsRolSepAxes, PsRol, bool, separateAxes)

VELMOR_EXTGO_PS_CURVE(PsRbsX, PsRbs, x)
VELMOR_EXTGO_PS_CURVE(PsRbsY, PsRbs, y)
VELMOR_EXTGO_PS_CURVE(PsRbsZ, PsRbs, z)
VELMOR_EXTGO_PS_VALUE(PsRbsSepAxes, PsRbs, bool, separateAxes)
VELMOR_EXTGO_PS_VALUE(PsRbsRng, PsRbs, eng::Vector2, range)

VELMOR_EXTGO_PS_CURVE(PsEfMulCrv, PsEf, multiplierCurve)
VELMOR_EXTGO_PS_VALUE(PsEfInfFilter, PsEf, eng::ParticleSystemGameObjectFilter, influenceFilter)
// Layer bits.
VELMOR_EXTGO_PS_VALUE(PsEfInfMask, PsEf, int, influenceMask)

#undef VELMOR_EXTGO_PS_VALUE
#undef VELMOR_EXTGO_PS_CURVE

}  // namespace Velmor::ExtGo
