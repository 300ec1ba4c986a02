// Every builder's output pinned bit for bit: positions, triangles per submesh, normals, texture coordinates
// and bounds hashed for the shape component's kinds at their defaults, a table of other settings and the
// builders the component does not offer.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/animation_curve.hpp"
#include "engine/render/mesh_holder.hpp"
#include "mesh/msh.hpp"
#include "mesh/primitive_shape.hpp"

namespace {

using Velmor::Msh;
using Velmor::UvTp;
using Tp = PrimitiveShapeTp;

// A running 64-bit FNV-1a hash. Whatever is added becomes 32-bit words, and the result depends on
// their order as well as their values.
class Fnv {
 public:
  // Takes the bytes from the lowest up by shifting, so the result does not depend on the machine's
  // byte order. The xor comes before the multiplication, as FNV-1a requires, and the product wraps
  // modulo 2^64, which is well defined for unsigned numbers.
  void Add(std::uint32_t word) {
    for (int k = 0; k < 4; ++k) {
      hash_ ^= (word >> (8 * k)) & 0xffu;
      hash_ *= 1099511628211ull;
    }
  }
  // Hashes the bit pattern, not the value: 1.0f goes in as 0x3f800000, and 0.0f and -0.0f give
  // different hashes although they compare equal. A change in the last bit of one coordinate is
  // therefore enough to fail a test.
  void Add(float f) { Add(std::bit_cast<std::uint32_t>(f)); }
  // The comma operator fixes the order, x before y.
  void Add(eng::Vector2 v) { Add(v.x), Add(v.y); }
  void Add(eng::Vector3 v) { Add(v.x), Add(v.y), Add(v.z); }
  template <class T>
  void AddAll(const std::vector<T>& items) {
    // The length goes in first, so an empty list still leaves its mark and items cannot move from
    // one list to the next without changing the hash.
    Add(static_cast<std::uint32_t>(items.size()));
    for (const T& item : items) Add(item);
  }
  std::uint64_t value() const { return hash_; }

 private:
  // The standard FNV-1a starting value for 64 bits.
  std::uint64_t hash_ = 14695981039346656037ull;
};

// The order of the parts belongs to the pinned values: adding, dropping or moving one changes
// every expected hash in the tables below.
std::uint64_t HashOf(const eng::Mesh& mesh) {
  Fnv fnv;
  fnv.AddAll(mesh.Vertices());
  fnv.AddAll(mesh.Normals());
  fnv.AddAll(mesh.Uv());
  // The submesh count is hashed before the indices, and the loop then goes submesh by submesh, so
  // reordering the submeshes shows even if the mesh holds the same triangles.
  fnv.Add(static_cast<std::uint32_t>(mesh.SubMeshCount()));
  for (int s = 0; s < mesh.SubMeshCount(); ++s)
    for (const int t : mesh.GetTriangles(s)) fnv.Add(static_cast<std::uint32_t>(t));
  // The bounds are stored with the mesh, so hashing them also catches bounds that no longer match
  // unchanged vertices.
  fnv.Add(mesh.GetBounds().min());
  fnv.Add(mesh.GetBounds().max());
  return fnv.value();
}

// Makes shapes for the tests and hashes what they build. Each hash comes from a newly created
// shape, so no setting carries over from one case to the next.
class MeshHashes : public ::testing::Test {
 protected:
  // The mesh holder is added before the shape component, and the curve is set here so that the
  // kinds that use it have a fixed one. Nothing is built yet: callers can still change settings
  // before UpdShp.
  static eng::Ref<PrimitiveShape> NewShape(Tp tp) {
    auto object = eng::SceneObject::Create(u"Shape");
    object->AddComponent<eng::MeshHolder>();
    auto shape = object->AddComponent<PrimitiveShape>();
    shape->type = tp;
    shape->rotModelAc = eng::AnimationCurve::Linear(0, 0.5f, 1, 1);
    return shape;
  }
  // Builds twice into the same mesh, so that a rebuild must give what a first build gives.
  static std::uint64_t ShapeHash(const std::function<void(PrimitiveShape&)>& set, Tp tp) {
    auto shape = NewShape(tp);
    // An empty function means the defaults; the test over all kinds passes nullptr for it.
    if (set) set(*shape);
    shape->UpdShp();
    const std::uint64_t first = HashOf(*shape->mesh);
    shape->UpdShp();
    // A mismatch is reported without stopping, and the first hash is still returned, so one run
    // can report both an unstable rebuild and a changed shape.
    EXPECT_EQ(HashOf(*shape->mesh), first) << "a rebuild differs from the first build";
    return first;
  }
  eng::Harness harness;
};

// Turns a hash into the notation of the tables, so that a failure prints a value that can be
// compared with them directly. Leading zeros are kept, as in 0x02f5ccafdf6911b7. The text needs 2
// + 16 characters and the closing zero, 19 in all, which fits the buffer.
std::string Hex(std::uint64_t h) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(h));
  return text;
}

TEST_F(MeshHashes, EveryKindAtItsDefaults) {
  // Indexed by the numeric value of the kind, so the entries must stay in enum order. A kind
  // inserted in the middle shifts all later entries, and one added at the end needs an entry of
  // its own, or the lookup runs past the array.
  const std::uint64_t want[33] = {
      0xc3bf3b463c243aa2, 0x14754615b260e4fa, 0xbd23a6c0e5603df1, 0x53b6d1789b08e135, 0xa086b60766560854,
      0xdecf6d0afa4e5863, 0x02f5ccafdf6911b7, 0xd88c0d675370c716, 0x14e39fb4ba536511, 0xa44103d4e375d878,
      0x71351c798fa16573, 0x956a18a07a877b23, 0xe1d008c09fa6a108, 0x665a82b3854c5f6e, 0x9777860c9376ca82,
      0x52a3f94c57c36e6c, 0x0bd1c504f3f460a0, 0xd8625aae083462e8, 0x8dd7c29731bf49a7, 0x2bcc34136528a4c4,
      0x2a2e2c0a8d914266, 0x1fbe1c0138acf4db, 0x29ba6965306fc679, 0x9cf4ee233d273dac, 0x77787cd41fc163d8,
      0xcdbd0b7b215e196c, 0x8af556127531e0ed, 0x0439a18f139e91e7, 0x0237f97329b6eaf1, 0xa8bde072fff559d3,
      0x9cdd28ce41ec34d8, 0xd59fde7b7dceaefc, 0xc603b21784591a09,
  };
  for (const Tp tp : eng::EnumValues<Tp>()) {
    const std::uint64_t got = ShapeHash(nullptr, tp);
    EXPECT_EQ(Hex(got), Hex(want[static_cast<int>(tp)])) << eng::ToUtf8(eng::EnumName(tp));
  }
}

// One row: the settings to apply to a new shape of kind tp before its first build, and the hash
// that build must give.
struct ShapeCase {
  const char* name;
  Tp tp;
  std::function<void(PrimitiveShape&)> set;
  std::uint64_t want;
};

TEST_F(MeshHashes, KindsAtOtherSettings) {
  // Shared by the rows that differ from the defaults in the normals alone; smoothFull also turns
  // on the full texture on the caps.
  const auto smooth = [](PrimitiveShape& s) { s.isVerNor = true; };
  const auto smoothFull = [](PrimitiveShape& s) { s.isVerNor = true, s.isUvFull = true; };
  const ShapeCase cases[] = {
      {"smooth box round", Tp::BoxRound, smooth, 0x881b236ee3d0691e},
      {"smooth capsule", Tp::Capsule, smooth, 0x79d1210f676ef158},
      {"smooth pipe round 2", Tp::PipeRound2, smooth, 0x1d0c46ea888413f4},
      {"smooth pipe round", Tp::PipeRound, smooth, 0x47294a6d4c654227},
      {"smooth torus", Tp::Torus, smooth, 0xf39c0525caf27838},
      {"smooth uv sphere, full caps", Tp::UvSphere, smoothFull, 0xee171deec729405d},
      {"smooth hemisphere, full caps", Tp::HemiSphere, smoothFull, 0x4b21ac3307bde4bc},
      {"smooth cylinder round, full caps", Tp::CylinderRound, smoothFull, 0x5d89af09052fac54},
      {"smooth chess pawn", Tp::ChessPawn, smooth, 0x15844a6e73dda681},
      {"smooth rot model, full caps", Tp::RotModel, smoothFull, 0xed0cc34842cc7301},
      {"smooth twist", Tp::Twist, smooth, 0xae3385f5ef9ce3ba},
      {"smooth spring round", Tp::SpringRound, smooth, 0xd009b4116123db6a},
      {"smooth spiral round", Tp::SpiralRound, smooth, 0x6e0f90bbe647ac2a},
      {"smooth spring", Tp::Spring, smooth, 0x78f364ef09afd2e7},
      {"smooth sphere", Tp::Sphere, smooth, 0xd6d789020acc9df7},
      {"smooth sector", Tp::Sector, smooth, 0x3b701b98f334ed5a},
      {"smooth full-cap cone", Tp::Cone, smoothFull, 0x157d5fdcf08b78eb},
      {"smooth full-cap pyramid", Tp::Pyramid, smoothFull, 0x51e640d86aa72fc8},
      {"rounded plane by face count, turned", Tp::Plane,
       [](PrimitiveShape& s) { s.planeSegCor = 3, s.segUt = UvTp::Fc, s.ringUt = UvTp::Cor, s.uvAng = 30; },
       0x17918878e49870dc},
      {"rounded circle", Tp::Circle, [](PrimitiveShape& s) { s.planeSegCor = 2, s.planeRCor = 0.05f; },
       0x92620ed6753c279b},
      {"rounded cylinder, corner uv", Tp::Cylinder,
       [](PrimitiveShape& s) {
         // The two corner counts differ, as do the two texture modes, so mixing up the segment and
         // ring settings has a chance to show in the hash.
         s.cylinderSegCor = 2, s.cylinderRingCor = 3, s.segUt = UvTp::Cor, s.ringUt = UvTp::Fc, s.uvAng = 45;
         s.isUvFull = true;
       },
       0x8978b5c7f3352955},
      {"rounded smooth pipe", Tp::Pipe,
       [](PrimitiveShape& s) { s.pipeSegCor = 2, s.pipeRingCor = 2, s.isVerNor = true, s.segUt = UvTp::Fc; },
       0xa73f27d088e52af4},
      {"rounded cup", Tp::Cup,
       [](PrimitiveShape& s) {
         // The outer, upper and inner corner counts are 2, 3 and 1, so each part of the rim is
         // built with a count of its own.
         s.cupSeg = 6, s.cupSegCor = 2, s.cupRingCorDO = 2, s.cupRingCorU = 3, s.cupRingCorDI = 1;
         s.ringUt = UvTp::Cor;
       },
       0x2b3211c4a281c27c},
      {"rounded sector", Tp::Sector, [](PrimitiveShape& s) { s.sectorCorSeg = 3, s.sectorCorRing = 2; },
       0xad5350094e1c5097},
      {"rounded segment", Tp::Segment, [](PrimitiveShape& s) { s.segmentCorSeg = 2, s.segmentCorRing = 3; },
       0x2578c42289f8fce7},
      {"coarse box round", Tp::BoxRound,
       [](PrimitiveShape& s) {
         // Three unequal sides, so that an exchange of axes does not go unnoticed.
         s.boxRoundCornerSegments = 2, s.boxRoundCornerRings = 1, s.boxRoundSize = {2, 1, 3};
       },
       0x63a2e4f679b95fb6},
      {"icosphere", Tp::Sphere,
       [](PrimitiveShape& s) { s.sphereType = Velmor::SphereTp::Icosahedron, s.sphereSubdivisions = 3; },
       0x0fbc352267c6aea2},
      {"left-hand spring round", Tp::SpringRound,
       [](PrimitiveShape& s) { s.springRoundIsRightHand = false, s.isCw = true, s.staAng = 20, s.tilingY = 2; },
       0xc8338256069db000},
      {"moved, turned and scaled capsule", Tp::Capsule,
       [](PrimitiveShape& s) {
         // Sets p, r and s together with values that differ by axis. The next row sets p alone.
         s.t->p = {1, 2, 3}, s.t->r = {10, 20, 30}, s.t->s = {1, 2, 0.5f};
       },
       0x2f9a471c9136e0b2},
      {"moved torus", Tp::Torus,
       [](PrimitiveShape& s) {
         s.t->p = {0, 1, 0};
       },
       0x9cebb3fca3537df4},
  };
  // Compared as text so that both values print in hexadecimal; the name tells which row failed.
  for (const ShapeCase& c : cases) EXPECT_EQ(Hex(ShapeHash(c.set, c.tp)), Hex(c.want)) << c.name;
}

// A direct call of a builder, without the shape component. The mesh reference is passed by
// non-const reference because a builder may put another mesh in its place, as the match box row
// does.
struct BuilderCase {
  const char* name;
  std::function<void(Msh::MeshRef&)> build;
  std::uint64_t want;
};

TEST_F(MeshHashes, BuildersTheComponentDoesNotOffer) {
  // Three sides of a rectangle 2 wide and 1 high: up the left, across the top and down the right.
  const std::vector<eng::Vector2> section{{-1, 0}, {-1, 1}, {1, 1}, {1, 0}};
  // Bends sideways and in height, so the direction differs from one stretch to the next.
  const std::vector<eng::Vector3> path{{0, 0, 0}, {1, 0, 0.5f}, {2, 0.5f, 0}, {3, 0, 1}};
  // The row that uses this captures it by reference, as the road rows do the path and section, so
  // all three must outlive the loop that runs the cases.
  const auto curve = eng::AnimationCurve::Linear(0, 0.5f, 1, 1);
  const BuilderCase cases[] = {
      {"box hole round",
       [](auto& m) {
         Msh::BoxHoleRound(m, 10, 10, 0.1f, 0.1f, {1, 1, 1}, false, {}, {}, {});
       },
       0xa40934f53d8c491b},
      {"smooth box cup round",
       [](auto& m) {
         Msh::BoxCupRound(m, 10, 10, 10, 10, 0.1f, 0.1f, 0.1f, 0.1f, 0.5f, {1, 1, 1}, true, {}, {}, {});
       },
       0xde831c05c5f46bb2},
      {"cup round", [](auto& m) { Msh::CupRound(m, 30, 10, 10, 10, 0.1f, 0.5f, 0.05f, 0.1f, 0.1f, 1, false, false); },
       0x84d7ad768bcde852},
      {"balloon", [](auto& m) { Msh::Balloon(m, 30, 20, 0.5f, 0.1f, 0.05f, 0.2f, 0.5f, 0.5f, false, false); },
       0xa4bd66719deb15c6},
      {"plain pipe", [](auto& m) { Msh::Pipe(m, 20, 1, 0.7f, 1, true, true); }, 0xd954b0ee2d0fdb1c},
      {"plain cup", [](auto& m) { Msh::Cup(m, 20, 1, 0.7f, 2, 1.7f, false, false); }, 0x3de093334f86350d},
      {"di pyramid smooth", [](auto& m) { Msh::DiPyramid(m, 7, 0.5f, 1, true, false); }, 0x08bbe3fe36e369fd},
      {"rot model coarse", [&](auto& m) { Msh::RotModel(m, 5, 4, 1, 2, curve, true, true); }, 0xbfd653c9b5a6fe51},
      {"road from path",
       [&](auto& m) { Msh::Road(m, path, section, false, Velmor::RoadCrtDirTp::PrvNxtAvg, false, 1, {}, {}, {}); },
       0x5d9c48088356bed5},
      {"looped smooth road",
       [&](auto& m) { Msh::Road(m, path, section, true, Velmor::RoadCrtDirTp::Nxt, true, 2, {}, {}, {}); },
       0xfe01631810759b86},
      {"round road",
       [&](auto& m) {
         Msh::RoadRound(m, 0, false, path, false, 8, 3, 0.5f, Velmor::RoadCrtDirTp::Nxt, true, 1, {}, {}, {});
       },
       0x872e7c8b0564af6a},
      {"card",
       [](auto& m) {
         Msh::Card(m, 4, 0.05f, {0.6f, 0.9f, 0.01f}, Velmor::CardTp::English, Velmor::CardLetter::SK,
                   Velmor::CardBackTp::Blue_Pattern);
       },
       0x1ebd97a56e0dd7d4},
      {"domino",
       [](auto& m) {
         Msh::Domino(m, 4, 4, 0.05f, {1, 2, 0.3f}, {0.1f, 0.1f, 0.1f}, {3, 5}, 0, false);
       },
       0x591c481c839c602a},
      {"match box",
       [](auto& m) {
         // This builder fills two meshes, m and the drawer, while a case yields a single hash, so
         // the two are joined first.
         auto drawer = eng::MakeRef<eng::Mesh>();
         Msh::MatchBox(m, drawer, {2, 1, 3, 0.1f}, 0);
         Msh::MeshRef both[] = {m, drawer};
         // The join goes into a third mesh because m is itself one of its inputs.
         auto joined = eng::MakeRef<eng::Mesh>();
         Msh::Add(joined, both);
         // Rebinds the caller's variable, so the loop below hashes the joined mesh.
         m = joined;
       },
       0x21bc3b54454039b8},
      {"pencil", [](auto& m) { Msh::Pencil(m, 6, 10, 1.5f, 0.5f, 0.4f, false, true, 4, 0.1f, 1, 0.05f, 0.6f); },
       0xe871843949658718},
      {"saw blade", [](auto& m) { Msh::SawBlade(m, 24, 0.1f, 1, 1.1f, 1.05f, 0.2f, 0.2f, 0.5f, 0.8f); },
       0x700750e391a8fb57},
  };
  for (const BuilderCase& c : cases) {
    auto mesh = eng::MakeRef<eng::Mesh>();
    c.build(mesh);
    // Taken before the second build, so the table is always compared with a first build.
    const std::uint64_t first = HashOf(*mesh);
    // After the match box row the variable holds the joined mesh, so another call would not be a
    // rebuild into the mesh it started with. The name is wrapped in a string because comparing two
    // character pointers would compare addresses, not text.
    if (std::string(c.name) != "match box") {
      c.build(mesh);
      EXPECT_EQ(HashOf(*mesh), first) << c.name << ": a rebuild differs from the first build";
    }
    EXPECT_EQ(Hex(first), Hex(c.want)) << c.name;
  }
}

}  // namespace
