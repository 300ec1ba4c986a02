/*
 * Checks scene loading, what survives it, and what the finders see afterwards. The fixture
 * registers scene 0 as a build function that makes a Room with a Door child and a Manager. LoadNow
 * builds it at once outside a frame, while Load leaves the change to the end of the running frame.
 * Manager counts its creations in a static and its destructions through a pointer, so a test can
 * follow old and new instances separately.
 */
#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"

namespace {

using coretest::CoreTest;

class Manager : public eng::Behaviour {
 public:
  void OnCreate() override { ++created; }
  void OnDestroyed() override { ++*destroyed; }
  static inline int created = 0;
  // Points at the shared sink until a test redirects it, so OnDestroyed can write without a null
  // check. A target set by a test must outlive the component.
  int* destroyed = &sink;
  static inline int sink = 0;
};

class SceneLoadTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The count is static and would otherwise carry over from the test before.
    Manager::created = 0;
    eng::Scenes::Register(0, u"Main", [] {
      auto room = eng::SceneObject::Create(u"Room");
      auto door = eng::SceneObject::Create(u"Door");
      door->GetTransform()->SetParent(room->GetTransform());
      room->AddComponent<Manager>();
    });
  }
};

TEST_F(SceneLoadTest, ReloadKeepsPersistentObjectsWithChildrenAndDropsTheRest) {
  eng::Scenes::LoadNow(0);
  EXPECT_EQ(Manager::created, 1) << "creation callbacks run after the build";
  auto keeper = eng::SceneObject::Create(u"Keeper");
  auto keeperChild = eng::SceneObject::Create(u"KeeperChild");
  keeperChild->GetTransform()->SetParent(keeper->GetTransform());
  // Only the parent is marked; the child is expected to survive with it.
  keeper->DontDestroyOnLoad();
  int destroyed = 0;
  auto oldManager = eng::FindObjectOfType<Manager>();
  oldManager->destroyed = &destroyed;
  auto oldRoom = oldManager->GetSceneObject();

  Frames(10);
  eng::Scenes::Load(0);
  EXPECT_TRUE(oldRoom.Present()) << "the load waits for the end of the frame";
  Frames(1);

  EXPECT_FALSE(oldRoom.Present());
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(keeper.Present());
  EXPECT_TRUE(keeperChild.Present());
  EXPECT_EQ(Manager::created, 2);
  const auto rooms = eng::FindObjectsOfType<Manager>();
  ASSERT_EQ(rooms.size(), 1u);
  // One Manager is left and it is not the old one, so the scene was built anew rather than kept.
  EXPECT_FALSE(rooms[0] == oldManager);
  EXPECT_FALSE(rooms[0]->GetTransform()->Find(u"Door").IsNull());
  EXPECT_EQ(eng::Scenes::ActiveIndex(), 0);
  EXPECT_FLOAT_EQ(eng::Time::SinceSceneLoad(), 0.0f);
}

TEST_F(SceneLoadTest, UnregisteredIndexAndLoadNowInsideAFrameAreRefused) {
  EXPECT_THROW(eng::Scenes::Load(3), eng::ArgumentOutOfRange);
  class Loader : public eng::Behaviour {
   public:
    void OnFrame() override {
      // The refusal is caught inside the callback and kept in a flag, which the test reads once
      // the frame is over.
      try {
        eng::Scenes::LoadNow(0);
      } catch (const eng::InvalidOperation&) {
        refused = true;
      }
    }
    bool refused = false;
  };
  auto loader = eng::SceneObject::Create(u"l")->AddComponent<Loader>();
  Frames(1);
  EXPECT_TRUE(loader->refused);
}

TEST_F(SceneLoadTest, FindersSeeActiveObjectsOrAllWhenAsked) {
  eng::Scenes::LoadNow(0);
  auto hidden = eng::SceneObject::Create(u"Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Manager>();
  EXPECT_EQ(eng::FindObjectsOfType<Manager>().size(), 1u);
  EXPECT_EQ(eng::FindObjectsOfType<Manager>(true).size(), 2u);
  EXPECT_EQ(eng::FindObjectOfType<eng::SceneObject>()->Name(), u"Room");
  // Room and Door are active, which makes two; asking for inactive objects adds Hidden, which
  // makes three.
  EXPECT_EQ(eng::FindObjectsOfType<eng::SceneObject>().size(), 2u);
  EXPECT_EQ(eng::FindObjectsOfType<eng::SceneObject>(true).size(), 3u);
}

}  // namespace
