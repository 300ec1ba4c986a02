/*
 * Registers templates made of coloured boxes, and single-colour materials, under resource paths. A
 * piece is a list of boxes in its own space, and Snowy, Styled or Lite decides which variants of
 * it exist and under which paths. They pass each variant to Add, which registers a function; the
 * objects come into being only when that function runs and calls Build. Pieces listed in enums are
 * walked in a loop, with the enumerator's name or a switch choosing the boxes. The dressed animals
 * bypass Build because they need a deeper object tree, and materials are created at once.
 */
#include "content/village_standins.hpp"

#include <string>
#include <vector>

#include "catalogue/builders/poly_knights.hpp"
#include "catalogue/poly.hpp"
#include "content/parts.hpp"
#include "content/stand_in_boxes.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "toolkit/data/string_ops.hpp"

namespace {

using eng::Color;
using eng::String;
using eng::Vector3;
using Go = eng::Ref<eng::SceneObject>;
using PK = PolyKnights;

constexpr Color stone{0.6f, 0.58f, 0.55f, 1};
constexpr Color cobble{0.5f, 0.47f, 0.42f, 1};
constexpr Color wood{0.45f, 0.3f, 0.18f, 1};
constexpr Color plaster{0.92f, 0.88f, 0.78f, 1};
constexpr Color roof{0.75f, 0.25f, 0.18f, 1};
constexpr Color glass{0.25f, 0.35f, 0.5f, 1};
constexpr Color leaves{0.2f, 0.5f, 0.2f, 1};
constexpr Color grass{0.35f, 0.65f, 0.3f, 1};
constexpr Color water{0.2f, 0.45f, 0.85f, 1};
constexpr Color cloth{0.85f, 0.8f, 0.6f, 1};
constexpr Color metal{0.3f, 0.3f, 0.35f, 1};
constexpr Color flag{0.85f, 0.15f, 0.15f, 1};
// Also the colour Build blends towards, so it is the limit that whitened variants approach.
constexpr Color white{0.96f, 0.96f, 0.98f, 1};
constexpr Color tan{0.7f, 0.55f, 0.35f, 1};

// The boxes of a template under an empty root that takes the builder's material; "Snow" whitens them.
Go Build(const String& name, const std::vector<StandInBox>& boxes, float whiten) {
  Go root = Child(nullptr, name);
  root->AddComponent<eng::MeshRenderer>();
  for (const StandInBox& b : boxes) {
    // Boxes are written as two opposite corners, while a part needs centre and size. A Flat slab,
    // from -0.1 to 0.05 in height, becomes a centre at -0.025 and a height of 0.15.
    const Cuboid shape = b.Shape();
    Part(root, eng::PrimitiveType::Cube, shape.centre, shape.size, Color::Lerp(b.color, white, whiten));
  }
  return root;
}

// The lambda holds its own copies of path, boxes and whiten, since it can run after this call has
// returned and its arguments are gone. The root is named after the text behind the last slash.
// With whiten left at 0 the boxes keep their colours.
void Add(const String& path, std::vector<StandInBox> boxes, float whiten = 0) {
  eng::Resources::AddTemplate(path, [path, boxes, whiten] {
    return Build(path.substr(path.rfind(u'/') + 1), boxes, whiten);
  });
}

// The plain piece and its snow variant ("_Snow" in the snow folder).
void Snowy(String (*pf)(std::u16string_view, bool), const String& name, const std::vector<StandInBox>& boxes) {
  Add(pf(name, false), boxes);
  // At 0.6 a box goes six tenths of the way to white: the red of stone, 0.6, becomes 0.6 + 0.36 *
  // 0.6 = 0.816.
  Add(pf(name + u"_Snow", true), boxes, 0.6f);
}

// A church or castle piece in the three styles: plain, "_Lite" (paler) and "_Snow" (snow folder).
void Styled(const String& name, const std::vector<StandInBox>& boxes) {
  Add(PK::BldPf(name, false), boxes);
  // At 0.3 the red of stone goes from 0.6 to 0.708, half the shift of the snow variant.
  Add(PK::BldPf(name + u"_Lite", false), boxes, 0.3f);
  Add(PK::BldPf(name + u"_Snow", true), boxes, 0.6f);
}

// The plain piece and its "_Lite" form, both in the plain folder.
void Lite(const String& name, const std::vector<StandInBox>& boxes) {
  Add(PK::BldPf(name, false), boxes);
  Add(PK::BldPf(name + u"_Lite", false), boxes, 0.3f);
}

// A 3 by 3 slab whose top lies 0.05 above the pivot, so it shows above ground at the pivot's
// height.
std::vector<StandInBox> Flat(Color c) { return {{{-1.5f, -0.1f, -1.5f}, {1.5f, 0.05f, 1.5f}, c}}; }

// Picks the boxes by the start of the enumerator's name, so a renamed or new enumerator changes
// shape with its prefix. The first matching branch wins.
void AddNature() {
  for (const PK::Nature n : eng::EnumValues<PK::Nature>()) {
    const String name = eng::EnumName(n);
    std::vector<StandInBox> boxes;
    if (name.starts_with(u"RockPile")) {
      boxes = {{{-1, 0, -1}, {1, 0.8f, 1}, stone}};
    } else if (name.starts_with(u"Tree")) {
      // The crown starts at 2.5 and the trunk ends at 3, so they overlap and leave no gap.
      boxes = {{{-0.25f, 0, -0.25f}, {0.25f, 3, 0.25f}, wood}, {{-1.5f, 2.5f, -1.5f}, {1.5f, 5.5f, 1.5f}, leaves}};
    } else if (name.starts_with(u"Cliff")) {
      boxes = {{{-3, 0, -2}, {3, 4, 2}, stone}};
    } else if (name.starts_with(u"Cloud")) {
      // The height is part of the box: a cloud placed at ground level hangs from 8 to 9.5 above
      // it.
      boxes = {{{-3, 8, -1.5f}, {3, 9.5f, 1.5f}, white}};
    } else if (name.starts_with(u"Flower") || name.starts_with(u"Grass")) {
      boxes = {{{-0.3f, 0, -0.3f}, {0.3f, 0.5f, 0.3f}, name.starts_with(u"Flower") ? flag : grass}};
    } else if (name.starts_with(u"GroundMound")) {
      boxes = {{{-2, 0, -2}, {2, 0.6f, 2}, grass}};
    } else {
      // Whatever matches no prefix above lands here as a block 16 wide and 10 high.
      boxes = {{{-8, 0, -8}, {8, 10, 8}, name.starts_with(u"MountainSnow") ? white : grass}};
    }
    // This relies on the order of the enum: entries before Cliff_01 get a snow variant, Cliff_01
    // and those after it only the plain piece. A new enumerator must go on the right side of it.
    if (n < PK::Nature::Cliff_01) Snowy(PK::EnvPf, name, boxes);
    else Add(PK::EnvPf(name, false), boxes);
  }
  for (const PK::Other o : eng::EnumValues<PK::Other>()) {
    const String name = eng::EnumName(o);
    // The well is a basin 1 high with a roof slab floating from 2 to 2.4. The other pieces here
    // are one block each, wood for Leanto_01 and cloth for the rest.
    if (o == PK::Other::Village_Well_01)
      Snowy(PK::BldPf, name, {{{-1, 0, -1}, {1, 1, 1}, stone}, {{-1.2f, 2, -1.2f}, {1.2f, 2.4f, 1.2f}, roof}});
    else
      Snowy(PK::BldPf, name, {{{-1.5f, 0, -1.5f}, {1.5f, 2.2f, 1.5f}, o == PK::Other::Leanto_01 ? wood : cloth}});
  }
}

void AddGround() {
  for (int k = 1; k <= 3; ++k) {
    // Cobble paths exist as 1 and 2 only, while stone paths go up to 3.
    if (k <= 2) Snowy(PK::EnvPf, u"Path_Cobble_" + Num(k), Flat(cobble));
    Snowy(PK::EnvPf, u"Path_Stone_" + Num(k), Flat(stone));
  }
  for (const char16_t* n : {u"Path_Tile_01", u"Path_Tile_02", u"Path_Tile_Corner_01"}) Snowy(PK::EnvPf, n, Flat(stone));
  // Canal pieces run back from their pivot along their own -X.
  for (int k = 1; k <= 3; ++k)
    Add(PK::EnvPf(u"Canal_" + Num(k), false),
        {{{-3, -0.8f, -1.5f}, {0, -0.3f, 1.5f}, water}, {{-3, -0.9f, -1.6f}, {0, -0.8f, 1.6f}, stone}});
  Snowy(PK::EnvPf, u"Canal_Bridge_01", {{{-2, 0, -1.5f}, {2, 0.4f, 1.5f}, wood}});
  for (int k = 1; k <= 2; ++k) {
    // Two steps rising towards +Z: the lower one covers the whole footprint to 0.5, the upper one
    // the half from z = 0 on to 1.0. The corner pieces use the same boxes.
    const std::vector<StandInBox> stairs = {{{-1.44f, 0, -1.44f}, {1.44f, 0.5f, 1.44f}, stone},
                                     {{-1.44f, 0.5f, 0}, {1.44f, 1.0f, 1.44f}, stone}};
    Snowy(PK::BldPf, u"StairsLarge_" + Num(k), stairs);
    Snowy(PK::BldPf, u"StairsLarge_Corner_" + Num(k), stairs);
  }
  for (const char16_t* kind : {u"Archway", u"Stairs", u"StairArchway", u"Straight"}) {
    // Made a String so that == below compares text; on the bare pointers it would compare
    // addresses.
    const String k = kind;
    // Half the wall's length along Z, as the box runs from -h to h: Archway is 2.31 long, Stairs
    // 3.76. A kind not named here gets the last value, 1.73.
    const float h = k == u"Archway" ? 1.155f : (k == u"Stairs" ? 1.88f : (k == u"StairArchway" ? 2.18f : 1.73f));
    Snowy(PK::BldPf, u"Rockwall_" + k + u"_01", {{{-0.5f, 0, -h}, {0.5f, 1.5f, h}, stone}});
  }
}

// Rooms are chosen by a switch without a default, so a new HouseRoom needs its own case; otherwise
// its boxes stay empty and its template is a bare root. House parts are chosen by name prefix
// instead and fall back to a glass pane.
void AddHouses() {
  using R = PK::HouseRoom;
  for (const R r : eng::EnumValues<R>()) {
    std::vector<StandInBox> boxes;
    switch (r) {
      case R::Foundation_07:
      case R::FoundationRock_01: boxes = {{{-2.5f, 0, -2}, {2.5f, 2.7f, 2}, stone}}; break;
      case R::Foundation_Beams_01: boxes = {{{-2, 0, -1.5f}, {2, 2.7f, 1.5f}, wood}}; break;
      case R::Room_07:
        // The roof begins at 3.5, where the walls end, and overhangs them by 0.4 on each side. The
        // other roofed rooms are stacked the same way with their own heights and overhangs.
        boxes = {{{-2.5f, 0, -2}, {2.5f, 3.5f, 2}, plaster}, {{-2.9f, 3.5f, -2.4f}, {2.9f, 5, 2.4f}, roof}};
        break;
      case R::RoomRound_01:
      case R::RoomRound_02:
        boxes = {{{-1.8f, 0, -1.8f}, {1.8f, 4, 1.8f}, plaster}, {{-2, 4, -2}, {2, 5.5f, 2}, roof}};
        break;
      case R::RoomTall_06:
        boxes = {{{-1.5f, 0, -1.5f}, {1.5f, 5, 1.5f}, plaster}, {{-1.8f, 5, -1.8f}, {1.8f, 7, 1.8f}, roof}};
        break;
      case R::RoomTop_07:
        boxes = {{{-2.5f, 0, -2}, {2.5f, 2.3f, 2}, plaster}, {{-2.9f, 2.3f, -2.4f}, {2.9f, 4, 2.4f}, roof}};
        break;
      case R::TopRoomSmall_07:
        boxes = {{{-1.5f, 0, -1.5f}, {1.5f, 2, 1.5f}, plaster}, {{-1.8f, 2, -1.8f}, {1.8f, 3, 1.8f}, roof}};
        break;
      case R::Tower_01:
        boxes = {{{-1, 0, -1}, {1, 6, 1}, plaster}, {{-1.2f, 6, -1.2f}, {1.2f, 7.5f, 1.2f}, roof}};
        break;
    }
    // The enumerator's name becomes part of the path, so renaming one moves its templates.
    Snowy(PK::BldPf, u"House_" + eng::EnumName(r), boxes);
  }
  using E = PK::HouseExt;
  for (const E e : eng::EnumValues<E>()) {
    const String name = eng::EnumName(e);
    // The default for names without a prefix below. The pane is centred on its pivot in height,
    // from -0.5 to 0.5, whereas the shapes below stand on theirs.
    StandInBox box{{-0.4f, -0.5f, -0.05f}, {0.4f, 0.5f, 0.1f}, glass};
    if (name.starts_with(u"Chimney")) box = {{-0.4f, 0, -0.4f}, {0.4f, 2.5f, 0.4f}, stone};
    else if (name.starts_with(u"Door")) box = {{-0.6f, 0, -0.1f}, {0.6f, 2, 0.1f}, wood};
    else if (name.starts_with(u"Extension")) box = {{-1.5f, 0, -1}, {1.5f, 2.5f, 1}, plaster};
    else if (name.starts_with(u"Steps")) box = {{-0.8f, 0, 0}, {0.8f, 0.4f, 0.8f}, stone};
    Snowy(PK::BldPf, u"House_" + name, {box});
  }
}

void AddChurch() {
  // The nave is not centred: it reaches 3 back and 2.6 forward along Z. The roof follows that, 0.3
  // beyond both ends and 0.4 beyond the sides.
  Styled(u"Church_Room_03", {{{-2.1f, 0, -3}, {2.1f, 5, 2.6f}, plaster}, {{-2.5f, 5, -3.3f}, {2.5f, 7, 2.9f}, roof}});
  Styled(u"Church_Extension_01", {{{-1.5f, 0, -2.4f}, {1.5f, 3.5f, 0.2f}, plaster}});
  Snowy(PK::BldPf, u"Church_Door_01", {{{-0.8f, 0, -0.1f}, {0.8f, 2.5f, 0.2f}, wood}});
  for (int k = 1; k <= 2; ++k) Styled(u"Church_Tower_" + Num(k), {{{-1.6f, 0, -1.6f}, {1.6f, 5, 1.6f}, roof}});
  // The height comes from the shared constant, so changing ChurchTowerH resizes this piece and
  // Church_Tower_03 together.
  Lite(u"Church_TowerBase_01", {{{-1.8f, 0, -1.8f}, {1.8f, PK::ChurchTowerH, 1.8f}, stone}});
  Lite(u"Church_Tower_03", {{{-1.7f, 0, -1.7f}, {1.7f, PK::ChurchTowerH, 1.7f}, stone}});
  Add(PK::BldPf(u"Church_Window_01", false), {{{-0.5f, -0.8f, -0.05f}, {0.5f, 0.8f, 0.1f}, glass}});
}

void AddCastle() {
  const float h = PK::CastleTowerH;
  for (int k = 1; k <= 3; ++k) {
    Lite(u"Castle_Tower_" + Num(k), {{{-2.5f, 0, -2.5f}, {2.5f, h, 2.5f}, stone}});
    // Round towers are square boxes too, slightly slimmer, and there are two of them against three
    // square ones.
    if (k <= 2) Lite(u"Castle_Tower_Round_" + Num(k), {{{-2.3f, 0, -2.3f}, {2.3f, h, 2.3f}, stone}});
  }
  Add(PK::BldPf(u"Castle_Arrow_Slit_01", false), {{{-0.15f, -0.6f, -0.05f}, {0.15f, 0.6f, 0.05f}, metal}});
  Styled(u"Castle_Tower_Top_01", {{{-2.8f, 0, -2.8f}, {2.8f, 0.8f, 2.8f}, cobble}});
  Styled(u"Castle_Tower_Round_Top_01", {{{-2.6f, 0, -2.6f}, {2.6f, 0.8f, 2.6f}, cobble}});
  Styled(u"Castle_Wood_Battlement_01", {{{-2.8f, 0, -2.8f}, {2.8f, 1.2f, 2.8f}, wood}});
  // Number 1 above is a platform 5.6 square; these three are straight runs, 4 long and 0.6 deep.
  for (int k = 2; k <= 4; ++k) Styled(u"Castle_Wood_Battlement_" + Num(k), {{{-2, 0, -0.3f}, {2, 1, 0.3f}, wood}});
  Styled(u"Castle_Roof_Spire_01", {{{-2.6f, 0, -2.6f}, {2.6f, 5, 2.6f}, roof}});
  Add(PK::BldPf(u"Castle_Flagpole_01", false), {{{-0.05f, 0, -0.05f}, {0.05f, 2.6f, 0.05f}, metal}});
  // The pivot is the flag's lower corner, and the cloth extends from there along +X.
  Add(PK::BldPf(u"Castle_Flag_01", false), {{{0, 0, -0.05f}, {1.2f, 0.8f, 0.05f}, flag}});
  Snowy(PK::BldPf, u"Castle_Door_01", {{{-1.2f, 0, -0.1f}, {1.2f, 3, 0.1f}, wood}});
  Add(PK::BldPf(u"Castle_Iron_Gate_01", false), {{{-1.2f, 0, -0.1f}, {1.2f, 3, 0.1f}, metal}});
  // The box is CastleWallDis wide and centred on the pivot, so walls placed that distance apart in
  // a row meet edge to edge.
  for (const char16_t* n : {u"Castle_Wall_01", u"Castle_Wall_Gate_01"})
    Lite(n, {{{-PK::CastleWallDis / 2, 0, -1}, {PK::CastleWallDis / 2, PK::CastleWallH, 1}, stone}});
  Styled(u"Castle_Tower_Wall_Top_01",
         {{{-PK::CastleWallDis / 2, 0, -1.2f}, {PK::CastleWallDis / 2, 0.7f, 1.2f}, cobble}});
  // The turret's snow variant sits in the plain folder.
  for (int k = 1; k <= 2; ++k) {
    const std::vector<StandInBox> turret{{{-0.6f, 0, -0.6f}, {0.6f, 2.5f, 0.6f}, stone}};
    // Both variants are added by hand because Snowy would ask for the snow folder for the second
    // one.
    Add(PK::BldPf(u"Castle_Tower_Mini_" + Num(k), false), turret);
    Add(PK::BldPf(u"Castle_Tower_Mini_" + Num(k) + u"_Snow", false), turret, 0.6f);
  }
}

// A colour named by a word of name, tan when none is known.
Color ColourOf(std::u16string_view name) {
  const struct {
    const char16_t* word;
    Color c;
  } words[] = {{u"Black", {0.1f, 0.1f, 0.1f, 1}},   {u"White", white},
               {u"Polar", white},                   {u"Snow", white},
               {u"Albine", white},                  {u"Albino", white},
               {u"Brown", {0.45f, 0.3f, 0.15f, 1}}, {u"Grey", {0.5f, 0.5f, 0.5f, 1}},
               {u"Gray", {0.5f, 0.5f, 0.5f, 1}},    {u"Red", {0.8f, 0.2f, 0.15f, 1}},
               {u"Orange", {0.9f, 0.5f, 0.15f, 1}}, {u"Gold", {0.9f, 0.75f, 0.2f, 1}},
               {u"Yellow", {0.9f, 0.85f, 0.2f, 1}}, {u"Blue", {0.2f, 0.4f, 0.9f, 1}},
               {u"Green", {0.2f, 0.7f, 0.3f, 1}},   {u"Fire", {1, 0.4f, 0.1f, 1}},
               {u"Blood", {0.6f, 0.05f, 0.05f, 1}}, {u"Dirty", {0.5f, 0.45f, 0.3f, 1}},
               {u"Magic", {0.6f, 0.3f, 0.9f, 1}},   {u"Panda", white}};
  // Whole parts between underscores are compared, so Red does not match inside a longer word. The
  // outer loop runs over the name, so its first known word decides, whatever the table's order:
  // Snow_Black would be white although Black is listed first.
  for (const String& part : Velmor::ExtStr::RgxSplit(name, u"_"))
    for (const auto& w : words)
      if (part == w.word) return w.c;
  return tan;
}

// The size of a species' body against a deer's.
float SizeOf(std::u16string_view species) {
  const struct {
    const char16_t* s;
    float k;
  } sizes[] = {{u"Bear", 1.3f},   {u"Cat", 0.4f},    {u"Cow", 1.2f},    {u"Dog", 0.6f},     {u"Elephant", 2.2f},
               {u"Fish", 0.3f},   {u"Giraffe", 1.5f}, {u"Penguin", 0.5f}, {u"Seagull", 0.3f}, {u"Horse", 1.2f},
               {u"Rabbit", 0.35f}, {u"Shark", 1.5f},  {u"Snake", 0.3f},  {u"Spider", 0.3f},  {u"Wolf", 0.8f},
               {u"Boar", 0.8f},   {u"Cougar", 0.9f}, {u"Fox", 0.6f},    {u"Moose", 1.4f},   {u"Raccoon", 0.45f},
               {u"Tiger", 1.1f}};
  // The species must match exactly; one not in the table counts as deer-sized and gets 1.
  for (const auto& s : sizes)
    if (species == s.s) return s.k;
  return 1.0f;
}

// A body and a head that starts at the body's front end, z = 0.8. Both corners are multiplied by
// k, so the animal scales about its pivot: a Cat at 0.4 has its body from 0.2 to 0.48 high.
std::vector<StandInBox> AnimalBoxes(float k, Color c) {
  return {{Vector3(-0.4f, 0.5f, -0.8f) * k, Vector3(0.4f, 1.2f, 0.8f) * k, c},
          {Vector3(-0.25f, 1.0f, 0.8f) * k, Vector3(0.25f, 1.5f, 1.2f) * k, c}};
}

// A dressed animal: child 0 the bone tree, child 1 the body with eyes (1/0), magic overlay (1/1) and spots (1/2).
Go PolyArtAnimalStandIn(Polygon::PolyArtAnimal animal) {
  const String name = eng::EnumName(animal);
  const float k = SizeOf(Polygon::Poly::Species(animal));
  const Color c = ColourOf(name);
  Go root = Child(nullptr, name);
  // The bone tree has to be created before the body, since creation order gives the two their
  // child indices.
  Go bone = Child(root, u"CG");
  // Each pass hangs the next bone under the previous one, so bone ends as Neck. Two branches leave
  // it: Neck1/Head for the antlers and Head/Husks for the fangs.
  for (const char16_t* b : {u"Pelvis", u"Spine", u"Spine1", u"Spine2", u"Neck"}) bone = Child(bone, b);
  const Go antlers = Child(Child(bone, u"Neck1"), u"Head");
  const Go husks = Child(Child(bone, u"Head"), u"Husks");
  for (int i = 1; i <= 5; ++i) {
    // Widens each set of antlers, from 0.75 for the first to 1.35 for the fifth; they share one
    // position.
    const float spread = 0.6f + 0.15f * static_cast<float>(i);
    Go a = Part(antlers, eng::PrimitiveType::Cube, Vector3(0, 1.6f, 1) * k, Vector3(0.9f, 0.4f, 0.1f) * k * spread,
                wood);
    a->SetName(u"Antlers " + Num(i));
  }
  for (int i = 1; i <= 6; ++i) {
    Go f = Part(husks, eng::PrimitiveType::Cube, Vector3(0, 1.0f, 1.25f) * k, Vector3(0.4f, 0.1f, 0.1f) * k, white);
    f->SetName(eng::FromUtf8("Fangs 00" + std::to_string(i)));
  }
  // Fills the same space as the body in AnimalBoxes: 0.85 plus or minus 0.35 gives 0.5 to 1.2,
  // times k.
  Go body = Part(root, eng::PrimitiveType::Cube, Vector3(0, 0.85f, 0) * k, Vector3(0.8f, 0.7f, 1.6f) * k, c);
  body->SetName(u"Body");
  // The body's children take no k, as their numbers are fractions of the body. They must be
  // created in the order eyes, magic, spots to keep their indices.
  Part(body, eng::PrimitiveType::Cube, {0, 0.2f, 0.5f}, {1.02f, 0.1f, 0.1f}, metal)->SetName(u"Eyes");
  Go magic = Part(body, eng::PrimitiveType::Cube, {}, {1.05f, 1.05f, 1.05f}, ColourOf(u"Magic"));
  magic->SetName(u"Magic");
  magic->SetActive(false);
  // Reaches just past the body's sides, and from 0.075 to 0.525 above its centre, so it shows on
  // the upper half and the top.
  Go spots = Part(body, eng::PrimitiveType::Cube, {0, 0.3f, 0}, {1.01f, 0.45f, 1.01f}, white);
  spots->SetName(u"Spots");
  spots->SetActive(false);
  return root;
}

void AddAnimals() {
  for (const Polygon::LowPolyAnimal a : eng::EnumValues<Polygon::LowPolyAnimal>()) {
    const String name = eng::EnumName(a);
    // The size is looked up by the text before the first underscore, the colour by the whole name:
    // Bear_Brown would give 1.3 and brown.
    Add(Polygon::Poly::PfPath(a), AnimalBoxes(SizeOf(name.substr(0, name.find(u'_'))), ColourOf(name)));
  }
  for (const Polygon::PolyArtAnimal a : eng::EnumValues<Polygon::PolyArtAnimal>())
    eng::Resources::AddTemplate(Polygon::Poly::PfPath(a), [a] { return PolyArtAnimalStandIn(a); });
  // Materials get their folder from the name and the enum's order. The Boar_Tusk test must precede
  // the comparison, because Boar_Tusk_Blood itself is not below the limit. Entries that pass no
  // test are skipped and get no material.
  for (const Polygon::PolyArtAtc atc : eng::EnumValues<Polygon::PolyArtAtc>()) {
    const String name = eng::EnumName(atc);
    String path;
    if (name.starts_with(u"Magic")) path = u"PolyArtAnimal/Materials/" + name;
    else if (name.starts_with(u"Boar_Tusk")) path = u"PolyArtAnimal/Boar/Materials/" + name;
    else if (atc < Polygon::PolyArtAtc::Boar_Tusk_Blood)
      path = u"PolyArtAnimal/" + name.substr(0, name.find(u'_')) + u"/Materials/" + name;
    else continue;
    auto material = eng::MakeRef<eng::Material>(name);
    material->SetColor(ColourOf(name));
    eng::Resources::Add(path, material);
  }
}

void AddMaterials() {
  int i = 0;
  for (const PK::Mat m : eng::EnumValues<PK::Mat>()) {
    auto material = eng::MakeRef<eng::Material>(u"PolyKnights_Mat" + eng::EnumName(m));
    // Each material moves a tenth further from plaster to stone, so neighbours can be told apart.
    // The first is pure plaster; the third has a red of 0.92 - 0.32 * 0.2 = 0.856.
    material->SetColor(Color::Lerp(plaster, stone, 0.1f * static_cast<float>(i++)));
    eng::Resources::Add(PK::MatPath(m), material);
  }
  for (const PK::MatChr m : eng::EnumValues<PK::MatChr>()) {
    auto material = eng::MakeRef<eng::Material>(u"PolyKnights_Character_Mat_" + eng::EnumName(m));
    material->SetColor(ColourOf(eng::EnumName(m)));
    eng::Resources::Add(PK::MatChrPath(m), material);
  }
}

}  // namespace

// No group uses what another one registered, so the order of these calls carries no meaning.
void RegisterVillageStandIns() {
  AddNature();
  AddGround();
  AddHouses();
  AddChurch();
  AddCastle();
  AddAnimals();
  AddMaterials();
}
