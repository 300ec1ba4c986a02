/*
 * Assembles the worker from boxes and spheres and registers that builder under botPath. BuildBot
 * works from the root down: body mesh, limb pivots, animator and pose component, then the desk.
 * Parts are reached later by child index, as BotRig lists them, so the order in which the helpers
 * create children is a contract with the pose. Phone, tie and desk are made with the rest but
 * start inactive.
 */
#include <vector>

#include "content/bot_pose.hpp"
#include "content/bot_rig.hpp"
#include "content/overlay_scene.hpp"
#include "content/parts.hpp"
#include "content/stand_in_boxes.hpp"
#include "content/worker_templates.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/animator_controller.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/bot.hpp"

namespace {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;

constexpr Color skin{0.96f, 0.8f, 0.66f, 1};
constexpr Color hair{0.3f, 0.2f, 0.12f, 1};
constexpr Color trousers{0.22f, 0.24f, 0.3f, 1};
constexpr Color sleeve{0.85f, 0.85f, 0.85f, 1};
constexpr Color dark{0.12f, 0.12f, 0.14f, 1};
constexpr Color screen{0.35f, 0.75f, 0.95f, 1};
constexpr Color wood{0.62f, 0.45f, 0.3f, 1};
constexpr Color tieRed{0.8f, 0.1f, 0.12f, 1};

// Made with the template, whose resource entry keeps it (as every asset of the template).
eng::Ref<eng::AnimatorController> WorkerController() {
  auto made = eng::MakeRef<eng::AnimatorController>(u"Worker");
  // Death is the one state that does not loop; the other four repeat.
  made->states = {{u"Type", {u"Type", 1.0f, true}},   {u"Talk", {u"Talk", 2.0f, true}},
                  {u"Dance", {u"Dance", 1.0f, true}}, {u"Death", {u"Death", 0.8f, false}},
                  {u"Angry", {u"Angry", 1.0f, true}}};
  return made;
}

// Jacket (submesh 0) over a shirt front (submesh 1).
void Body(const eng::Ref<eng::SceneObject>& model) {
  // The shirt front spans z 0.12 to 0.16 and the jacket ends at 0.15, so the shirt stands 0.01
  // proud instead of being buried.
  const auto mesh =
      CuboidMesh(u"Worker", {{{{0, 1.0f, 0}, {0.5f, 0.6f, 0.3f}}, {{0, 0.72f, 0}, {0.46f, 0.12f, 0.28f}}},
                             {{{0, 1.1f, 0.14f}, {0.18f, 0.4f, 0.04f}}, {{0, 1.3f, 0}, {0.22f, 0.05f, 0.22f}}}});
  auto body = Child(model, u"Body");
  body->AddComponent<eng::MeshHolder>()->SetSharedMesh(mesh);
  auto jacket = eng::MakeRef<eng::Material>(u"Jacket");
  auto shirt = eng::MakeRef<eng::Material>(u"Shirt");
  shirt->SetColor(Color::white);
  // Material order follows submesh order: jacket for 0, shirt for 1.
  body->AddComponent<eng::MeshRenderer>()->SetSharedMaterials({jacket, shirt});
}

// Shoulder pivot, upper arm, forearm and hand, each pivot before its own box; the hand gets the phone.
void Arm(const eng::Ref<eng::SceneObject>& chest, float side, bool withPhone) {
  // The worker faces +z, so side 1 puts the shoulder at +x, its right, and side -1 mirrors it to
  // the left.
  auto shoulder = Child(chest, u"Shoulder", {0.31f * side, -0.02f, 0});
  auto upper = Child(shoulder, u"UpperArm");
  auto forearm = Child(upper, u"Forearm", {0, -0.3f, 0});
  auto hand = Child(forearm, u"Hand", {0, -0.27f, 0});
  // Made before the hand's sphere, so that the phone is child 0 of the right hand.
  if (withPhone) Part(hand, PrimitiveType::Cube, {0, -0.04f, 0.06f}, {0.06f, 0.15f, 0.02f}, dark)->SetActive(false);
  Part(upper, PrimitiveType::Cube, {0, -0.15f, 0}, {0.12f, 0.32f, 0.12f}, sleeve);
  Part(forearm, PrimitiveType::Cube, {0, -0.13f, 0}, {0.1f, 0.26f, 0.1f}, sleeve);
  Part(hand, PrimitiveType::Sphere, Vector3::zero, Vector3::one * 0.11f, skin);
}

void Rig(const eng::Ref<eng::SceneObject>& model) {
  auto rig = Child(model, u"Rig");
  // Both legs come before the spine, which makes the spine child 2 of the rig, the index
  // BotRig::Chest walks through.
  Part(rig, PrimitiveType::Cube, {-0.12f, 0.33f, 0}, {0.18f, 0.66f, 0.2f}, trousers);
  Part(rig, PrimitiveType::Cube, {0.12f, 0.33f, 0}, {0.18f, 0.66f, 0.2f}, trousers);
  auto spine = Child(rig, u"Spine", {0, 0.7f, 0});
  auto spine1 = Child(spine, u"Spine1");
  auto chest = Child(spine1, u"Chest", {0, 0.55f, 0});
  // Right arm, collar, left arm, head: this order gives the chest's children the indices 0 to 3
  // that BotRig names. Swapping two of these calls would make those indices point at the wrong
  // limb.
  Arm(chest, 1, true);
  auto collar = Child(chest, u"Collar", {0, 0, 0.16f});
  auto knot = Child(collar, u"Knot");
  auto tie = Child(knot, u"Tie");
  Part(tie, PrimitiveType::Cube, {0, -0.02f, 0}, {0.07f, 0.06f, 0.03f}, tieRed);
  Part(tie, PrimitiveType::Cube, {0, -0.2f, 0}, {0.09f, 0.32f, 0.02f}, tieRed);
  tie->SetActive(false);
  Arm(chest, -1, false);
  auto head = Child(chest, u"Head", {0, 0.06f, 0});
  Part(head, PrimitiveType::Sphere, {0, 0.2f, 0}, Vector3::one * 0.36f, skin);
  Part(head, PrimitiveType::Sphere, {0, 0.27f, -0.03f}, {0.38f, 0.26f, 0.36f}, hair);
  Part(head, PrimitiveType::Cube, {-0.07f, 0.22f, 0.17f}, {0.04f, 0.05f, 0.02f}, dark);
  Part(head, PrimitiveType::Cube, {0.07f, 0.22f, 0.17f}, {0.04f, 0.05f, 0.02f}, dark);
}

// A desk in front of the worker with a screen facing it. Its box keeps the dogs off the floor it stands on.
void Desk(const eng::Ref<eng::SceneObject>& worker) {
  auto desk = Child(worker, u"Desk", {0, 0, 0.7f});
  Part(desk, PrimitiveType::Cube, {0, 0.78f, 0}, {1.6f, 0.06f, 1.25f}, wood);
  for (const float x : {-0.75f, 0.75f}) Part(desk, PrimitiveType::Cube, {x, 0.38f, 0}, {0.06f, 0.76f, 1.2f}, wood);
  Part(desk, PrimitiveType::Cube, {0, 0.83f, -0.3f}, {0.5f, 0.03f, 0.18f}, dark);
  Part(desk, PrimitiveType::Cube, {0, 0.9f, 0.2f}, {0.08f, 0.18f, 0.06f}, dark);
  Part(desk, PrimitiveType::Cube, {0, 1.15f, 0.2f}, {0.6f, 0.38f, 0.04f}, dark);
  // The lit panel spans z 0.17 to 0.18 and the casing starts at 0.18, so it lies on the casing's
  // -z face, towards the worker.
  Part(desk, PrimitiveType::Cube, {0, 1.15f, 0.175f}, {0.54f, 0.32f, 0.01f}, screen);
  auto box = desk->AddComponent<eng::BoxCollider>();
  box->SetSize({1.6f, 1.0f, 1.25f});
  box->SetCentre({0, 0.5f, 0});
  desk->SetActive(false);
}

eng::Ref<eng::SceneObject> BuildBot() {
  auto worker = Child(nullptr, u"Bot");
  worker->SetTag(u"Bot");
  // The model is made before the desk, so that they are children 0 and 1 of the worker.
  auto model = Child(worker, u"Model");
  Body(model);
  Rig(model);
  model->AddComponent<eng::Animator>()->SetController(WorkerController());
  model->AddComponent<BotPose>();
  Desk(worker);
  worker->AddComponent<Bot>();
  AddNameTag(worker);
  return worker;
}

}  // namespace

void RegisterBotTemplate() { eng::Resources::AddTemplate(botPath, BuildBot); }
