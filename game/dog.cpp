/*
 * Picks a dog's model at random and then changes its physics in two independent steps, a layer
 * change by height and a lighter, constrained body on entering a room.
 */
#include "game/dog.hpp"

#include "engine/core/log.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/level_builder.hpp"
#include "toolkit/scene/layers.hpp"

void Dog::Init() {
  const auto models = tf()->GetChild(0);
  const int k = eng::Random::Range(0, models->ChildCount());
  const auto model = models->GetChild(k)->GetSceneObject();
  model->SetActive(true);
  an = model->GetComponent<eng::Animator>();
  an->Play(u"Sit");
  rb()->SetMass(1000);
}

void Dog::OnFrame() {
  // Once isChg is set, a dog that rises above wallH again keeps the default layer.
  if (isChg || Tp().y >= Ls::I()->wallH) return;
  go()->SetLayer(Velmor::Lyr::Default);
  isChg = true;
}

void Dog::OnTriggerEnter(const eng::Ref<eng::Collider>& other) {
  if (!other->GetSceneObject()->CompareTag(u"Room")) return;
  using C = eng::RigidBodyConstraints;
  auto body = rb();
  body->SetMass(1);
  // The body can still slide and turn about y, but physics cannot move it off the height set
  // below.
  body->SetConstraints(C::kFreezePositionY | C::kFreezeRotationX | C::kFreezeRotationZ);
  const eng::Vector3 p = Tp();
  Tp({p.x, 0, p.z});
  eng::Log::Info(u"触发消失函数");
}
