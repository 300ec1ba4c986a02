/*
 * Checks how a singleton lookup finds, caches and creates its instance. The cached object is
 * returned while it lives; after that an active instance in the scene is searched for, and as a
 * last resort a persistent object named after the type is created. The tests pin this order
 * through destruction, a scene reload and a lookup made during creation.
 */
#include "toolkit/scene/singleton.hpp"

#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/scenes.hpp"

namespace {

class Manager : public Singleton<Manager> {};
class Other : public Singleton<Other> {};

// Reads its own singleton while being created.
class SelfReader : public Singleton<SelfReader> {
 public:
  eng::Ref<SelfReader> seen;
  // Runs while the outer lookup is still creating the object, so the nested one has to return this
  // instance and not start a second creation.
  void OnCreate() override { seen = I(); }
};

class SingletonTest : public ::testing::Test {
 protected:
  eng::Harness harness;
};

TEST_F(SingletonTest, ReturnsTheActiveInstanceOfTheScene) {
  auto object = eng::SceneObject::Create(u"placed");
  auto placed = object->AddComponent<Manager>();
  EXPECT_EQ(Manager::I(), placed);
  EXPECT_EQ(Manager::I(), placed);
  // Being found does not make a placed object persistent; only a created one is.
  EXPECT_FALSE(object->IsPersistent());
  EXPECT_EQ(eng::FindObjectsOfType<Manager>(true).size(), 1u);
}

TEST_F(SingletonTest, CreatesOnePersistentObjectNamedAfterTheType) {
  auto inactive = eng::SceneObject::Create(u"inactive");
  inactive->SetActive(false);
  auto hidden = inactive->AddComponent<Manager>();
  const auto made = Manager::I();
  ASSERT_TRUE(made.Present());
  // An instance on an inactive object is passed over, yet it is counted below because that search
  // includes inactive objects.
  EXPECT_NE(made, hidden);
  EXPECT_EQ(made->GetSceneObject()->Name(), u"Manager");
  EXPECT_TRUE(made->GetSceneObject()->IsPersistent());
  EXPECT_EQ(Manager::I(), made);
  EXPECT_EQ(eng::FindObjectsOfType<Manager>(true).size(), 2u);
}

TEST_F(SingletonTest, SearchesAgainAfterTheCachedInstanceIsDestroyed) {
  auto first = eng::SceneObject::Create(u"first")->AddComponent<Manager>();
  ASSERT_EQ(Manager::I(), first);
  auto second = eng::SceneObject::Create(u"second")->AddComponent<Manager>();
  EXPECT_EQ(Manager::I(), first);  // duplicates stay, the cached one is kept
  Mb::Dst(first->GetSceneObject());
  // The step lets the destruction take effect before the next lookup.
  harness.Step();
  EXPECT_EQ(Manager::I(), second);
  Mb::Dst(second->GetSceneObject());
  harness.Step();
  const auto made = Manager::I();
  EXPECT_TRUE(made.Present());
  EXPECT_EQ(made->GetSceneObject()->Name(), u"Manager");
}

TEST_F(SingletonTest, SceneReloadFindsTheNewScenesInstanceButKeepsACreatedOne) {
  eng::Scenes::Register(0, u"main", [] { eng::SceneObject::Create(u"m")->AddComponent<Manager>(); });
  eng::Scenes::LoadNow(0);
  const auto before = Manager::I();
  const auto created = Other::I();
  eng::Scenes::Load(0);
  // The reload happens in this step: the old Manager goes with its scene, while Other survives on
  // its persistent object.
  harness.Step();
  const auto after = Manager::I();
  EXPECT_FALSE(before.Present());
  EXPECT_TRUE(after.Present());
  EXPECT_NE(after, before);
  EXPECT_EQ(Other::I(), created);
}

TEST_F(SingletonTest, TypesHaveTheirOwnCache) {
  auto object = eng::SceneObject::Create(u"both");
  auto manager = object->AddComponent<Manager>();
  EXPECT_EQ(Manager::I(), manager);
  const auto other = Other::I();
  EXPECT_EQ(other->GetSceneObject()->Name(), u"Other");
  EXPECT_EQ(Manager::I(), manager);
}

TEST_F(SingletonTest, CreationCallbackMayReadItsOwnSingleton) {
  const auto made = SelfReader::I();
  EXPECT_EQ(made->seen, made);
  EXPECT_EQ(eng::FindObjectsOfType<SelfReader>(true).size(), 1u);
}

}  // namespace
