/*
 * Builds the mesh that the component's settings describe. A rebuild runs in a fixed order: the
 * mesh holder is prepared, one builder picked by type fills it, and the transform record is
 * applied to the result. The start and frame hooks divide the work by one flag, so a given setting
 * of it makes just one of them build. Apart from the mesh nothing is kept between rebuilds, so
 * each one reads the current field values afresh.
 */
#include "mesh/primitive_shape.hpp"

#include <cmath>

using Velmor::Msh;

namespace {

// The rise of a coil of n turns of seg segments whose turns lie space apart, rounded up to whole segments.
float CoilRise(float space, int seg, float n) {
  // The ceiling counts segments, not turns: space 1, seg 20 and n 2.52 make 50.4 segments, rounded
  // up to 51, so the rise is 51 / 20 = 2.55. Whole turns come out exact in count, as 5 turns give
  // 100 segments and a rise of 5. seg must not be 0, which would give NaN.
  return space / static_cast<float>(seg) * std::ceil(n * static_cast<float>(seg));
}

}  // namespace

void PrimitiveShape::OnStart() {
  // With the flag set, OnFrame does the building, so building here as well would only do the work
  // twice.
  if (!isExecuteInEditMode) UpdShp();
}

void PrimitiveShape::OnFrame() {
  if (isExecuteInEditMode) UpdShp();
}

void PrimitiveShape::UpdShp() {
  // Has to come first, because Build and UpdTf both work on the mesh held here.
  Msh::Init(mesh, go());
  Build();
  // The identity record would move nothing, and the builders' normals are unit already.
  using V = eng::Vector3;
  // The comparison is exact, so even a tiny offset, turn or scale still goes through UpdTf.
  if (V::ExactlyEqual(t->p, V::zero) && V::ExactlyEqual(t->r, V::zero) && V::ExactlyEqual(t->s, V::one)) return;
  Msh::UpdTf(mesh, t);
}

// Each enumerator has its own case that returns straight from its builder. There is no default, so
// a value outside the enum builds nothing, and a new enumerator needs a case here.
void PrimitiveShape::Build() {
  using Tp = PrimitiveShapeTp;
  Msh::MeshRef& m = mesh;
  // An all-zero texture rectangle, the value for which UvRects::Def puts in the default rectangle.
  const eng::Vector4 no{};
  switch (type) {
    case Tp::Plane:
      return Msh::Plane(m, planeSeg, planeSegCor, planeR, planeRCor, segUt, ringUt, uvAng);
    case Tp::Circle:
      // Circle is the Plane builder with its own segment count and radius. The corner settings
      // planeSegCor and planeRCor are shared, so changing them for one kind changes the other too.
      return Msh::Plane(m, circleSegments, planeSegCor, circleRadius, planeRCor, segUt, ringUt, uvAng);
    case Tp::Box:
      return Msh::Box(m, boxSize, no, no, no);
    case Tp::BoxIn:
      return Msh::BoxIn(m, boxInSize, boxInSizeIn, boxInPos);
    case Tp::BoxHole:
      return Msh::BoxHole(m, boxHoleSize, boxHoleSizeIn, boxHolePos);
    case Tp::BoxHoles:
      return Msh::BoxHoles(m, boxHolesSize, boxHolesSizeIn, boxHolesPos);
    case Tp::BoxRound:
      return Msh::BoxRound(m, boxRoundCornerSegments, boxRoundCornerRings, boxRoundCornerRadius, boxRoundSize, isVerNor,
                           no, no, no);
    case Tp::Cone:
      // Uses the short Cylinder overload, which takes two radii and no corner settings; the
      // Cylinder case below calls the long one.
      return Msh::Cylinder(m, coneSegments, coneRadiusDown, coneRadiusUp, coneHeight, isVerNor, isUvFull);
    case Tp::Cylinder:
      return Msh::Cylinder(m, cylinderSeg, cylinderSegCor, cylinderRingCor, cylinderRD, cylinderRU, cylinderRCor,
                           cylinderH, segUt, ringUt, isVerNor, isUvFull, uvAng);
    case Tp::CylinderRound:
      return Msh::CylinderRound(m, cylinderRoundSegments, cylinderRoundRings, cylinderRoundRadius,
                                cylinderRoundCornerRadius, cylinderRoundHeight, isVerNor, isUvFull);
    case Tp::Capsule:
      return Msh::Capsule(m, capsuleSegments, capsuleRings, capsuleRadius, capsuleHeight, isVerNor, isUvFull);
    case Tp::Pipe:
      return Msh::Pipe(m, pipeSeg, pipeSegCor, pipeRingCor, pipeRO, pipeRI, pipeRCor, pipeH, segUt, ringUt, isVerNor,
                       isUvFull, uvAng);
    case Tp::PipeRound:
      return Msh::PipeRound(m, pipeRoundSegments, pipeRoundRings, pipeRoundRadiusOut, pipeRoundRadiusIn,
                            pipeRoundCornerRadius, pipeRoundHeight, isVerNor, isUvFull);
    case Tp::PipeRound2:
      return Msh::PipeRound2(m, pipeRound2Segments, pipeRound2Rings, pipeRound2Radius, pipeRound2CornerRadius,
                             pipeRound2Height, isVerNor, isUvFull);
    case Tp::Torus:
      return Msh::Torus(m, torusSegments, torusRings, torusRadius, torusCornerRadius, isVerNor, isUvFull);
    case Tp::UvSphere:
      return Msh::UvSphere(m, uvSphereSegments, uvSphereRings, uvSphereRadius, isVerNor, isUvFull);
    case Tp::Sphere:
      return Msh::Sphere(m, sphereType, sphereSubdivisions, sphereRadius, isVerNor);
    case Tp::HemiSphere:
      return Msh::HemiSphere(m, hemiSphereSegments, hemiSphereRings, hemiSphereRadius, isVerNor, isUvFull);
    case Tp::Sector:
      // Sector and Segment share one builder, and the bool after the corner radii tells them
      // apart: true here, false for Segment.
      return Msh::SectorSegment(m, sectorRadius, sectorHeight, sectorStartAngle, sectorAngle, sectorSegments,
                                sectorCorSeg, sectorCorRing, sectorCorSegR, sectorCorRingR, true, isVerNor, no, no, no);
    case Tp::Segment:
      return Msh::SectorSegment(m, segmentRadius, segmentHeight, segmentStartAngle, segmentAngle, segmentSegments,
                                segmentCorSeg, segmentCorRing, segmentCorSegR, segmentCorRingR, false, isVerNor, no, no,
                                no);
    case Tp::Spring:
      // The same radius is passed twice, so the coil neither widens nor narrows. The height is
      // derived from the gap between turns, whereas Spiral is given its height directly.
      return Msh::Spiral(m, roadDatas, springSegments, springN, springRadius, springRadius,
                         CoilRise(springSpace, springSegments, springN), springIsRightHand, isVerNor, 1, no, no, no);
    case Tp::SpringRound:
      // staAng, isCw and tilingY are read only here and in SpiralRound; Spring and Spiral pass a
      // constant 1 and take their profile from roadDatas instead.
      return Msh::SpiralRound(m, staAng, isCw, springRoundSegments, springRoundRings, springRoundTubeRings,
                              springRoundN, springRoundRadius, springRoundRadius, springRoundTubeRadius,
                              CoilRise(springRoundSpace, springRoundSegments, springRoundN), springRoundIsRightHand,
                              isVerNor, tilingY, no, no, no);
    case Tp::Spiral:
      // Two different radii make the coil change its width, and spiralHeight is the total height,
      // not rounded to whole segments by CoilRise.
      return Msh::Spiral(m, roadDatas, spiralSegments, spiralN, spiralRadiusIn, spiralRadius, spiralHeight,
                         spiralIsRightHand, isVerNor, 1, no, no, no);
    case Tp::SpiralRound:
      return Msh::SpiralRound(m, staAng, isCw, spiralRoundSegments, spiralRoundRings, spiralRoundTubeRings,
                              spiralRoundN, spiralRoundRadiusIn, spiralRoundRadius, spiralRoundRadiusTube,
                              spiralRoundHeight, spiralRoundIsRightHand, isVerNor, tilingY, no, no, no);
    case Tp::Pyramid:
      return Msh::Pyramid(m, pyramidSegments, pyramidRadius, pyramidHeight, isVerNor, isUvFull);
    case Tp::DiPyramid:
      return Msh::DiPyramid(m, diPyramidSegments, diPyramidRadius, diPyramidHeight, isVerNor, isUvFull);
    case Tp::ChessPawn:
      return Msh::ChessPawn(m, chessPawnSegments, chessPawnRadius, chessPawnHeight, isVerNor, isUvFull);
    case Tp::Cup:
      return Msh::Cup(m, cupSeg, cupSegCor, cupRingCorDO, cupRingCorU, cupRingCorDI, cupRO, cupRI, cupRCorDO, cupRCorU,
                      cupRCorDI, cupHO, cupHI, segUt, ringUt, isVerNor, isUvFull, uvAng);
    case Tp::Star:
      // Takes no isVerNor, like Star2, Stair, Plane, Circle and the box kinds other than BoxRound,
      // so that switch leaves these shapes unchanged.
      return Msh::Star(m, starSegments, starRadiusDown, starRadiusDown2, starRadiusUp, starRadiusUp2, starHeight,
                       starHeightUp, starHeightDown, no, no, no);
    case Tp::Star2:
      return Msh::Star2(m, star2Segments, star2Radius, star2Radius2, star2HeightUp, star2HeightDown, no, no, no);
    case Tp::Stair:
      return Msh::Stair(m, stairSize, stairN);
    case Tp::Twist:
      return Msh::Twist(m, twistSegments, twistRings, twistRadiusDown, twistRadiusUp, twistHeight, twistRotateN,
                        isVerNor, no, no, no);
    case Tp::RotModel:
      // This kind is driven by the rotModel fields and the curve rotModelAc; it does not involve
      // the RotModel class.
      return Msh::RotModel(m, rotModelSegments, rotModelRings, rotModelRadius, rotModelHeight, rotModelAc, isVerNor,
                           isUvFull);
  }
}

void RotModel::UpdateMesh() { Msh::Init(mesh, go()); }
