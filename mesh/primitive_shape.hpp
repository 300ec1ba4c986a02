/*
 * Declares the settings from which a scene object gets its procedural mesh. The type field selects
 * which group of fields a rebuild reads, and a few options are shared between several kinds; the
 * other groups are ignored until their kind is chosen. Nearly all fields have defaults, so
 * switching the kind usually needs no further setup. Setting a field does not touch the mesh by
 * itself: the new value shows after the next rebuild.
 */
#pragma once
// PrimitiveShape: a behaviour that gives its object one of 33 procedural meshes, built once before the first
// frame or, with isExecuteInEditMode, again every frame, then moved by its transform record. RotModel only
// makes sure its object has a mesh.
#include <vector>

#include "engine/core/enum_table.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/animation_curve.hpp"
#include "engine/render/mesh.hpp"
#include "mesh/msh.hpp"
#include "toolkit/data/transform_record.hpp"
#include "toolkit/scene/mb.hpp"

// The values run from 0 to 32 without gaps. Each enumerator is matched by a case in
// PrimitiveShape::Build, so the two have to be extended together.
ENG_ENUM(PrimitiveShapeTp, Plane = 0, Circle = 1, Box = 2, BoxIn = 3, BoxHole = 4, BoxHoles = 5, BoxRound = 6, Cone = 7,
         Cylinder = 8, CylinderRound = 9, Capsule = 10, Pipe = 11, PipeRound = 12, PipeRound2 = 13, Torus = 14,
         UvSphere = 15, Sphere = 16, HemiSphere = 17, Sector = 18, Segment = 19, Spring = 20, SpringRound = 21,
         Spiral = 22, SpiralRound = 23, Pyramid = 24, DiPyramid = 25, ChessPawn = 26, Cup = 27, Star = 28, Star2 = 29,
         Stair = 30, Twist = 31, RotModel = 32);

// Settings are public and can be changed at any time, while Build stays private because it relies
// on UpdShp having prepared the mesh first.
class PrimitiveShape : public Mb {
 public:
  using Vector2 = eng::Vector2;
  using Vector3 = eng::Vector3;
  using UvTp = Velmor::UvTp;

  // When false, later changes to the fields need an explicit call of UpdShp; when true, OnFrame
  // picks them up, at the cost of a full rebuild per frame.
  bool isExecuteInEditMode = false;
  PrimitiveShapeTp type = PrimitiveShapeTp::Plane;
  // tilingY, staAng and isCw reach only the SpringRound and SpiralRound builders.
  float tilingY = 1;
  float staAng = 0;
  bool isCw = false;
  // Has no effect on Plane, Circle, Box, BoxIn, BoxHole, BoxHoles, Star, Star2 and Stair, whose
  // builders are not given it.
  bool isVerNor = false;
  bool isUvFull = false;
  // Together with uvAng these apply to Plane, Circle, Cylinder, Pipe and Cup only.
  UvTp segUt = UvTp::Dis, ringUt = UvTp::Dis;
  float uvAng = 0;
  // Applied after the shape is built, and skipped when position and rotation are exactly zero and
  // scale is exactly one.
  Velmor::Tf t;
  // Profile used by Spring and Spiral: the four corners of a rectangle 2 wide and 1 high, listed
  // without repeating the first point at the end.
  std::vector<Vector2> roadDatas{{-1, 0}, {-1, 1}, {1, 1}, {1, 0}};
  // UpdShp passes this holder to Msh::Init before building, so code that needs the mesh should run
  // after the first rebuild.
  eng::Ref<eng::Mesh> mesh;

  // planeSegCor, and planeRCor below, also shape the Circle kind.
  int planeSeg = 4, planeSegCor = 0;
  float planeR = 0.5f, planeRCor = 0.1f;
  int circleSegments = 20;
  float circleRadius = 0.5f;
  Vector3 boxSize{1, 1, 1};
  Vector3 boxInSize{1, 1, 1}, boxInSizeIn{0.5f, 0.5f, 0.5f};
  Vector2 boxInPos{0, 0};
  Vector3 boxHoleSize{1, 1, 1};
  Vector2 boxHoleSizeIn{0.5f, 0.5f}, boxHolePos{0, 0};
  Vector3 boxHolesSize{1, 1, 1}, boxHolesSizeIn{0.5f, 0.5f, 0.5f}, boxHolesPos{0, 0, 0};
  int boxRoundCornerSegments = 10, boxRoundCornerRings = 10;
  float boxRoundCornerRadius = 0.1f;
  Vector3 boxRoundSize{1, 1, 1};
  int coneSegments = 30;
  float coneRadiusDown = 0.5f, coneRadiusUp = 0.25f, coneHeight = 1;
  int cylinderSeg = 20, cylinderSegCor = 0, cylinderRingCor = 0;
  float cylinderRD = 0.5f, cylinderRU = 0.5f, cylinderRCor = 0.1f, cylinderH = 1;
  int cylinderRoundSegments = 30, cylinderRoundRings = 10;
  float cylinderRoundRadius = 0.5f, cylinderRoundCornerRadius = 0.1f, cylinderRoundHeight = 2;
  int capsuleSegments = 30, capsuleRings = 20;
  float capsuleRadius = 0.5f, capsuleHeight = 2;
  int pipeSeg = 20, pipeSegCor = 0, pipeRingCor = 0;
  float pipeRO = 1, pipeRI = 0.7f, pipeRCor = 0.1f, pipeH = 1;
  int pipeRoundSegments = 30, pipeRoundRings = 10;
  float pipeRoundRadiusOut = 0.5f, pipeRoundRadiusIn = 0.25f, pipeRoundCornerRadius = 0.1f, pipeRoundHeight = 1;
  int pipeRound2Segments = 30, pipeRound2Rings = 20;
  float pipeRound2Radius = 0.5f, pipeRound2CornerRadius = 0.1f, pipeRound2Height = 1;
  int torusSegments = 30, torusRings = 20;
  float torusRadius = 0.4f, torusCornerRadius = 0.1f;
  int uvSphereSegments = 30, uvSphereRings = 20;
  float uvSphereRadius = 0.5f;
  Velmor::SphereTp sphereType = Velmor::SphereTp::Tetrahedron;
  int sphereSubdivisions = 1;
  float sphereRadius = 0.5f;
  int hemiSphereSegments = 30, hemiSphereRings = 20;
  float hemiSphereRadius = 0.5f;
  float sectorRadius = 0.5f, sectorHeight = 1, sectorStartAngle = 0, sectorAngle = 90;
  int sectorSegments = 20, sectorCorSeg = 0, sectorCorRing = 0;
  float sectorCorSegR = 0.1f, sectorCorRingR = 0.1f;
  float segmentRadius = 0.5f, segmentHeight = 1, segmentStartAngle = 0, segmentAngle = 90;
  int segmentSegments = 20, segmentCorSeg = 0, segmentCorRing = 0;
  float segmentCorSegR = 0.1f, segmentCorRingR = 0.1f;
  int springSegments = 20;
  // springSpace is the rise per turn, not the total. With 5 turns of 20 segments and a space of 1
  // the builder gets a height of 5.
  float springN = 5, springRadius = 0.9f, springSpace = 1;
  bool springIsRightHand = true;
  int springRoundSegments = 20, springRoundRings = 20, springRoundTubeRings = 20;
  // springRoundSpace is converted to a height in the same way as springSpace.
  float springRoundN = 5, springRoundRadius = 0.9f, springRoundTubeRadius = 0.1f, springRoundSpace = 1;
  bool springRoundIsRightHand = true;
  int spiralSegments = 30;
  // Unlike a spring, a spiral has separate first and second radii, and spiralHeight covers all
  // turns together.
  float spiralN = 5, spiralRadiusIn = 1, spiralRadius = 5, spiralHeight = 1;
  bool spiralIsRightHand = true;
  int spiralRoundSegments = 30, spiralRoundRings = 30, spiralRoundTubeRings = 10;
  // The height of 0 means that the default coil does not rise at all and grows only in radius,
  // from 1 to 5.
  float spiralRoundN = 5, spiralRoundRadiusIn = 1, spiralRoundRadius = 5, spiralRoundRadiusTube = 0.25f,
        spiralRoundHeight = 0;
  bool spiralRoundIsRightHand = true;
  int pyramidSegments = 30;
  float pyramidRadius = 0.5f, pyramidHeight = 1;
  int diPyramidSegments = 30;
  float diPyramidRadius = 0.5f, diPyramidHeight = 1;
  int chessPawnSegments = 30;
  float chessPawnRadius = 0.3f, chessPawnHeight = 1;
  int cupSeg = 4, cupSegCor = 0, cupRingCorDO = 0, cupRingCorU = 0, cupRingCorDI = 0;
  // The defaults keep a difference of 0.3 both between cupRO and cupRI and between cupHO and
  // cupHI.
  float cupRO = 1, cupRI = 0.7f, cupRCorDO = 0.1f, cupRCorU = 0.1f, cupRCorDI = 0.1f, cupHO = 2, cupHI = 1.7f;
  int starSegments = 5;
  float starRadiusDown = 0.5f, starRadiusDown2 = 0.3f, starRadiusUp = 0.5f, starRadiusUp2 = 0.3f, starHeight = 1,
        starHeightUp = 0, starHeightDown = 0;
  int star2Segments = 5;
  float star2Radius = 0.5f, star2Radius2 = 0.3f, star2HeightUp = 0.2f, star2HeightDown = 0.2f;
  Vector3 stairSize{2, 5, 5};
  int stairN = 10;
  int twistSegments = 20, twistRings = 20;
  float twistRadiusDown = 0.5f, twistRadiusUp = 0.5f, twistHeight = 2;
  int twistRotateN = 10;
  int rotModelSegments = 30, rotModelRings = 30;
  float rotModelRadius = 1, rotModelHeight = 2;
  eng::AnimationCurve rotModelAc;  // the scene supplies it

  void OnStart() override;
  void OnFrame() override;
  // Makes sure the mesh exists, builds the kind of type into it and applies t.
  void UpdShp();

 private:
  // Expects a prepared mesh and leaves the transform record to its caller, UpdShp.
  void Build();
};

// Independent of the enumerator with the same name. It overrides neither OnStart nor OnFrame, so
// its mesh is prepared only when UpdateMesh is called.
class RotModel : public Mb {
 public:
  std::vector<eng::Vector2> points{{-0.5f, -0.5f}, {-0.5f, 0.5f}};
  int n = 8;
  bool isFill = true;
  bool isDisUv = true;
  Velmor::Tf t;

  // Makes sure the object's mesh holder has a mesh of this behaviour.
  void UpdateMesh();

 private:
  eng::Ref<eng::Mesh> mesh;
};
