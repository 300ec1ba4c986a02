/*
 * Runs arrows and grenades through simulated frames and checks where they are, what they spawn and
 * when they go. Helpers build a physics body first and then add the projectile component to it. A
 * grenade gets its effect template through a callback that counts its calls, and that count is how
 * the tests notice the contact. Timings are counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/arrow.hpp"
#include "game/game_controller.hpp"
#include "game/grenade.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vector3;
using testsupport::ExpectNear;

class Projectiles : public ::testing::Test {
 protected:
  // A body with a box at pos, gravity as asked.
  static Ref<SceneObject> Body(std::u16string_view name, Vector3 pos, bool gravity) {
    auto go = SceneObject::Create(eng::String(name));
    go->GetTransform()->SetPosition(pos);
    go->AddComponent<eng::RigidBody>()->SetUseGravity(gravity);
    go->AddComponent<eng::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    return go;
  }
  // A falling grenade above a static floor.
  Ref<Grenade> Dropped() {
    // The box is 1 high and centred at -0.5, so the floor's top is at y 0. A grenade 0.2 high
    // therefore starts 0.4 above it and rests with its centre near 0.1.
    auto floor = SceneObject::Create(u"Floor");
    floor->AddComponent<eng::BoxCollider>()->SetSize({10, 1, 10});
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    return Body(u"Grenade", {1, 0.5f, 2}, true)->AddComponent<Grenade>();
  }
  // The explosion's template, counting its lookups.
  Grenade::FxPf Lookup(Ref<SceneObject> pf) {
    // The closure holds the fixture by pointer to count in it, so it must not be called after the
    // fixture is gone.
    return [this, pf] {
      ++lookups;
      return pf;
    };
  }

  eng::Harness harness;
  int lookups = 0;
};

TEST_F(Projectiles, AnArrowDragsItsShotPointThenFliesUnderTheGameControllerAndGoesAfterFiveSeconds) {
  // The shot point hangs under a moved, turned and scaled hand: it takes the arrow's world position.
  auto hand = SceneObject::Create(u"Hand");
  hand->GetTransform()->SetPosition({5, 1, 0});
  hand->GetTransform()->SetEulerAngles({0, 90, 0});
  hand->GetTransform()->SetLocalScale({2, 2, 2});
  auto bow = SceneObject::Create(u"Bow");
  bow->GetTransform()->SetParent(hand->GetTransform(), false);
  auto arrow = Body(u"Arrow", {1, 2, 3}, false)->AddComponent<Arrow>();
  arrow->shotPntTf = bow->GetTransform();
  // A quarter turn about y points the arrow's forward axis along +x, which is why a shot of power
  // 10 gives the velocity (10, 0, 0).
  arrow->tf()->SetEulerAngles({0, 90, 0});
  harness.Step(1);
  ExpectNear(bow->GetTransform()->Position(), {1, 2, 3}, 1e-5f);
  // Cleared before the shot so that the bow stays at (1, 2, 3) while the arrow flies on.
  arrow->shotPntTf = nullptr;
  arrow->Shot(10);
  EXPECT_TRUE(arrow->isShot);
  EXPECT_EQ(arrow->pwr, 10);
  EXPECT_TRUE(arrow->P().SameAs(Gc::I()->tf()));
  ExpectNear(arrow->Tp(), {1, 2, 3}, 1e-5f);
  ExpectNear(arrow->rb()->Velocity(), {10, 0, 0}, 1e-4f);
  // 30 frames are 0.5 s, so at speed 10 the arrow moves 5, from x 1 to 6; y stays at 2 because
  // gravity is off.
  harness.Step(30);
  ExpectNear(arrow->Tp(), {6, 2, 3}, 0.2f);
  ExpectNear(bow->GetTransform()->Position(), {1, 2, 3}, 1e-5f);  // no longer dragged
  // 30 + 268 = 298 frames, just short of the 300 that make five seconds; three more pass the
  // limit.
  harness.Step(268);
  EXPECT_TRUE(arrow.Present());
  harness.Step(3);
  EXPECT_FALSE(arrow.Present());
}

TEST_F(Projectiles, AGrenadeBeforeItsShotIgnoresContacts) {
  auto grenade = Dropped();
  // 1.5 s is ample for the drop of 0.4, so the grenade has touched the floor by now and must still
  // exist.
  harness.Step(90);
  EXPECT_TRUE(grenade.Present());
  EXPECT_LT(grenade->Tp().y, 0.2f);
}

TEST_F(Projectiles, AShotGrenadesFirstContactSpawnsTheEffectOnceWhereItIsUnrotatedForItsTime) {
  auto pf = SceneObject::Create(u"Explosion");
  // Template and grenade are both turned, so an effect with zero angles has taken its rotation
  // from neither.
  pf->GetTransform()->SetEulerAngles({0, 45, 0});
  auto grenade = Dropped();
  grenade->tf()->SetEulerAngles({30, 0, 0});
  grenade->Shot(Lookup(pf), 0.5f);
  EXPECT_TRUE(grenade->isShot);
  Vector3 last;
  // The grenade's position is noted while it still exists, since it is destroyed after the
  // contact.
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        if (grenade.Present()) last = grenade->Tp();
        return lookups > 0;
      },
      120));
  const auto found = Gc::I()->tf()->Find(u"Explosion");
  ASSERT_FALSE(found.IsNull());
  const auto fx = found->GetSceneObject();
  EXPECT_FALSE(fx.SameAs(pf));
  ExpectNear(fx->GetTransform()->Position(), last, 0.05f);
  ExpectNear(fx->GetTransform()->EulerAngles(), Vector3::zero, 1e-3f);
  harness.Step(1);
  EXPECT_FALSE(grenade.Present());
  // 29 frames after the contact the effect is still within its 0.5 s (30 frames); two more end it.
  harness.Step(28);
  EXPECT_EQ(lookups, 1);
  EXPECT_TRUE(fx.Present());
  harness.Step(2);
  EXPECT_FALSE(fx.Present());
}

TEST_F(Projectiles, AShotGrenadeWithoutAnEffectTemplateEndsAtItsContactSpawningNothing) {
  auto grenade = Dropped();
  // The callback counts even when it returns null, so it still marks the contact.
  grenade->Shot(Lookup(nullptr), 0.5f);
  ASSERT_TRUE(harness.RunUntil([&] { return lookups > 0; }, 120));
  harness.Step(1);
  EXPECT_FALSE(grenade.Present());
  EXPECT_EQ(Gc::I()->tf()->ChildCount(), 0);
}

}  // namespace
