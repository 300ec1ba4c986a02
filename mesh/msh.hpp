#pragma once
// Msh: the mesh buffer that every builder fills and uploads in one step, the static utilities on engine
// meshes, the quad emitters that return new lists, and the static builders (one file per family).
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh.hpp"
#include "mesh/fill_tp.hpp"
#include "mesh/model_kinds.hpp"
#include "toolkit/data/transform_record.hpp"
#include "toolkit/scene/curves.hpp"
#include "toolkit/values/sign_choice.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace eng {
class AnimationCurve;
}

namespace Velmor {

// The regular solids of Msh::Sphere.
ENG_ENUM(SphereTp, Tetrahedron = 0, Hexahedron = 1, Octahedron = 2, Dodecahedron = 3, Icosahedron = 4);

class Msh {
 public:
  using MeshRef = eng::Ref<eng::Mesh>;
  // Rings of points of a sweep, each as many as the first.
  using Rings = std::vector<std::vector<eng::Vector3>>;

  std::vector<eng::Vector3> vs;
  std::vector<int> ts;  // three indices into vs per triangle
  std::vector<eng::Vector2> uv;  // may be shorter than vs
  // true: triangles share vertices as indexed (smooth); false: every corner its own vertex (flat).
  bool isVerNor = false;

  Msh() = default;
  explicit Msh(bool isVerNor_) : isVerNor(isVerNor_) {}
  Msh(std::vector<eng::Vector3> vs_, std::vector<int> ts_, bool isVerNor_);
  Msh(std::vector<eng::Vector3> vs_, std::vector<int> ts_, std::vector<eng::Vector2> uv_, bool isVerNor_);

  int vsN() const noexcept { return static_cast<int>(vs.size()); }
  // This thread's build buffer, emptied, its capacities kept: for one build at a time, up to its Upd.
  static Msh& Kept(bool isVerNor);

  // Replaces the whole content of mesh by the buffer: uv padded with (0, 0), flat split unless isVerNor,
  // ns written when present, normals recomputed when isRn, unused vertices dropped. isPrvUpdRn first
  // computes smooth normals and then splits flat (and leaves isVerNor false).
  void Upd(MeshRef& mesh, std::optional<std::vector<eng::Vector3>> ns, bool isRn, bool isPrvUpdRn);

  // A new mesh set as the shared mesh of go's mesh holder, unless mesh is present already.
  static void Init(MeshRef& mesh, const eng::Ref<eng::SceneObject>& go);
  // Vertices scaled, turned and moved by tf; normals turned and normalised.
  static void UpdTf(MeshRef& mesh, const Tf& tf);
  // mesh becomes the concatenation of meshes (vertices and triangles), normals recomputed.
  static void Add(MeshRef& mesh, std::span<const MeshRef> meshes);
  // Removes the vertices no triangle references, with their normals and texture coordinates.
  static void DelVer(MeshRef& mesh);

  // Quad and triangle emitters as new lists (see ExtMsh for the corner orders).
  static std::vector<int> Fc(int a, int b, int c, int d);
  static std::vector<int> Fc2(int a, int b, int c, int d);
  static std::vector<int> FcI(int a, int b, int c, int d);
  static std::vector<int> Fc2I(int a, int b, int c, int d);
  static std::vector<int> Fc(bool isCw, int a, int b, int c, int d);
  static std::vector<int> Fc2(bool isCw, int a, int b, int c, int d);
  static std::vector<eng::Vector2> Fc(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d);
  static std::vector<eng::Vector2> Fc2(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d);
  static std::vector<eng::Vector2> FcI(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d);
  static std::vector<eng::Vector2> Fc(bool isCw, eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d);

  // The corners of the box -1..1: bottom ring 0-3, then top ring 4-7, each -x-z, -x+z, +x+z, +x-z.
  static constexpr std::array<eng::Vector3, 8> BoxPnts{V3::nnn, V3::nnp, V3::pnp, V3::pnn,
                                                       V3::npn, V3::npp, V3::ppp, V3::ppn};

  // Boxes; sizes are full extents, every box centred on the origin. Texture rectangles are
  // (uMin, vMin, uMax, vMax); all zero takes the default.
  // A slab with a through-hole along y of szI (x, z) centred at pos (x, z).
  static void BoxHole(MeshRef& mesh, eng::Vector3 sz, eng::Vector2 szI, eng::Vector2 pos);
  // A frame: the box at twice the given size with a tunnel of szI along each axis, centred at pos.
  static void BoxHoles(MeshRef& mesh, eng::Vector3 sz, eng::Vector3 szI, eng::Vector3 pos);
  // A box with an open pocket of szI sunk into its top, centred at pos (x, z).
  static void BoxIn(MeshRef& mesh, eng::Vector3 sz, eng::Vector3 szI, eng::Vector2 pos);
  // BoxRound with sharp edges, flat-shaded.
  static void Box(MeshRef& mesh, eng::Vector3 sz, eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv);
  // Edges and corners rounded by cut length r, seg subdivisions around and ring along.
  static void BoxRound(MeshRef& mesh, int seg, int ring, float r, eng::Vector3 sz, bool isVerNor, eng::Vector4 bodyUv,
                       eng::Vector4 staUv, eng::Vector4 endUv);
  // A rounded square tube open along y, walls borW plus the roundings thick.
  static void BoxHoleRound(MeshRef& mesh, int corSeg, int corRing, float corR, float borW, eng::Vector3 sz,
                           bool isVerNor, eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv);
  // A rounded square cup: a rounded pocket hI deep sunk into the top.
  static void BoxCupRound(MeshRef& mesh, int corSeg, int corRingDO, int corRingU, int corRingDI, float corRDO,
                          float corRU, float corRDI, float borW, float hI, eng::Vector3 sz, bool isVerNor,
                          eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv);

  // The ring sweep: rings of equal point counts (ring 0 the start), corners rounded around each ring by
  // the cut lengths (x, z) of rs and along the sweep by (y, w), segNs / ringNs subdivisions, corner codes
  // segFc / ringFc, one quad grid, body and cap texture rectangles, caps staFt / endFt at staP / endP.
  // rs, segNs, ringNs and the codes may be short or empty (zeros and '0'). No rings, an empty first ring, or
  // a later ring of another point count than the first, raise ArgumentError.
  static void SegRing(MeshRef& mesh, std::span<const std::vector<eng::Vector3>> pnts,
                      std::span<const std::vector<eng::Vector4>> rs, std::span<const int> segNs,
                      std::span<const int> ringNs, std::u16string_view segFc, std::u16string_view ringFc, UvTp segUt,
                      UvTp ringUt, eng::Vector3 staP, eng::Vector3 endP, FillTp staFt, FillTp endFt,
                      eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv, bool isVerNor, bool isUvFull,
                      float uvAng, bool useStaEnd);
  // The far end neighbour of b (ring neighbours a and c) toward the cap point p: 1000 units off along the
  // inward corner bisector, lifted toward p's height.
  static eng::Vector3 StaEndP(eng::Vector3 a, eng::Vector3 b, eng::Vector3 c, eng::Vector3 p);
  // Groups of ts (sizes n[g mod n.size()], each at least 1) become fans round their averaged centres.
  static void AddMidPnt(std::vector<eng::Vector3>& vs, std::vector<int>& ts, std::span<const int> n);
  // Every triangle of ts into n * n; isR puts the new points (and with isVerR the corners) at radius r.
  static void SubFaces(int n, std::vector<eng::Vector3>& vs, std::vector<int>& ts, bool isVerR, bool isR, float r);
  // The triangle at positions t0, t1, t2 of ts removed and its n * n parts appended.
  static void SubFace(int n, int t0, int t1, int t2, std::vector<eng::Vector3>& vs, std::vector<int>& ts, bool isVerR,
                      bool isR, float r);

  // Revolved profiles: each profile point (x radius, y height) becomes a ring of seg points mapped by tf,
  // swept with the profile's corner codes fc, cut lengths rs (x, z around; y, w along) and caps at the
  // profile's ends raised by staDh / endDh. Rectangles all zero take the defaults (the start cap's v
  // running from 1 to 0). An empty profile or seg below 1 raises ArgumentError.
  static void Rm(MeshRef& mesh, const Tf& tf, std::span<const eng::Vector2> pnts, int seg, int corSeg,
                 std::span<const int> ringNs, std::span<const eng::Vector4> rs, FillTp staFt, FillTp endFt, float staDh,
                 float endDh, UvTp segUt, UvTp ringUt, bool isVerNor, bool isUvFull, std::u16string_view fc,
                 float uvAng, eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv);
  // The family; the longer form of a name exposes corner rounding, texture modes and the texture turn.
  static void Plane(MeshRef& mesh, int seg, int segCor, float r, float rCor, UvTp segUt, UvTp ringUt, float uvAng);
  static void Cup(MeshRef& mesh, int seg, int segCor, int ringCorDO, int ringCorU, int ringCorDI, float rO, float rI,
                  float rCorDO, float rCorU, float rCorDI, float hO, float hI, UvTp segUt, UvTp ringUt, bool isVerNor,
                  bool isUvFull, float uvAng);
  static void Pipe(MeshRef& mesh, int seg, int segCor, int ringCor, float rO, float rI, float rCor, float h,
                   UvTp segUt, UvTp ringUt, bool isVerNor, bool isUvFull, float uvAng);
  static void Cylinder(MeshRef& mesh, int seg, int segCor, int ringCor, float rD, float rU, float rCor, float h,
                       UvTp segUt, UvTp ringUt, bool isVerNor, bool isUvFull, float uvAng);
  static void HemiSphere(MeshRef& mesh, int seg, int ring, float r, bool isVerNor, bool isUvFull);
  static void UvSphere(MeshRef& mesh, int seg, int ring, float r, bool isVerNor, bool isUvFull);
  static void Cylinder(MeshRef& mesh, int seg, float rD, float rU, float h, bool isVerNor, bool isUvFull);
  static void CylinderRound(MeshRef& mesh, int seg, int ring, float r, float corR, float h, bool isVerNor,
                            bool isUvFull);
  static void Capsule(MeshRef& mesh, int seg, int ring, float r, float h, bool isVerNor, bool isUvFull);
  static void Torus(MeshRef& mesh, int seg, int ring, float r, float corR, bool isVerNor, bool isUvFull);
  static void Pipe(MeshRef& mesh, int seg, float rO, float rI, float h, bool isVerNor, bool isUvFull);
  static void PipeRound(MeshRef& mesh, int seg, int ring, float rO, float rI, float corR, float h, bool isVerNor,
                        bool isUvFull);
  static void PipeRound2(MeshRef& mesh, int seg, int ring, float r, float corR, float h, bool isVerNor, bool isUvFull);
  static void Cup(MeshRef& mesh, int seg, float r, float rI, float h, float hI, bool isVerNor, bool isUvFull);
  static void CupRound(MeshRef& mesh, int seg, int ring, int ringI, int ringO, float borW, float r, float corR,
                       float rDI, float rDO, float h, bool isVerNor, bool isUvFull);
  // Apex at height h / 2 over a base at -h / 2.
  static void Pyramid(MeshRef& mesh, int seg, float r, float h, bool isVerNor, bool isUvFull);
  static void DiPyramid(MeshRef& mesh, int seg, float r, float h, bool isVerNor, bool isUvFull);
  // Radius ac(i / ring) * r at height i * h / ring - h / 2.
  static void RotModel(MeshRef& mesh, int seg, int ring, float r, float h, const eng::AnimationCurve& ac, bool isVerNor,
                       bool isUvFull);
  static void Balloon(MeshRef& mesh, int seg, int ring, float r, float rH, float rI, float hH, float hD, float hU,
                      bool isVerNor, bool isUvFull);
  static void ChessPawn(MeshRef& mesh, int seg, float r, float h, bool isVerNor, bool isUvFull);

  // Roads and spirals. A road sweeps the closed cross-section data (x across, y up) with a hard edge along
  // every side and flat caps; tilingY divides the caps' v (0 with caps raises ArgumentError). The ring form uses
  // its rectangles as given.
  // Fewer than two rows of rings raise ArgumentError.
  static void Road(MeshRef& mesh, std::span<const std::vector<eng::Vector3>> pnts, std::span<const eng::Vector2> data,
                   bool isLoop, bool isCw, bool isVerNor, float tilingY, eng::Vector4 bodyUv, eng::Vector4 staUv,
                   eng::Vector4 endUv);
  static void Road(MeshRef& mesh, std::span<const eng::Vector3> pnts, std::span<const eng::Vector2> data, bool isLoop,
                   RoadCrtDirTp tp, bool isVerNor, float tilingY, eng::Vector4 bodyUv, eng::Vector4 staUv,
                   eng::Vector4 endUv);
  // seg + 1 rings along l turns of a helix from radius r1 to r2 rising h; seg below 1 raises ArgumentError.
  static void Spiral(MeshRef& mesh, std::span<const eng::Vector2> data, int seg, float l, float r1, float r2, float h,
                     bool isRh, bool isVerNor, float tilingY, eng::Vector4 bodyUv, eng::Vector4 staUv,
                     eng::Vector4 endUv);
  // A tube over rings that carry a closing copy of their first point, open ends closed by hemispheres of
  // tubeRing latitude rows at staP and endP. Fewer than two rows, rings of fewer than 2 points or tubeRing
  // below 1 raise ArgumentError.
  static void RoadRound(MeshRef& mesh, std::span<const std::vector<eng::Vector3>> pnts, bool isLoop, float staAng,
                        bool isCw, int tubeRing, float tubeR, bool isVerNor, eng::Vector3 staP, eng::Vector3 endP,
                        float tilingY, eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv);
  // The tube's circle of ring segments from staAng along a path; ring below 1 raises ArgumentError.
  static void RoadRound(MeshRef& mesh, float staAng, bool isCw, std::span<const eng::Vector3> pnts, bool isLoop,
                        int ring, int tubeRing, float tubeR, RoadCrtDirTp tp, bool isVerNor, float tilingY,
                        eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv);
  static void SpiralRound(MeshRef& mesh, float staAng, bool isCw, int seg, int ring, int tubeRing, float l, float r1,
                          float r2, float tubeR, float h, bool isRh, bool isVerNor, float tilingY, eng::Vector4 bodyUv,
                          eng::Vector4 staUv, eng::Vector4 endUv);

  // Regular solids of radius r; sub of 2 or more subdivides every triangle sub * sub times onto the sphere.
  // A type outside the enumeration leaves the mesh as it was.
  static void Sphere(MeshRef& mesh, SphereTp type, int sub, float r, bool isVerNor);
  // The polygons of ts (sizes from n in turn; empty n: triangles) fanned round their centres, subdivided.
  static void AddFaces(MeshRef& mesh, int sub, float r, bool isVerNor, std::span<const eng::Vector3> vs,
                       std::span<const int> ts, std::span<const int> n);
  // A cylinder piece of height h under an arc of ang degrees centred on staAng: a pie slice reaching the axis
  // (isSector) or the segment cut off by the chord; corners rounded by the cut lengths corSegR / corRingR.
  static void SectorSegment(MeshRef& mesh, float r, float h, float staAng, float ang, int seg, int corSeg,
                            int corRing, float corSegR, float corRingR, bool isSector, bool isVerNor,
                            eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv);
  // A star prism of seg points (radii rD / rD2 below, rU / rU2 above) with pointed caps raised by hD / hU.
  static void Star(MeshRef& mesh, int seg, float rD, float rD2, float rU, float rU2, float h, float hU, float hD,
                   eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv);
  // A flat star bipyramid: tips hD below and hU above its one ring.
  static void Star2(MeshRef& mesh, int seg, float r, float r2, float hU, float hD, eng::Vector4 bodyUv,
                    eng::Vector4 staUv, eng::Vector4 endUv);
  // n steps descending toward +z over the box 0..sz (x centred); n below 1 raises ArgumentError.
  static void Stair(MeshRef& mesh, eng::Vector3 sz, int n);
  // A seg-gon prism turned by rotN polygon steps and going from radius rD to rU over ring + 1 rings; seg or
  // ring below 1 raises ArgumentError.
  static void Twist(MeshRef& mesh, int seg, int ring, float rD, float rU, float h, int rotN, bool isVerNor,
                    eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv);

  // Object models and their atlases. One card atlas cell is CardUvSz (26 columns by 18 rows); the match
  // atlas has two halves (type 0, 1) of 18 rows.
  static constexpr eng::Vector2 CardUvSz{1.0f / 26.0f, 1.0f / 18.0f};
  static constexpr eng::Vector2 MatchUv(float u, float v, int type) noexcept {
    return {(static_cast<float>(type) + u) / 2.0f, v / 18.0f};
  }
  // A rounded card slab in the XY plane, face toward -z, corN + 1 rim points per corner (corN below 1 raises
  // ArgumentError).
  static void Card(MeshRef& mesh, int corN, float corR, eng::Vector3 sz, CardTp type, CardLetter letter,
                   CardBackTp backType);
  // uvF1 and uvB: lower corners of the face and back cells.
  static void Card(MeshRef& mesh, int corN, float corR, eng::Vector3 sz, eng::Vector2 uvF1, eng::Vector2 uvB);
  static void UnoCard(MeshRef& mesh, int corN, float corR, eng::Vector3 sz, UnoCardLetter unoLetter);
  // A rounded tile, face toward -z with n.x pips below and n.y above (each mod 7); w: face borders (x, y) and
  // bar height (z); type picks the atlas half. corSeg or corRing below 1 raises ArgumentError.
  static void Domino(MeshRef& mesh, int corSeg, int corRing, float corR, eng::Vector3 sz, eng::Vector3 w,
                     eng::Vector2Int n, int type, bool isVerNor);
  // The sleeve (open along x) and the drawer of a match box of size (x, y, z) and wall thickness w.
  static void MatchBox(MeshRef& boxMesh, MeshRef& boxInMesh, eng::Vector4 boxSz, int type);
  // A match of length x, stick thickness y, head length z and thickness w along x; a is the burnt share of
  // the stick, f the burn progress; nzp puts the head end at the origin (N), the centre (Z) or x (P). An f of 0
  // puts both bands at their start, whatever a.
  static void MatchStick(MeshRef& mesh, float a, float f, eng::Vector4 stickSz, Nzp nzp, int type);
  // A lathed pencil of seg sides, h tall with a sharpened tip hH long (lead from hH2), optionally an eraser
  // of eRing arc steps (below 1 raises ArgumentError) and a ferrule.
  static void Pencil(MeshRef& mesh, int seg, float h, float hH, float hH2, float r, bool isVerNor, bool isEraser,
                     int eRing, float eR, float eH, float eBorDr, float eBorH);
  // seg teeth of radius r (tooth points at radii a and b, angles a1..a3 of a tooth step) round a bore rI.
  static void SawBlade(MeshRef& mesh, int seg, float h, float r, float a, float b, float rI, float a1, float a2,
                       float a3);
};

}  // namespace Velmor
