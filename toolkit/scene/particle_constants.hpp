/*
 * Defines compile-time aliases for particle enumeration values, one macro call per enumeration.
 * Each call puts its constants into a namespace of their own and then opens that namespace to Ps,
 * so callers write Ps::AnimMdGrid without naming the inner one. The constants keep their
 * enumeration's type and add no conversion or runtime state. Because they are inline, the header
 * can be included in several source files without duplicate definitions. The macro is undefined
 * after the last list, so new lists must come before that point.
 */
#pragma once
// Ps: the values of the engine's particle enumerations under the toolkit's short names (the enumeration's
// abbreviation followed by the value's).
#include "engine/render/particle_enums.hpp"

namespace Velmor::Ps {

// The constants of one enumeration, E naming it inside the list; namespace Ps takes them in.
#define VELMOR_PS_CONSTANTS(Enum, ...) \
  namespace Enum##Values {             \
  using E = eng::Enum;                 \
  inline constexpr E __VA_ARGS__;      \
  }                                    \
  using namespace Enum##Values;

// This expands to namespace ParticleSystemAnimationModeValues, where E is
// eng::ParticleSystemAnimationMode and one declaration defines both AnimMdGrid and AnimMdSpr; the
// variadic parameter carries the commas between them. E can be reused by the next list because
// each alias lives in its own inner namespace. Constant names must still differ across all lists:
// two equal names would compile where they are declared, but using one through Ps would be
// ambiguous. A name declared directly in Ps would instead hide an equal constant from qualified
// lookup, so the prefixes matter when adding entries.
VELMOR_PS_CONSTANTS(ParticleSystemAnimationMode, AnimMdGrid = E::Grid, AnimMdSpr = E::Sprites)
VELMOR_PS_CONSTANTS(ParticleSystemAnimationRowMode, AnimRowMdCus = E::Custom, AnimRowMdRnd = E::Random,
                    AnimRowMdMshIdx = E::MeshIndex)
VELMOR_PS_CONSTANTS(ParticleSystemAnimationTimeMode, AnimTmMdLt = E::Lifetime, AnimTmMdSpd = E::Speed,
                    AnimTmMdFPS = E::FPS)
VELMOR_PS_CONSTANTS(ParticleSystemAnimationType, AnimTpWholeSheet = E::WholeSheet, AnimTpSingleRow = E::SingleRow)
VELMOR_PS_CONSTANTS(ParticleSystemCollisionMode, ColMdCol3D = E::Collision3D, ColMdCol2D = E::Collision2D)
VELMOR_PS_CONSTANTS(ParticleSystemCollisionQuality, ColQltHigh = E::High, ColQltMed = E::Medium, ColQltLow = E::Low)
VELMOR_PS_CONSTANTS(ParticleSystemCollisionType, ColTpPln = E::Planes, ColTpWor = E::World)
VELMOR_PS_CONSTANTS(ParticleSystemCullingMode, CulMdAuto = E::Automatic, CulMdPauseAndCatchup = E::PauseAndCatchup,
                    CulMdPause = E::Pause, CulMdAlwaysSim = E::AlwaysSimulate)
VELMOR_PS_CONSTANTS(ParticleSystemCurveMode, CrvMdCnst = E::Constant, CrvMdCrv = E::Curve,
                    CrvMd2Crv = E::TwoCurves, CrvMd2Cnst = E::TwoConstants)
VELMOR_PS_CONSTANTS(ParticleSystemCustomData, CusDatCus1 = E::Custom1, CusDatCus2 = E::Custom2)
VELMOR_PS_CONSTANTS(ParticleSystemCustomDataMode, CusDatMdDisabled = E::Disabled, CusDatMdV = E::Vector,
                    CusDatMdC = E::Color)
VELMOR_PS_CONSTANTS(ParticleSystemEmitterVelocityMode, EmVelMdTf = E::Transform, EmVelMdRb = E::Rigidbody)
VELMOR_PS_CONSTANTS(ParticleSystemForceFieldShape, FrcFldShpSphere = E::Sphere,
                    FrcFldShpHemisphere = E::Hemisphere, FrcFldShpCylinder = E::Cylinder, FrcFldShpBox = E::Box)
VELMOR_PS_CONSTANTS(ParticleSystemGameObjectFilter, GoFilLm = E::LayerMask, GoFilList = E::List,
                    GoFilLmList = E::LayerMaskAndList)
VELMOR_PS_CONSTANTS(ParticleSystemGradientMode, GMdC = E::Color, GMdG = E::Gradient, GMd2C = E::TwoColors,
                    GMd2G = E::TwoGradients, GMdRndC = E::RandomColor)
VELMOR_PS_CONSTANTS(ParticleSystemInheritVelocityMode, InhVelMdInit = E::Initial, InhVelMdCur = E::Current)
VELMOR_PS_CONSTANTS(ParticleSystemMeshShapeType, MshShpTpVer = E::Vertex, MshShpTpEdg = E::Edge,
                    MshShpTpTri = E::Triangle)
VELMOR_PS_CONSTANTS(ParticleSystemNoiseQuality, NosQltLow = E::Low, NosQltMed = E::Medium, NosQltHigh = E::High)
VELMOR_PS_CONSTANTS(ParticleSystemOverlapAction, OvlActIgn = E::Ignore, OvlActKill = E::Kill,
                    OvlActCallback = E::Callback)
VELMOR_PS_CONSTANTS(ParticleSystemRenderMode, RenMdBillboard = E::Billboard, RenMdStretch = E::Stretch,
                    RenMdHorBillboard = E::HorizontalBillboard, RenMdVerBillboard = E::VerticalBillboard,
                    RenMdMsh = E::Mesh, RenMdNone = E::None)
VELMOR_PS_CONSTANTS(ParticleSystemRenderSpace, RenSpcVw = E::View, RenSpcWor = E::World, RenSpcLoc = E::Local,
                    RenSpcFc = E::Facing, RenSpcVel = E::Velocity)
VELMOR_PS_CONSTANTS(ParticleSystemRingBufferMode, RingBufMdDisabled = E::Disabled,
                    RingBufMdPauseUntilRpl = E::PauseUntilReplaced, RingBufMdLoopUntilRpl = E::LoopUntilReplaced)
VELMOR_PS_CONSTANTS(ParticleSystemScalingMode, SclMdHierarchy = E::Hierarchy, SclMdLoc = E::Local,
                    SclMdShp = E::Shape)
VELMOR_PS_CONSTANTS(ParticleSystemShapeMultiModeValue, ShpMulMdValRnd = E::Random, ShpMulMdValLoop = E::Loop,
                    ShpMulMdValPingPong = E::PingPong, ShpMulMdValBurstSpread = E::BurstSpread)
VELMOR_PS_CONSTANTS(ParticleSystemShapeTextureChannel, ShpTexChlR = E::Red, ShpTexChlG = E::Green,
                    ShpTexChlB = E::Blue, ShpTexChlA = E::Alpha)
VELMOR_PS_CONSTANTS(ParticleSystemShapeType, ShpTpSphere = E::Sphere, ShpTpSphereShell = E::SphereShell,
                    ShpTpHemisphere = E::Hemisphere, ShpTpHemisphereShell = E::HemisphereShell,
                    ShpTpCone = E::Cone, ShpTpBox = E::Box, ShpTpMesh = E::Mesh, ShpTpConeShell = E::ConeShell,
                    ShpTpConeVol = E::ConeVolume, ShpTpConeVolShell = E::ConeVolumeShell, ShpTpCircle = E::Circle,
                    ShpTpCircleEdg = E::CircleEdge, ShpTpSingleSideEdg = E::SingleSidedEdge,
                    ShpTpMeshRen = E::MeshRenderer, ShpTpSkinMshRen = E::SkinnedMeshRenderer,
                    ShpTpBoxShell = E::BoxShell, ShpTpBoxEdg = E::BoxEdge, ShpTpDonut = E::Donut,
                    ShpTpRect = E::Rectangle, ShpTpSpr = E::Sprite, ShpTpSprRen = E::SpriteRenderer)
VELMOR_PS_CONSTANTS(ParticleSystemSimulationSpace, SimSpcLoc = E::Local, SimSpcWor = E::World,
                    SimSpcCus = E::Custom)
VELMOR_PS_CONSTANTS(ParticleSystemSortMode, SortMdNone = E::None, SortMdDis = E::Distance,
                    SortMdOldestInF = E::OldestInFront, SortMdYoungestInF = E::YoungestInFront)
VELMOR_PS_CONSTANTS(ParticleSystemStopAction, StopActNone = E::None, StopActDis = E::Disable,
                    StopActDst = E::Destroy, StopActCallback = E::Callback)
VELMOR_PS_CONSTANTS(ParticleSystemStopBehavior, StopBehStopEmClr = E::StopEmittingAndClear,
                    StopBehStopEm = E::StopEmitting)
VELMOR_PS_CONSTANTS(ParticleSystemSubEmitterProperties, SubEmPrpInhNothing = E::InheritNothing,
                    SubEmPrpInhC = E::InheritColor, SubEmPrpInhSz = E::InheritSize,
                    SubEmPrpInhRot = E::InheritRotation, SubEmPrpInhLt = E::InheritLifetime,
                    SubEmPrpInhDur = E::InheritDuration, SubEmPrpInhEverything = E::InheritEverything)
VELMOR_PS_CONSTANTS(ParticleSystemSubEmitterType, SubEmTpBirth = E::Birth, SubEmTpCol = E::Collision,
                    SubEmTpDth = E::Death, SubEmTpTrg = E::Trigger, SubEmTpManual = E::Manual)
VELMOR_PS_CONSTANTS(ParticleSystemTrailMode, TrlMdPerP = E::PerParticle, TrlMdRibbon = E::Ribbon)
VELMOR_PS_CONSTANTS(ParticleSystemTrailTextureMode, TrlTexMdStretch = E::Stretch, TrlTexMdTile = E::Tile,
                    TrlTexMdDistributePerSeg = E::DistributePerSegment, TrlTexMdRepPerSeg = E::RepeatPerSegment)
VELMOR_PS_CONSTANTS(ParticleSystemTriggerEventType, TrgEvtTpIn = E::Inside, TrgEvtTpOut = E::Outside,
                    TrgEvtTpEnter = E::Enter, TrgEvtTpExit = E::Exit)
VELMOR_PS_CONSTANTS(ParticleSystemVertexStream, VerStmPos = E::Position, VerStmNor = E::Normal,
                    VerStmTan = E::Tangent, VerStmC = E::Color, VerStmUV = E::UV, VerStmUV2 = E::UV2,
                    VerStmUV3 = E::UV3, VerStmUV4 = E::UV4, VerStmAnimBlend = E::AnimBlend,
                    VerStmAnimFrm = E::AnimFrame, VerStmCen = E::Center, VerStmVerID = E::VertexID,
                    VerStmSzX = E::SizeX, VerStmSzXY = E::SizeXY, VerStmSzXYZ = E::SizeXYZ,
                    VerStmRot = E::Rotation, VerStmRot3D = E::Rotation3D, VerStmRotSpd = E::RotationSpeed,
                    VerStmRotSpd3D = E::RotationSpeed3D, VerStmVel = E::Velocity, VerStmSpd = E::Speed,
                    VerStmAgePct = E::AgePercent, VerStmInvStaLt = E::InvStartLifetime,
                    VerStmStableRndX = E::StableRandomX, VerStmStableRndXY = E::StableRandomXY,
                    VerStmStableRndXYZ = E::StableRandomXYZ, VerStmStableRndXYZW = E::StableRandomXYZW,
                    VerStmVaryRndX = E::VaryingRandomX, VerStmVaryRndXY = E::VaryingRandomXY,
                    VerStmVaryRndXYZ = E::VaryingRandomXYZ, VerStmVaryRndXYZW = E::VaryingRandomXYZW,
                    VerStmCus1X = E::Custom1X, VerStmCus1XY = E::Custom1XY, VerStmCus1XYZ = E::Custom1XYZ,
                    VerStmCus1XYZW = E::Custom1XYZW, VerStmCus2X = E::Custom2X, VerStmCus2XY = E::Custom2XY,
                    VerStmCus2XYZ = E::Custom2XYZ, VerStmCus2XYZW = E::Custom2XYZW, VerStmNosSumX = E::NoiseSumX,
                    VerStmNosSumXY = E::NoiseSumXY, VerStmNosSumXYZ = E::NoiseSumXYZ,
                    VerStmNosImpX = E::NoiseImpulseX, VerStmNosImpXY = E::NoiseImpulseXY,
                    VerStmNosImpXYZ = E::NoiseImpulseXYZ, VerStmMshIdx = E::MeshIndex)

#undef VELMOR_PS_CONSTANTS

}  // namespace Velmor::Ps
