/*
 * Assembles the dog template from coloured cubes and registers its builder under dogPath. BuildDog
 * makes the root with its tag, layer, rigid body, capsule and Dog component, then adds a "Models"
 * child holding one model per coat. The models share a single animator controller and all start
 * inactive, so a fresh dog shows no body until other code activates one of them.
 */
#include <array>

#include "content/parts.hpp"
#include "content/templates.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physic_material.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/animator_controller.hpp"
#include "game/dog.hpp"
#include "toolkit/scene/layers.hpp"

namespace {

using eng::PrimitiveType;
using eng::Vector3;

struct Coat {
  eng::Color body;
  // Used for the chest front and the snout; the remaining parts take the body colour.
  eng::Color patch;
};

// Sitting dogs facing +z: haunches, chest, head with snout and ears, tail.
constexpr std::array<Coat, 4> coats{{{{0.55f, 0.36f, 0.2f, 1}, {0.95f, 0.9f, 0.8f, 1}},
                                     {{0.95f, 0.95f, 0.92f, 1}, {0.2f, 0.2f, 0.2f, 1}},
                                     {{0.15f, 0.14f, 0.13f, 1}, {0.75f, 0.5f, 0.25f, 1}},
                                     {{0.9f, 0.7f, 0.35f, 1}, {1, 0.95f, 0.85f, 1}}}};

// Made with the template, whose resource entry keeps it (as every asset of the template).
eng::Ref<eng::AnimatorController> SitController() {
  auto made = eng::MakeRef<eng::AnimatorController>(u"Dog");
  made->states.push_back({u"Sit", {u"Sit", 1.0f, true}});
  return made;
}

void BuildModel(const eng::Ref<eng::SceneObject>& models, const Coat& coat, float size,
                const eng::Ref<eng::AnimatorController>& controller) {
  auto model = Child(models, u"Model");
  // Parts are laid out in unscaled units and scaled together: the top of the head, at 1.1 + 0.15 =
  // 1.25, ends up at 1.25 * size.
  model->GetTransform()->SetLocalScale(Vector3::one * size);
  Part(model, PrimitiveType::Cube, {0, 0.3f, -0.05f}, {0.5f, 0.45f, 0.5f}, coat.body);
  Part(model, PrimitiveType::Cube, {0, 0.7f, 0.1f}, {0.4f, 0.5f, 0.3f}, coat.body, {-15, 0, 0});
  Part(model, PrimitiveType::Cube, {0, 0.62f, 0.26f}, {0.28f, 0.3f, 0.05f}, coat.patch);
  Part(model, PrimitiveType::Cube, {0, 1.1f, 0.15f}, {0.34f, 0.3f, 0.34f}, coat.body);
  Part(model, PrimitiveType::Cube, {0, 1.04f, 0.38f}, {0.18f, 0.14f, 0.16f}, coat.patch);
  Part(model, PrimitiveType::Cube, {-0.17f, 1.22f, 0.1f}, {0.06f, 0.22f, 0.14f}, coat.body, {0, 0, 20});
  Part(model, PrimitiveType::Cube, {0.17f, 1.22f, 0.1f}, {0.06f, 0.22f, 0.14f}, coat.body, {0, 0, -20});
  Part(model, PrimitiveType::Cube, {0, 0.2f, -0.38f}, {0.08f, 0.08f, 0.3f}, coat.body, {-30, 0, 0});
  model->AddComponent<eng::Animator>()->SetController(controller);
  model->SetActive(false);
}

eng::Ref<eng::SceneObject> BuildDog() {
  auto dog = Child(nullptr, u"Dog");
  dog->SetTag(u"Dog");
  dog->SetLayer(Velmor::Lyr::Dog);
  using C = eng::RigidBodyConstraints;
  // Contacts can't tip the dog over, yet it can still turn about the y axis.
  dog->AddComponent<eng::RigidBody>()->SetConstraints(C::kFreezeRotationX | C::kFreezeRotationZ);
  auto capsule = dog->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(dogRadius);
  capsule->SetHeight(dogHeight);
  // Raised by one radius, so a capsule as tall as its diameter rests on the object's origin.
  capsule->SetCentre({0, dogRadius, 0});
  auto slippery = eng::MakeRef<eng::PhysicMaterial>(u"Dog");
  slippery->friction = 0.0f;
  capsule->SetMaterial(slippery);
  dog->AddComponent<Dog>();
  auto models = Child(dog, u"Models");
  const auto controller = SitController();
  // Coats 0 and 2 get 0.9 * dogHeight, coats 1 and 3 get 0.9 * 1.08 = 0.972 * dogHeight. The
  // capsule is the same for all four, so the difference is only visual.
  for (std::size_t i = 0; i < coats.size(); ++i)
    BuildModel(models, coats[i], dogHeight * 0.9f * (1.0f + 0.08f * static_cast<float>(i % 2)), controller);
  return dog;
}

}  // namespace

void RegisterDogTemplate() { eng::Resources::AddTemplate(dogPath, BuildDog); }
