/*
 * Dresses the level for its index: one of five environment objects is switched on, then 25 or 50
 * random prefabs are scattered under a common parent, except at every fifth index.
 */
#include <string>

#include "engine/core/resources.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/physics.hpp"
#include "game/level_builder.hpp"
#include "toolkit/scene/layers.hpp"

void Ls::CrtEnv() {
  const int env2 = LvlIdx() % 10;
  const int n = env2 == 5 || env2 == 7 || env2 == 8 ? 25 : 50;
  const int a = LvlIdx() % 5;
  tf()->GetChild(0)->GetChild(0)->GetChild(a)->GetSceneObject()->SetActive(true);
  // Index 4 or 9 modulo 10 has an empty path and a count of 0, so nothing may be drawn for it.
  if (a == 4) return;
  const auto plants = tf()->GetChild(0)->GetChild(1);
  for (int i = 0; i < n; ++i) {
    const auto pf = PlantRndPf(env2);
    Ins(pf, PlantRndPos(), pf->GetTransform()->Rotation(), plants);
  }
}

eng::Ref<eng::SceneObject> Ls::PlantRndPf(int env2) const {
  const int k = eng::Random::Range(1, EnvNums[env2] + 1);
  // Pads to three digits, as in 007 or 012; this holds for counts up to 99.
  const eng::String number = eng::FromUtf8((k < 10 ? "00" : "0") + std::to_string(k));
  return eng::Resources::Load<eng::SceneObject>(EnvPaths[env2] + number);
}

eng::Vector3 Ls::PlantRndPos() const {
  eng::Vector3 p;
  // Draws again while the point lies within 3 units of the floor layer; after 1000 failures the
  // last draw is used as it is.
  for (int draw = 0; draw < 1000; ++draw) {
    p = {eng::Random::Range(min.x, max.x), eng::Random::Range(min.y, max.y), eng::Random::Range(min.z, max.z)};
    if (!eng::Physics::CheckSphere(p, 3, Velmor::Lm::Floor)) break;
  }
  return p;
}
