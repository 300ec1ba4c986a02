/*
 * Scoped enumerations that the particle modules store as settings and the particle code switches
 * on, to choose how a value is evaluated, where a particle starts or what happens when a run ends.
 * They are plain choices of one value, apart from ParticleSystemSubEmitterProperties, which is a
 * set of bits. The plain ones take their numbers from their position, so inserting a value in the
 * middle shifts those after it, which matters wherever the number itself is stored.
 */
#pragma once
// The particle system's enumerations. Values count from 0 in the listed order unless given.
#include <cstdint>

namespace eng {

enum class ParticleSystemAnimationMode { Grid, Sprites };
enum class ParticleSystemAnimationRowMode { Custom, Random, MeshIndex };
enum class ParticleSystemAnimationTimeMode { Lifetime, Speed, FPS };
enum class ParticleSystemAnimationType { WholeSheet, SingleRow };
enum class ParticleSystemCollisionMode { Collision3D, Collision2D };
enum class ParticleSystemCollisionQuality { High, Medium, Low };
enum class ParticleSystemCollisionType { Planes, World };
enum class ParticleSystemCullingMode { Automatic, PauseAndCatchup, Pause, AlwaysSimulate };
// Decides which fields of MinMaxCurve count: the curve modes apply curveMultiplier, the constant
// modes ignore it.
enum class ParticleSystemCurveMode { Constant, Curve, TwoCurves, TwoConstants };
enum class ParticleSystemCustomData { Custom1, Custom2 };
enum class ParticleSystemCustomDataMode { Disabled, Vector, Color };
enum class ParticleSystemEmitterVelocityMode { Transform, Rigidbody };
enum class ParticleSystemForceFieldShape { Sphere, Hemisphere, Cylinder, Box };
enum class ParticleSystemGameObjectFilter { LayerMask, List, LayerMaskAndList };
// TwoColors mixes its bounds, TwoGradients picks one of them, and RandomColor uses the blend as
// the position along gradientMax.
enum class ParticleSystemGradientMode { Color, Gradient, TwoColors, TwoGradients, RandomColor };
enum class ParticleSystemInheritVelocityMode { Initial, Current };
enum class ParticleSystemMeshShapeType { Vertex, Edge, Triangle };
enum class ParticleSystemNoiseQuality { Low, Medium, High };
enum class ParticleSystemOverlapAction { Ignore, Kill, Callback };
enum class ParticleSystemRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh, None };
enum class ParticleSystemRenderSpace { View, World, Local, Facing, Velocity };
enum class ParticleSystemRingBufferMode { Disabled, PauseUntilReplaced, LoopUntilReplaced };
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
enum class ParticleSystemShapeMultiModeValue { Random, Loop, PingPong, BurstSpread };
enum class ParticleSystemShapeTextureChannel { Red, Green, Blue, Alpha };
// Spawn in the particle system groups these by geometry. A value without a case there starts at
// the shape's origin heading along +z, before the shape's own rotation and position apply.
enum class ParticleSystemShapeType {
  Sphere, SphereShell, Hemisphere, HemisphereShell, Cone, Box, Mesh, ConeShell, ConeVolume, ConeVolumeShell,
  Circle, CircleEdge, SingleSidedEdge, MeshRenderer, SkinnedMeshRenderer, BoxShell, BoxEdge, Donut, Rectangle,
  Sprite, SpriteRenderer
};
enum class ParticleSystemSimulationSpace { Local, World, Custom };
enum class ParticleSystemSortMode { None, Distance, OldestInFront, YoungestInFront };
// Disable and Destroy act on the whole scene object when a run finishes, not just on the particle
// component.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// Bits to combine: 31 is 1+2+4+8+16. A scoped enum has no built-in | operator, so combining needs
// casts or an overload.
enum class ParticleSystemSubEmitterProperties : std::uint32_t {
  InheritNothing = 0, InheritColor = 1, InheritSize = 2, InheritRotation = 4, InheritLifetime = 8,
  InheritDuration = 16, InheritEverything = 31
};
enum class ParticleSystemSubEmitterType { Birth, Collision, Death, Trigger, Manual };
enum class ParticleSystemTrailMode { PerParticle, Ribbon };
enum class ParticleSystemTrailTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };
enum class ParticleSystemTriggerEventType { Inside, Outside, Enter, Exit };
enum class ParticleSystemVertexStream {
  Position, Normal, Tangent, Color, UV, UV2, UV3, UV4, AnimBlend, AnimFrame, Center, VertexID, SizeX, SizeXY,
  SizeXYZ, Rotation, Rotation3D, RotationSpeed, RotationSpeed3D, Velocity, Speed, AgePercent, InvStartLifetime,
  StableRandomX, StableRandomXY, StableRandomXYZ, StableRandomXYZW, VaryingRandomX, VaryingRandomXY,
  VaryingRandomXYZ, VaryingRandomXYZW, Custom1X, Custom1XY, Custom1XYZ, Custom1XYZW, Custom2X, Custom2XY,
  Custom2XYZ, Custom2XYZW, NoiseSumX, NoiseSumXY, NoiseSumXYZ, NoiseImpulseX, NoiseImpulseXY, NoiseImpulseXYZ,
  MeshIndex
};

}  // namespace eng
