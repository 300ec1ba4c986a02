/*
 * Registers plain box models and tinted materials at the paths where the city builder looks for
 * its pieces. Each model is a list of StandInBox values given to Add, which stores a template that
 * turns every box into a Block when it is run. The first box becomes the root, the others its
 * children. Positions are baked into the meshes, so the corner coordinates decide where a piece
 * lies relative to its pivot, and they have to match the way the builder places it.
 */
#include "content/city_standins.hpp"

#include <vector>

#include "catalogue/builders/poly_city.hpp"
#include "content/stand_in_boxes.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

using eng::Color;
using eng::Vector3;
using Go = eng::Ref<eng::SceneObject>;

constexpr Color asphalt{0.2f, 0.2f, 0.22f, 1};
constexpr Color paint{0.95f, 0.95f, 0.9f, 1};
constexpr Color yellow{0.95f, 0.8f, 0.2f, 1};
// Also the base colour of building walls and car bodies, so a change here shows well beyond the
// pavements.
constexpr Color kerb{0.78f, 0.78f, 0.75f, 1};
constexpr Color grass{0.35f, 0.65f, 0.3f, 1};
constexpr Color gravel{0.8f, 0.72f, 0.55f, 1};
constexpr Color water{0.2f, 0.45f, 0.85f, 1};
constexpr Color stone{0.6f, 0.58f, 0.55f, 1};
constexpr Color wood{0.5f, 0.35f, 0.2f, 1};
constexpr Color leaves{0.2f, 0.5f, 0.2f, 1};
constexpr Color metal{0.35f, 0.35f, 0.4f, 1};
constexpr Color glass{0.3f, 0.4f, 0.55f, 1};
constexpr Color sign{0.9f, 0.3f, 0.25f, 1};

// The box's position goes into the mesh and the object's transform stays untouched. Every block
// gets a material of its own, so recolouring one box leaves its neighbours as they are.
Go Block(const StandInBox& box) {
  auto go = eng::SceneObject::Create(u"Block");
  go->AddComponent<eng::MeshHolder>()->SetSharedMesh(CuboidMesh(u"Block", {{box.Shape()}}));
  auto material = eng::MakeRef<eng::Material>(u"StandIn");
  material->SetColor(box.color);
  go->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
  return go;
}

// A template of boxes; the first is its root and carries the renderer a builder recolours.
void Add(const eng::String& path, std::vector<StandInBox> boxes) {
  // Path and boxes are captured by value because the template runs after this call has returned.
  // The list must not be empty, since front() supplies the root.
  eng::Resources::AddTemplate(path, [path, boxes] {
    Go root = Block(boxes.front());
    // Keeps what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps it
    // to 0, which keeps the whole path.
    root->SetName(path.substr(path.rfind(u'/') + 1));
    // Starts at 1, as box 0 is already the root. Passing false keeps each child's local transform
    // when it is attached.
    for (std::size_t i = 1; i < boxes.size(); ++i)
      Block(boxes[i])->GetTransform()->SetParent(root->GetTransform(), false);
    return root;
  });
}

// Tiles: the body lies on the side of the pivot that the tile placement's half-tile offset cancels, so each tile
// covers its cell.
void AddTiles() {
  using Tile = PolyCity::Tile;
  const float s = PolyCity::Sz;
  for (const Tile t : eng::EnumValues<Tile>()) {
    const eng::String name = eng::EnumName(t);
    const bool isBr = name.starts_with(u"GrassPath") || name.starts_with(u"Bridge");
    // In x a GrassPath or Bridge tile covers 0 to s and any other tile -s to 0; in z all of them
    // cover -s to 0. The detail boxes below are derived from lo and hi, so they follow the shift.
    const float x0 = isBr ? 0.0f : -s;
    const Vector3 lo(x0, -0.1f, -s);
    const Vector3 hi(x0 + s, 0.0f, 0.0f);
    const Vector3 mid = (lo + hi) * 0.5f;
    std::vector<StandInBox> boxes;
    if (name.starts_with(u"Road")) {
      // In every tile the slab goes in first, which makes it the root and the part that takes a
      // new colour. Markings and tops are separate blocks and keep theirs.
      boxes.push_back({lo, hi, asphalt});
      if (t == Tile::Road_Crossing_01) {
        for (int k = 0; k < 4; ++k) {
          // Stripes 0.6 wide start every 1.2: at 0.5, 1.7, 2.9 and 4.1 from the near edge, the
          // last ending at 4.7.
          const float z = lo.z + 0.5f + 1.2f * static_cast<float>(k);
          boxes.push_back({{lo.x + 0.5f, 0, z}, {hi.x - 0.5f, 0.02f, z + 0.6f}, paint});
        }
      } else if (name.find(u"Yellow") != eng::String::npos) {
        boxes.push_back({{hi.x - 0.3f, 0, lo.z}, {hi.x - 0.1f, 0.02f, hi.z}, yellow});
      } else if (t != Tile::Road_Bare_01) {
        // The centre line stops 1 short of each end of the tile. Road_Bare_01 is excluded and
        // stays unmarked.
        boxes.push_back({{mid.x - 0.1f, 0, lo.z + 1}, {mid.x + 0.1f, 0.02f, hi.z - 1}, paint});
      }
    } else if (name.starts_with(u"Sidewalk")) {
      // The kerb keeps its colour: road cross sections lay their sidewalks with the road material.
      boxes.push_back({lo, hi, kerb});
      boxes.push_back({{lo.x, 0, lo.z}, {hi.x, 0.2f, hi.z}, kerb});
    } else if (name.starts_with(u"GrassPath")) {
      // GrassPath has to be tested before Grass, because its names begin with "Grass" too and
      // would otherwise lose the path.
      boxes.push_back({lo, hi, kerb});
      boxes.push_back({{lo.x, 0, lo.z}, {hi.x, 0.05f, hi.z}, grass});
      // The gravel strip is 1.6 wide and ends at 0.07, just above the grass at 0.05, so it shows.
      boxes.push_back({{mid.x - 0.8f, 0, lo.z}, {mid.x + 0.8f, 0.07f, hi.z}, gravel});
    } else if (name.starts_with(u"Grass")) {
      boxes.push_back({lo, hi, kerb});
      boxes.push_back({{lo.x, 0, lo.z}, {hi.x, 0.05f, hi.z}, grass});
    } else {
      // Bridge deck: the road above, the deck slab beneath it.
      boxes.push_back({{lo.x, -1.0f, lo.z}, {hi.x, -0.1f, hi.z}, asphalt});
      boxes.push_back({{lo.x, -1.2f, lo.z}, {hi.x, -1.0f, hi.z}, stone});
    }
    Add(PolyCity::EnvPf(name), boxes);
  }
}

void AddEnvironment() {
  const float s = PolyCity::Sz;
  Add(PolyCity::EnvPf(u"Bridge_Support_01"), {{{-2, -8, -1}, {2, 2.2f, 1}, stone}});
  Add(PolyCity::EnvPf(u"Bridge_Pillar_01"), {{{-0.5f, 0, -0.5f}, {0.5f, 2.5f, 0.5f}, stone}});
  Add(PolyCity::EnvPf(u"Bridge_Wall_01"), {{{0, 0, -0.2f}, {s, 1.0f, 0.2f}, stone}});
  // The bank reaches from y -2 to 0.2, and the water lies on its -z side with the surface at -0.5.
  for (int k = 1; k <= 3; ++k)
    Add(PolyCity::EnvPf(u"WaterEdge_Straight_" + Num(k)),
        {{{0, -2, -0.5f}, {s, 0.2f, 0.5f}, stone}, {{0, -0.6f, -s}, {s, -0.5f, -0.5f}, water}});
  Add(PolyCity::EnvPf(u"WaterEdge_Corner_01"), {{{-0.5f, -2, -0.5f}, {0.5f, 0.2f, 0.5f}, stone}});
  Add(PolyCity::EnvPf(u"WaterEdge_Corner_02"), {{{-0.5f, -2, -0.5f}, {0.5f, 0.2f, 0.5f}, stone}});
  Add(PolyCity::EnvPf(u"WaterEdge_Pipe_01"), {{{-0.3f, -0.3f, -0.6f}, {0.3f, 0.3f, 0.3f}, metal}});
  Add(PolyCity::EnvPf(u"Fence_End_01"), {{{-0.1f, 0, -0.1f}, {0.1f, 1.0f, 0.1f}, wood}});
  // Half a tile long, running from the pivot towards +x.
  Add(PolyCity::EnvPf(u"Fence_01"), {{{0, 0.3f, -0.05f}, {s / 2, 0.8f, 0.05f}, wood}});
  for (int k = 1; k <= 3; ++k) {
    // The three trunks are 3, 3.5 and 4 high. The crown starts 0.5 below the top of the trunk, so
    // the two overlap: tree 1 has leaves from 2.5 to 4.5.
    const float h = 2.5f + 0.5f * static_cast<float>(k);
    Add(PolyCity::EnvPf(u"Tree_" + Num(k)),
        {{{-0.2f, 0, -0.2f}, {0.2f, h, 0.2f}, wood}, {{-1.2f, h - 0.5f, -1.2f}, {1.2f, h + 1.5f, 1.2f}, leaves}});
  }
}

void AddProps() {
  // A prop is a single box, so that box is also its root and the part that gets recoloured.
  const auto prop = [](std::u16string_view name, StandInBox box) { Add(PolyCity::PrpPf(name), {box}); };
  // The light pole pieces share one pivot, with their offsets baked in. The base ends at y 6,
  // where the lights begin; crossing lights and button start at z 0.15, on the pole's +z face, and
  // the box sits on the opposite face.
  prop(u"LightPole_Base_01", {{-0.15f, 0, -0.15f}, {0.15f, 6, 0.15f}, metal});
  prop(u"LightPole_Base_02", {{-0.1f, 0, -0.1f}, {0.1f, 3.5f, 0.1f}, metal});
  prop(u"LightPole_Lights_01", {{-0.3f, 6, -0.3f}, {0.3f, 6.3f, 2.5f}, paint});
  prop(u"LightPole_Lights_02", {{-0.3f, 6, -2.5f}, {0.3f, 6.3f, 0.3f}, paint});
  prop(u"LightPole_CrossLights_01", {{-0.3f, 2.5f, 0.15f}, {0.3f, 3.3f, 0.45f}, sign});
  prop(u"LightPole_CrossButton_01", {{-0.1f, 1.0f, 0.15f}, {0.1f, 1.3f, 0.3f}, yellow});
  prop(u"LightPole_Box_01", {{-0.3f, 1.5f, -0.45f}, {0.3f, 2.2f, -0.15f}, metal});
  prop(u"LightPole_Arm_01", {{-0.1f, 5.8f, 0}, {0.1f, 6, 3}, metal});
  prop(u"ParkBench_01", {{-0.9f, 0, -0.3f}, {0.9f, 0.5f, 0.3f}, wood});
  prop(u"PicnicTable_01", {{-1, 0, -0.8f}, {1, 0.8f, 0.8f}, wood});
  prop(u"Poster_Frame_01", {{-0.5f, -0.7f, -0.05f}, {0.5f, 0.7f, 0.05f}, metal});
  // The poster starts at z 0.05, where the frame's front ends, and is 0.1 smaller on each side, so
  // the frame shows around it.
  for (int k = 1; k <= 3; ++k) prop(u"Poster_" + Num(k), {{-0.4f, -0.6f, 0.05f}, {0.4f, 0.6f, 0.08f}, sign});
  prop(u"ATM_01", {{-0.4f, -1.5f, -0.3f}, {0.4f, 0.5f, 0.2f}, metal});
  prop(u"Sign_Attachment_02", {{-0.05f, -0.05f, -1.2f}, {0.05f, 0.05f, 0}, metal});
  prop(u"Sign_Attachment_03", {{-0.05f, -0.05f, 0}, {0.05f, 0.05f, 1.2f}, metal});
  // Paths are put together from the enum names, so renaming a value also changes the path it is
  // registered at.
  for (const PolyCity::ShopSign s : eng::EnumValues<PolyCity::ShopSign>())
    if (s != PolyCity::ShopSign::None)
      prop(u"Sign_" + eng::EnumName(s) + u"_01", {{-1.5f, -0.4f, 0}, {1.5f, 0.4f, 0.2f}, sign});
  for (const PolyCity::StationSign s : eng::EnumValues<PolyCity::StationSign>())
    if (s != PolyCity::StationSign::None)
      prop(u"Sign_" + eng::EnumName(s) + u"_01", {{-3, -0.5f, 0}, {3, 0.5f, 0.2f}, sign});
  // Bowling has no sign of its own name; a ball and a pin are registered for it below.
  for (const PolyCity::LargeSign s : eng::EnumValues<PolyCity::LargeSign>())
    if (s != PolyCity::LargeSign::None && s != PolyCity::LargeSign::Bowling)
      prop(u"LargeSign_" + eng::EnumName(s) + u"_01", {{-1, 0, -0.3f}, {1, 2.5f, 0.3f}, sign});
  prop(u"LargeSign_BowlingBall_01", {{-0.8f, 0, -0.8f}, {0.8f, 1.6f, 0.8f}, glass});
  prop(u"LargeSign_BowlingPin_01", {{-0.3f, 0, -0.3f}, {0.3f, 2, 0.3f}, paint});
}

// A storey piece of a footprint: the wall box and a band of windows on its front (+Z) face.
void AddStorey(const eng::String& path, float w, float d, float y0, float h) {
  // The pivot is the +x, +z corner of the footprint at ground level. The window band covers 35 to
  // 75 percent of the height, for a storey of 3 from y 1.05 to 2.25, and stands 0.05 out from the
  // wall so that it is visible.
  Add(path,
      {{{-w, y0, -d}, {0, y0 + h, 0}, kerb}, {{-w + 0.5f, y0 + h * 0.35f, 0}, {-0.5f, y0 + h * 0.75f, 0.05f}, glass}});
}

void AddBuildings() {
  const float s = PolyCity::Sz;
  for (const char16_t* tag : {u"", u"Corner_"}) {
    const eng::String t = tag;
    // Corner pieces are two tiles wide and the plain ones one tile; both are two tiles deep.
    const float w = t.empty() ? s : 2 * s;
    for (int k = 1; k <= 3; ++k) {
      AddStorey(PolyCity::BldPf(u"Apartment_" + t + Num(k)), w, 2 * s, 0, 3);
      Add(PolyCity::BldPf(u"Apartment_Roof_" + t + Num(k)), {{{-w, 0, -2 * s}, {0, 0.5f, 0}, metal}});
    }
    for (int k = 1; k <= 2; ++k) AddStorey(PolyCity::BldPf(u"Apartment_Door_" + t + Num(k)), w, 2 * s, 0, 3);
    // Six plain shops are registered, but only two corner ones.
    for (int k = 1; k <= (t.empty() ? 6 : 2); ++k) AddStorey(PolyCity::BldPf(u"Shop_" + t + Num(k)), w, 2 * s, 0, 3);
  }
  for (int k = 1; k <= 3; ++k)
    Add(PolyCity::BldPf(u"Apartment_Stairs_" + Num(k)),
        {{{-s, -1.5f, 0}, {0, 1.5f, 0.1f}, stone}, {{-4, 0, 0}, {-1, 1.5f, s}, stone}});
  Add(PolyCity::BldPf(u"Apartment_Stairs_Corner_01"), {{{-s, 0, 0}, {0, 1.5f, s}, stone}});
  for (int k = 1; k <= 2; ++k) Add(PolyCity::BldPf(u"Cover_" + Num(k)), {{{-1.5f, 0, 0}, {1.5f, 0.2f, 1.2f}, sign}});
  for (int k = 1; k <= 5; ++k)
    Add(PolyCity::BldPf(u"Shop_Cover_" + Num(k)), {{{-2.5f, 0, -1.5f}, {2.5f, 0.2f, 0}, sign}});
  for (int k = 1; k <= 3; ++k) Add(PolyCity::BldPf(u"FireEscape_" + Num(k)), {{{-4, 0, 0}, {-1, 0.2f, 1.2f}, metal}});
  Add(PolyCity::BldPf(u"Roof_Access_01"), {{{-1, 0, -1}, {1, 1.5f, 1}, metal}});
  // Offices: width in tiles, base, storey and roof heights of each kind.
  struct OfficeKind {
    std::u16string_view n;
    float w;
    bool isCentred;
    float base;
    std::vector<std::pair<std::u16string_view, float>> storeys;
  };
  const OfficeKind kinds[] = {{u"Old_Small", 2, false, 6, {{u"Floor_01", 3}}},
                              {u"Old_Large", 3, false, 6, {{u"Floor_01", 3}}},
                              {u"Square", 3, false, 3.52f, {{u"02", 9}, {u"04", 7.5f}}},
                              {u"Octagon", 4, true, 3.89f, {{u"Floor_01", 3}}},
                              {u"Round", 4, true, 6.18f, {{u"02", 9}, {u"04", 8.95f}}}};
  for (const OfficeKind& k : kinds) {
    const float w = k.w * s;
    // x0 is the far edge of the footprint in both x and z. Octagon has w = 4s and x0 = 2s and
    // covers -2s to 2s around its pivot; Old_Small has w = 2s and x0 = 0 and covers -2s to 0.
    const float x0 = k.isCentred ? w / 2 : 0;
    // Gives names such as OfficeSquare_02 and OfficeOld_Small_Base_01.
    const eng::String n = u"Office" + eng::String(k.n) + u"_";
    Add(PolyCity::BldPf(n + u"Base_01"), {{{x0 - w, 0, x0 - w}, {x0, k.base, x0}, kerb}});
    // Each storey starts at y 0 whatever its place in the building, so the code that stacks them
    // has to add the heights. These heights must therefore agree with the steps it uses.
    for (const auto& [suffix, h] : k.storeys)
      Add(PolyCity::BldPf(n + eng::String(suffix)),
          {{{x0 - w, 0, x0 - w}, {x0, h, x0}, kerb},
           {{x0 - w + 0.5f, h * 0.3f, x0}, {x0 - 0.5f, h * 0.8f, x0 + 0.05f}, glass}});
    Add(PolyCity::BldPf(n + u"Roof_01"), {{{x0 - w, 0, x0 - w}, {x0, 1, x0}, metal}});
  }
  for (const PolyCity::Building b : eng::EnumValues<PolyCity::Building>()) {
    const bool isHall = b == PolyCity::Building::CityHall_01;
    // The city hall is twice as wide as the other buildings but lower, 10 against 12.
    const float w = isHall ? 4 * s : 2 * s;
    Add(PolyCity::BldPf(eng::EnumName(b)), {{{-w, 0, -w}, {0, isHall ? 10.0f : 12.0f, 0}, kerb}});
  }
  Add(PolyCity::BldPf(u"Station_01"), {{{-2 * s, 0, -2 * s}, {0, 7, 0}, kerb}});
  Add(PolyCity::BldPf(u"Station_02"), {{{-2 * s, 0, -2 * s}, {0, 6, 0}, kerb}});
  Add(PolyCity::BldPf(u"Station_03"), {{{-s, 0, -2 * s}, {0, 5, 0}, kerb}});
}

void AddVehicles() {
  for (const PolyCity::Car c : eng::EnumValues<PolyCity::Car>()) {
    // Van and ambulance carry two recoloured body parts of their own.
    const bool isBoxy = c == PolyCity::Car::Van || c == PolyCity::Car::Ambo;
    // The body comes first, as the root, and the glass cabin is its child 0.
    std::vector<StandInBox> boxes = {{{-1, 0.3f, -2.2f}, {1, 1.3f, 2.2f}, kerb},
                                     {{-0.9f, 1.3f, -1}, {0.9f, 2, 1}, glass}};
    // Becomes child 1 of the root, a raised box over the -z end that meets the cabin at z -1.
    if (isBoxy) boxes.push_back({{-1, 1.3f, -2.2f}, {1, 2.4f, -1}, kerb});
    Add(PolyCity::VehPf(u"Car_" + eng::EnumName(c) + u"_01"), boxes);
  }
}

// Pale building and sidewalk colours per material; dark asphalt per road material.
void AddMaterials() {
  const Color tints[] = {
      {0.92f, 0.88f, 0.8f, 1}, {0.85f, 0.9f, 0.92f, 1}, {0.93f, 0.85f, 0.85f, 1}, {0.88f, 0.92f, 0.84f, 1}};
  int i = 0;
  for (const PolyCity::Mat m : eng::EnumValues<PolyCity::Mat>()) {
    auto material = eng::MakeRef<eng::Material>(u"PolygonCity_Mat" + eng::EnumName(m));
    // Runs of three materials share a tint, each step 5 percent darker. Material 4 takes tint 4 /
    // 3 = 1 at shade 0.95. Four tints of three shades cover twelve materials, so a longer enum
    // needs more tints.
    const float shade = 1.0f - 0.05f * static_cast<float>(i % 3);
    const Color t = tints[i / 3];
    material->SetColor(Color(t.r * shade, t.g * shade, t.b * shade, 1));
    eng::Resources::Add(PolyCity::MatPath(m), material);
    ++i;
  }
  // The counter restarts so that the road greys begin at 0.18 and rise by 0.03 each, with blue
  // always 0.02 higher.
  i = 0;
  for (const PolyCity::MatRoad m : eng::EnumValues<PolyCity::MatRoad>()) {
    auto material = eng::MakeRef<eng::Material>(u"PolygonCity_Mat_Road" + eng::EnumName(m));
    const float g = 0.18f + 0.03f * static_cast<float>(i++);
    material->SetColor(Color(g, g, g + 0.02f, 1));
    eng::Resources::Add(PolyCity::MatRoadPath(m), material);
  }
}

}  // namespace

// AddMaterials creates its materials right here, while the five calls before it only hand over
// templates.
void RegisterCityStandIns() {
  AddTiles();
  AddEnvironment();
  AddProps();
  AddBuildings();
  AddVehicles();
  AddMaterials();
}
