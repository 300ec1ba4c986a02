/*
 * Serves placeholder objects for catalogue resource paths through three providers. AssetTemplate
 * looks a path up in a map from path to enum value, and the type held in the variant picks the
 * builder: box person, attachment, weapon or effect. HumanController and BowTorch answer for their
 * own path and folder without the map. Each provider returns null for a path it does not know.
 * Within the builders the order of children matters, because several parts are meant to sit at a
 * fixed child index.
 */
#include "content/catalogue_standins.hpp"

#include <algorithm>
#include <map>
#include <variant>

#include "catalogue/builders/poly_city.hpp"
#include "catalogue/poly.hpp"
#include "content/parts.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/animator_controller.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/particle_system_renderer.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Ref;
using eng::SceneObject;
using eng::String;
using eng::Vector3;
using namespace Polygon;
using Asset = std::variant<PolyChr, PolyAtc, PolyWep, PolyFX>;

constexpr std::u16string_view controllerPath = u"Animations/Human";
constexpr std::u16string_view bowTorchFolder = u"BowTorch/Prefabs/";

// Where each asset's template lives: a character, attachment or weapon in the first folder its search tries,
// an effect at its folder rule's path.
const std::map<String, Asset, std::less<>>& AssetPaths() {
  // Filled once, on the first call, and shared by all later lookups. The transparent comparator
  // lets AssetTemplate search with a string view.
  static const auto paths = [] {
    std::map<String, Asset, std::less<>> map;
    // Generic, so that one lambda takes all three enum types and the variant keeps which one it
    // was. An asset with no search path is left out, and emplace keeps the earlier entry if two
    // assets give the same path.
    const auto add = [&map](auto value) {
      if (const auto found = Poly::PfPaths(value); !found.empty()) map.emplace(found.front(), value);
    };
    for (const PolyChr chr : eng::EnumValues<PolyChr>()) add(chr);
    for (const PolyAtc atc : eng::EnumValues<PolyAtc>()) add(atc);
    for (const PolyWep wep : eng::EnumValues<PolyWep>()) add(wep);
    // An effect whose folder rule yields no path is skipped.
    for (const PolyFX fx : eng::EnumValues<PolyFX>())
      if (const auto path = Poly::FxPath(fx)) map.emplace(*path, fx);
    return map;
  }();
  return paths;
}

Color PackColour(PolyPack pack) {
  static constexpr Color palette[] = {{0.85f, 0.3f, 0.25f, 1}, {0.25f, 0.55f, 0.85f, 1}, {0.35f, 0.7f, 0.35f, 1},
                                      {0.9f, 0.7f, 0.2f, 1},   {0.6f, 0.4f, 0.75f, 1},  {0.3f, 0.7f, 0.7f, 1}};
  // The six colours repeat: pack number 7 gives 7 % 6 = 1, the blue, the same as pack 1.
  return palette[static_cast<int>(pack) % std::size(palette)];
}

Ref<SceneObject> Root(const String& name) { return Child(nullptr, name); }

// Bone positions of the box person in the character's space (facing +z, left at -x).
Vector3 BonePosition(PolyBodyPart part) {
  using B = PolyBodyPart;
  // Left and right parts mirror each other in x. A part not listed here falls to the origin, so a
  // new bone needs its own case.
  switch (part) {
    case B::Hips: return {0, 0.95f, 0};
    case B::Spine_01: return {0, 1.05f, 0};
    case B::Spine_02: return {0, 1.18f, 0};
    case B::Spine_03: return {0, 1.32f, 0};
    case B::Neck: return {0, 1.5f, 0};
    case B::Head: return {0, 1.6f, 0};
    case B::Clavicle_L: return {-0.05f, 1.45f, 0};
    case B::Shoulder_L: return {-0.18f, 1.45f, 0};
    case B::Elbow_L: return {-0.2f, 1.18f, 0};
    case B::Hand_L: return {-0.22f, 0.92f, 0};
    case B::Clavicle_R: return {0.05f, 1.45f, 0};
    case B::Shoulder_R: return {0.18f, 1.45f, 0};
    case B::Elbow_R: return {0.2f, 1.18f, 0};
    case B::Hand_R: return {0.22f, 0.92f, 0};
    case B::UpperLeg_L: return {-0.1f, 0.92f, 0};
    case B::LowerLeg_L: return {-0.1f, 0.5f, 0};
    case B::Ankle_L: return {-0.1f, 0.08f, 0};
    case B::Ball_L: return {-0.1f, 0.02f, 0.1f};
    case B::Toes_L: return {-0.1f, 0.02f, 0.16f};
    case B::UpperLeg_R: return {0.1f, 0.92f, 0};
    case B::LowerLeg_R: return {0.1f, 0.5f, 0};
    case B::Ankle_R: return {0.1f, 0.08f, 0};
    case B::Ball_R: return {0.1f, 0.02f, 0.1f};
    case B::Toes_R: return {0.1f, 0.02f, 0.16f};
    default: return Vector3::zero;
  }
}

// Packs whose characters are rigged in the lower-case scheme.
bool LowerCaseRig(PolyPack pack) {
  return pack == PolyPack::PolygonFantasyHeroCharacters || pack == PolyPack::PolygonSciFiSpace ||
         pack == PolyPack::PolygonWar;
}

// The bone tree of one naming scheme (0 or 1 of PartPathDic), in PartPathDic's order.
void Bones(const Ref<SceneObject>& character, int scheme) {
  // The parent is looked up by path among the bones made so far, so PartPathDic has to list a
  // parent before its children.
  for (const auto& [part, paths] : Poly::PartPathDic()) {
    if (part == PolyBodyPart::None) continue;
    const String& path = paths[static_cast<std::size_t>(scheme)];
    // A path "A/B/C" splits into the name "C" and the parent path "A/B". Without a slash the index
    // is negative, the whole path is the name and the bone hangs from the character itself.
    const int slash = Velmor::ExtStr::LastIdx(path, u'/');
    const String name = slash < 0 ? path : Velmor::ExtStr::Sub(path, slash + 1);
    const auto root = character->GetTransform();
    const auto parent = slash < 0 ? root : root->Find(Velmor::ExtStr::Sub(path, 0, slash));
    // BonePosition is in character space while Child takes an offset from the parent. The parent's
    // world position can be subtracted directly because the character was just made as a root,
    // with no offset, and the bones are not rotated. A bone at Head under one at Neck gets y 1.6 -
    // 1.5 = 0.1.
    const Vector3 parentPos = parent->GetSceneObject().SameAs(character) ? Vector3::zero : parent->Position();
    Child(parent->GetSceneObject(), name, BonePosition(part) - parentPos);
  }
}

void Body(const Ref<SceneObject>& character, Color colour) {
  const Color skin{0.96f, 0.8f, 0.66f, 1};
  const Color legs = Color::Lerp(colour, Color::black, 0.5f);
  // The boxes hang from this one object and not from the bones, so moving a bone does not move
  // them. Their sizes still follow BonePosition: the upper leg spans y 0.5 to 0.92, from LowerLeg
  // to UpperLeg.
  auto body = Child(character, u"Body");
  Part(body, PrimitiveType::Cube, {0, 1.22f, 0}, {0.36f, 0.5f, 0.2f}, colour);
  Part(body, PrimitiveType::Cube, {0, 0.95f, 0}, {0.34f, 0.15f, 0.2f}, legs);
  Part(body, PrimitiveType::Cube, {0, 1.7f, 0}, {0.22f, 0.25f, 0.22f}, skin);
  for (const float side : {-1.0f, 1.0f}) {
    Part(body, PrimitiveType::Cube, {0.19f * side, 1.31f, 0}, {0.09f, 0.28f, 0.09f}, colour);
    Part(body, PrimitiveType::Cube, {0.21f * side, 1.05f, 0}, {0.08f, 0.26f, 0.08f}, skin);
    Part(body, PrimitiveType::Cube, {0.1f * side, 0.71f, 0}, {0.13f, 0.42f, 0.14f}, legs);
    Part(body, PrimitiveType::Cube, {0.1f * side, 0.29f, 0}, {0.11f, 0.42f, 0.12f}, legs);
    Part(body, PrimitiveType::Cube, {0.1f * side, 0.04f, 0.05f}, {0.1f, 0.08f, 0.22f}, Color::black);
  }
}

Ref<SceneObject> Character(PolyChr chr) {
  const PolyName n = *PolyName::Crt(chr);
  auto character = Root(n.name);
  character->AddComponent<eng::Animator>();
  // Index into each path pair of PartPathDic. The searches for Spine_03 below must use the same
  // scheme as Bones, or the path would not exist in this tree.
  const int scheme = LowerCaseRig(n.pack) ? 1 : 0;
  // A city character holds the pack's body meshes first, one per character in the city's order, its own shown.
  const auto& city = PolyCity::PolyChrs;
  const bool cityBody = std::find(city.begin(), city.end(), chr) != city.end();
  // Made before the bones, so that a body's child index equals its place in the city's list. For
  // the third character in that list, children 0 and 1 are hidden and child 2 is shown.
  if (cityBody)
    for (const PolyChr body : city)
      Part(character, PrimitiveType::Cube, {0, 0.9f, 0}, {0.4f, 1.8f, 0.25f}, PackColour(n.pack))->SetActive(body == chr);
  Bones(character, scheme);
  // A city character already shows one of the body boxes above, so only the others get the jointed
  // box figure.
  if (!cityBody) Body(character, PackColour(n.pack));
  // The cloth cape: the fourth child of Spine_03, holding the cape mesh at the cape's child index.
  if (const auto* cape = Poly::Row(Poly::CapeDic(), chr)) {
    // Has to follow Bones, which creates Spine_03 and its bone children; the capes object is
    // appended after those.
    auto spine = character->GetTransform()->Find(Poly::PartPathDic().at(PolyBodyPart::Spine_03)[scheme]);
    auto capes = Child(spine->GetSceneObject(), u"Capes");
    // Empty slots push the cape to its index: with cape->first 2, slots take children 0 and 1 and
    // the cape becomes child 2. With 0 no slot is made.
    for (int i = 0; i < cape->first; ++i) Child(capes, u"Cape_Slot");
    const Color cloth = Color::Lerp(PackColour(n.pack), Color::white, 0.3f);
    Part(capes, PrimitiveType::Quad, {0, -0.3f, -0.15f}, {0.4f, 0.7f, 1}, cloth, {0, 180, 0})->SetName(u"Cape");
  }
  // The fairy's wing pair: child 0 of the fourth child of Spine_03, a wing on either side.
  if (chr == PolyChr::PolygonFantasyKingdom_SM_Chr_Fairy_01) {
    auto spine = character->GetTransform()->Find(Poly::PartPathDic().at(PolyBodyPart::Spine_03)[scheme]);
    auto wings = Child(Child(spine->GetSceneObject(), u"Back"), u"Wings");
    const Color wing{0.85f, 0.95f, 1, 1};
    for (const float side : {-1.0f, 1.0f}) {
      // Each half is a pivot 0.05 to its side of the spine, and the wing box reaches outwards from
      // it, from 0.075 to 0.425 in x.
      auto half = Child(wings, side < 0 ? u"WingL" : u"WingR", {0.05f * side, 0, -0.1f});
      Part(half, PrimitiveType::Cube, {0.2f * side, 0, 0}, {0.35f, 0.3f, 0.01f}, wing);
    }
  }
  // The armour pieces the catalogue shows by name instead of creating them.
  for (const auto& [atc, row] : Poly::PolyAtcDic()) {
    // Skips attachments without a row and those the catalogue creates itself. The pack test that
    // follows gives a character every remaining piece of its own pack.
    if (!row || row->isCrt) continue;
    const PolyName a = *PolyName::Crt(atc);
    if (a.pack != n.pack) continue;
    auto armour = Part(character, PrimitiveType::Cube, {0, 1.22f, 0.02f}, {0.4f, 0.45f, 0.24f}, Color::gray);
    // The piece is found by this name, so it must be the attachment's exact name. It stays hidden
    // until something switches it on.
    armour->SetName(a.name);
    armour->SetActive(false);
  }
  return character;
}

Ref<SceneObject> Attachment(PolyAtc atc) {
  const PolyName n = *PolyName::Crt(atc);
  auto attachment = Root(n.name);
  Part(attachment, PrimitiveType::Cube, {0, 0.05f, 0}, {0.12f, 0.1f, 0.12f}, PackColour(n.pack));
  return attachment;
}

Ref<SceneObject> Weapon(PolyWep wep) {
  const PolyName n = *PolyName::Crt(wep);
  auto weapon = Root(n.name);
  const Color metal{0.7f, 0.72f, 0.75f, 1};
  const PolyWepData* data = Poly::Row(Poly::PolyWepDic(), wep);
  // A weapon without a row is treated as Hand and so gets the upright blade of the default case.
  switch (data == nullptr ? WepType::Hand : data->wepType) {
    case WepType::Shield:
      Part(weapon, PrimitiveType::Cube, Vector3::zero, {0.45f, 0.5f, 0.05f}, PackColour(n.pack));
      break;
    case WepType::Bomb: Part(weapon, PrimitiveType::Sphere, Vector3::zero, {0.1f, 0.1f, 0.1f}, Color::green); break;
    case WepType::Ammo:
    case WepType::Attach: Part(weapon, PrimitiveType::Cube, Vector3::zero, {0.05f, 0.08f, 0.12f}, Color::black); break;
    case WepType::HandGun: Part(weapon, PrimitiveType::Cube, {0, 0, 0.08f}, {0.04f, 0.1f, 0.22f}, Color::black); break;
    case WepType::LongGun:
    case WepType::MiniGun:
    case WepType::HeavyMGun:
      // Spans z -0.15 to 0.65, so the pivot sits near the back, where the gun is held, and the
      // barrel points forward.
      Part(weapon, PrimitiveType::Cube, {0, 0, 0.25f}, {0.06f, 0.12f, 0.8f}, Color::black);
      break;
    // Spans y -0.1 to 0.7, which leaves a short grip below the pivot and the blade above it.
    default: Part(weapon, PrimitiveType::Cube, {0, 0.3f, 0}, {0.04f, 0.8f, 0.04f}, metal); break;
  }
  return weapon;
}

void AddParticles(const Ref<SceneObject>& object, std::u16string_view colour) {
  auto ps = object->AddComponent<eng::ParticleSystem>();
  ps->Main().startColor = Velmor::ExtStr::Hex(colour);
  ps->Main().startSize = 0.2f;
  object->AddComponent<eng::ParticleSystemRenderer>()->SetSharedMaterial(eng::MakeRef<eng::Material>(u"Particle"));
}

// An object per node of the colour tree, with a particle system of the node's colour ("": none), a child per
// leaf and a child per child node.
void EffectTree(const Ref<SceneObject>& object, const Velmor::TreeData<String>& node) {
  // The children mirror the colour tree by index, leaves first and then sub-nodes. A node with
  // parent "", leaves "#FF0000" and "" and one sub-node gives an object without particles, child 0
  // with red ones, child 1 empty and child 2 the sub-tree. The empty leaf still gets its object,
  // or the later indices would shift.
  if (!node.parent.empty()) AddParticles(object, node.parent);
  for (const String& leaf : node.childs) {
    auto child = Child(object, u"Particles");
    if (!leaf.empty()) AddParticles(child, leaf);
  }
  for (const auto& sub : node.datas) EffectTree(Child(object, u"Particles"), *sub);
}

Ref<SceneObject> Effect(PolyFX fx) {
  const String name = eng::EnumName(fx);
  auto effect = Root(Poly::ReplaceName(Velmor::ExtStr::Split0(name, u"_").second));
  // An effect without a row, or whose row has no colour tree, gets a single white system at its
  // root.
  if (const PolyFXData* data = Poly::Row(Poly::PolyFXDic(), fx); data != nullptr && data->datas)
    EffectTree(effect, *data->datas);
  else
    AddParticles(effect, u"#FFFFFFFF");
  return effect;
}

Ref<eng::Object> AssetTemplate(std::u16string_view path) {
  const auto it = AssetPaths().find(path);
  if (it == AssetPaths().end()) return nullptr;
  // The lambda is instantiated for every type in the variant, and its stated return type makes all
  // the branches agree. The last else is left with PolyFX only.
  return std::visit(
      [](auto value) -> Ref<SceneObject> {
        using T = decltype(value);
        if constexpr (std::is_same_v<T, PolyChr>) return Character(value);
        else if constexpr (std::is_same_v<T, PolyAtc>) return Attachment(value);
        else if constexpr (std::is_same_v<T, PolyWep>) return Weapon(value);
        else return Effect(value);
      },
      it->second);
}

// One state per animation value (the action kinds and Null apart), named as the value; Idle first.
Ref<eng::Object> HumanController(std::u16string_view path) {
  // Guards against longer paths that merely begin with the controller's path.
  if (path != controllerPath) return nullptr;
  auto controller = eng::MakeRef<eng::AnimatorController>(u"Human");
  for (const Anim anim : eng::EnumValues<Anim>()) {
    // Relies on the numbering of Anim: values below Idle are the ones left out, so an animation
    // numbered below Idle would get no state.
    if (static_cast<int>(anim) < static_cast<int>(Anim::Idle)) continue;
    const String name = eng::EnumName(anim);
    // The words count anywhere in the name, so a state loops as soon as its name contains one of
    // them.
    const bool loop = Velmor::ExtStr::Idx(name, u"Idle") >= 0 || Velmor::ExtStr::Idx(name, u"Walk") >= 0 ||
                      Velmor::ExtStr::Idx(name, u"Run") >= 0;
    controller->states.push_back({name, {name, 1.0f, loop}});
  }
  return controller;
}

// "Bow", "Quiver" or "Arrow" and a number, and "Torch1".
Ref<eng::Object> BowTorch(std::u16string_view path) {
  // Expects a path that begins with the folder, as the registration below arranges; substr throws
  // if the path is shorter.
  const std::u16string_view name = path.substr(bowTorchFolder.size());
  const Color wood{0.55f, 0.38f, 0.22f, 1};
  if (name == u"Torch1") {
    auto torch = Root(String(name));
    Part(torch, PrimitiveType::Cube, {0, 0.15f, 0}, {0.04f, 0.5f, 0.04f}, wood);
    return torch;
  }
  for (const std::u16string_view kind : {u"Bow", u"Quiver", u"Arrow"}) {
    // A bare "Bow" has no number and ends at the null return after the loop.
    if (!name.starts_with(kind) || name.size() == kind.size()) continue;
    // "Bow12" passes and "Bow1a" is refused. Returning at once loses nothing, since no kind is the
    // beginning of another.
    if (!Velmor::ExtStr::RgxIsMatch(name.substr(kind.size()), u"^[0-9]+$")) return nullptr;
    auto object = Root(String(name));
    if (kind == u"Bow") {
      // child 0, child 0: the point of the string
      Child(Child(object, u"String"), u"ShotPoint", {0, 0, -0.05f});
      Part(object, PrimitiveType::Cube, Vector3::zero, {0.03f, 1.1f, 0.03f}, wood);
    } else if (kind == u"Quiver") {
      Part(object, PrimitiveType::Cylinder, Vector3::zero, {0.1f, 0.25f, 0.1f}, Color::Lerp(wood, Color::black, 0.4f));
    } else {
      // An arrow flies on its own body once shot.
      Part(object, PrimitiveType::Cube, {0, 0, 0.3f}, {0.01f, 0.01f, 0.7f}, wood);
      object->AddComponent<eng::RigidBody>();
    }
    return object;
  }
  return nullptr;
}

}  // namespace

// Every path is offered to the asset templates, so that their paths are worked out at the first load that reaches
// them rather than at start; a path no asset lives at still gives nothing.
void RegisterCatalogueStandIns() {
  eng::Resources::AddProvider(u"", AssetTemplate);
  eng::Resources::AddProvider(controllerPath, HumanController);
  eng::Resources::AddProvider(bowTorchFolder, BowTorch);
}
