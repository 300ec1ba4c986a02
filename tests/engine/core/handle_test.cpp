/*
 * Checks what a handle promises: it is a small value that names an object without keeping it
 * alive, and it tells null from missing, that is, naming nothing from naming something that is
 * gone. Objects last until the end of the frame in which they are destroyed, or until the engine
 * is reset. Tests destroy, step a frame and then look at the handles, the live counts or a flag
 * set by a destructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "core_fixture.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"

namespace {

using coretest::CoreTest;

// Reports its own freeing through a flag it does not own, so a test can tell that the memory went
// and not just that handles stopped finding it. The flag must outlive the texture, since the
// destructor writes to it.
class Texture : public eng::Object {
 public:
  explicit Texture(bool* freed) : freed_(freed) {}
  ~Texture() override { *freed_ = true; }
  int width = 4;

 private:
  bool* freed_;
};

class Marker : public eng::Behaviour {};
class SubMarker : public Marker {};

// The flags the textures set when freed live in the fixture: the teardown's reset frees what a test left,
// after the test's own frame is gone.
class HandleTest : public CoreTest {
 protected:
  bool freed = false;
  bool freedToo = false;
};

TEST_F(HandleTest, NullHandleIsAbsentAndThrowsNullReference) {
  eng::Ref<Texture> none;
  EXPECT_TRUE(none.IsNull());
  EXPECT_FALSE(none.Present());
  EXPECT_FALSE(none);
  EXPECT_TRUE(none == nullptr);
  // The throw comes from the arrow operator, before width is read; the cast only marks the value
  // as unused.
  EXPECT_THROW((void)none->width, eng::NullReference);
}

TEST_F(HandleTest, AHandleIsAnIndexAndAGenerationAndCopiesWithoutCounting) {
  static_assert(sizeof(eng::Ref<Texture>) == 8);
  static_assert(sizeof(eng::Ref<eng::SceneObject>) == 8);
  // A handle that can be copied as plain bytes and dropped without running code cannot keep a
  // reference count.
  static_assert(std::is_trivially_copyable_v<eng::Ref<eng::Transform>>);
  static_assert(std::is_trivially_destructible_v<eng::Ref<eng::Transform>>);
}

TEST_F(HandleTest, ADestroyedAssetIsFreedAtTheEndOfTheFrameAndItsHandlesThrowMissingReference) {
  auto texture = eng::MakeRef<Texture>(&freed);
  eng::Destroy(texture);
  EXPECT_TRUE(texture.Present()) << "destruction waits for the end of the frame";
  eng::Engine::Step(coretest::kFrame);
  EXPECT_TRUE(freed) << "the engine owns its assets: no handle keeps one";
  EXPECT_FALSE(texture.Present());
  // Missing is not null: the handle still names something, so IsNull and the comparison with
  // nullptr stay false, while Present and Raw tell that it is gone.
  EXPECT_FALSE(texture.IsNull());
  EXPECT_FALSE(texture == nullptr);
  EXPECT_EQ(texture.Raw(), nullptr);
  EXPECT_THROW((void)texture->width, eng::MissingReference);
}

TEST_F(HandleTest, CopiesNameTheSameAssetAndOwnNothing) {
  auto a = eng::MakeRef<Texture>(&freed);
  // A handle converts to one of a base type by itself; the way back needs As, which checks the
  // type. The 9 written through a is then read through b, as both name one texture.
  eng::Ref<eng::Object> b = a;
  EXPECT_TRUE(a == b);
  a->width = 9;
  EXPECT_EQ(b.As<Texture>()->width, 9);
  a.Reset();
  b.Reset();
  EXPECT_FALSE(freed) << "letting go of every handle frees nothing";
  eng::Engine::Reset();
  EXPECT_TRUE(freed) << "the engine frees its assets on reset";
}

TEST_F(HandleTest, AHandleKeptAcrossAResetNamesNothingMadeAfterIt) {
  const auto old = eng::MakeRef<Texture>(&freed);
  const auto oldObject = eng::SceneObject::Create(u"old");
  eng::Engine::Reset();
  // Needs its own flag, because freeing the old texture has already set the first one.
  const auto fresh = eng::MakeRef<Texture>(&freedToo);
  const auto freshObject = eng::SceneObject::Create(u"fresh");
  EXPECT_FALSE(old.Present());
  EXPECT_FALSE(oldObject.Present());
  EXPECT_FALSE(old == fresh) << "a slot taken again has a new generation";
  EXPECT_FALSE(oldObject == freshObject);
  EXPECT_THROW((void)old->width, eng::MissingReference);
  EXPECT_THROW((void)oldObject->Name(), eng::MissingReference);
}

TEST_F(HandleTest, DynamicCastsBetweenHandleTypes) {
  auto object = eng::SceneObject::Create(u"o");
  eng::Ref<eng::Component> component = object->AddComponent<SubMarker>();
  EXPECT_FALSE(component.As<Marker>().IsNull());
  EXPECT_FALSE(component.As<SubMarker>().IsNull());
  // A cast to a type the component does not have gives a null handle and does not throw.
  EXPECT_TRUE(component.As<eng::Transform>().IsNull());
}

TEST_F(HandleTest, ComponentsOfADestroyedObjectAreMissingToo) {
  auto object = eng::SceneObject::Create(u"o");
  auto marker = object->AddComponent<Marker>();
  auto transform = object->GetTransform();
  eng::Destroy(object);
  coretest::CoreTest::Frames(1);
  EXPECT_FALSE(marker.Present());
  EXPECT_FALSE(transform.Present());
  EXPECT_THROW(marker->GetSceneObject(), eng::MissingReference);
}

class SelfHolder : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> self;
  eng::Ref<SelfHolder> partner;
};

TEST_F(HandleTest, DestroyedObjectIsFreedWhileHandlesToItRemain) {
  const std::size_t objectsBefore = eng::SceneObject::LiveCount();
  const std::size_t componentsBefore = eng::Component::LiveCount();
  auto object = eng::SceneObject::Create(u"o");
  auto holder = object->AddComponent<SelfHolder>();
  // From here the object names itself through its component, and below the two holders name each
  // other. If handles owned what they name, these cycles would keep both objects alive.
  holder->self = object;
  auto child = eng::SceneObject::Create(u"c");
  child->GetTransform()->SetParent(object->GetTransform());
  holder->partner = child->AddComponent<SelfHolder>();
  holder->partner->partner = holder;  // the two name each other
  EXPECT_EQ(eng::SceneObject::LiveCount(), objectsBefore + 2);
  // Two objects, each with its transform and one SelfHolder, make four components.
  EXPECT_EQ(eng::Component::LiveCount(), componentsBefore + 4);
  eng::Destroy(object);
  Frames(1);
  EXPECT_EQ(eng::SceneObject::LiveCount(), objectsBefore) << "the handles held here own nothing";
  EXPECT_EQ(eng::Component::LiveCount(), componentsBefore);
  EXPECT_FALSE(object.IsNull());
  EXPECT_EQ(object.Raw(), nullptr);
  EXPECT_THROW((void)object->Name(), eng::MissingReference);
  // The holder itself is gone, so the access throws before self is reached.
  EXPECT_THROW((void)holder->self, eng::MissingReference);
  EXPECT_FALSE(child.Present());
}

TEST_F(HandleTest, HandlesToAFreedObjectNeverEqualItsSuccessor) {
  auto first = eng::SceneObject::Create(u"a");
  const eng::Ref<eng::SceneObject> kept = first;
  eng::Destroy(first);
  Frames(1);
  auto second = eng::SceneObject::Create(u"b");
  // Two handles to the same freed object stay equal to each other; the new object differs from
  // both, even where it takes the same slot.
  EXPECT_TRUE(kept == first);
  EXPECT_FALSE(kept == second);
}

TEST_F(HandleTest, TemplatesAreOwnedUntilTheResourcesLetThemGo) {
  const std::size_t before = eng::SceneObject::LiveCount();
  eng::Resources::AddTemplate(u"T/Box", [] {
    auto root = eng::SceneObject::Create(u"box");
    eng::SceneObject::Create(u"lid")->GetTransform()->SetParent(root->GetTransform());
    return root;
  });
  const auto box = eng::Resources::Load<eng::SceneObject>(u"T/Box");
  ASSERT_TRUE(box.Present());
  EXPECT_EQ(box->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(eng::SceneObject::LiveCount(), before + 2);
  eng::Resources::AddTemplate(u"T/Box", [] { return eng::SceneObject::Create(u"plain box"); });
  EXPECT_FALSE(box.Present()) << "a template goes when another takes its path";
  EXPECT_EQ(eng::Resources::Load<eng::SceneObject>(u"T/Box")->Name(), u"plain box");
  // The box and its lid are gone and the plain box is a single object, so the count falls from
  // before + 2 to before + 1.
  EXPECT_EQ(eng::SceneObject::LiveCount(), before + 1);
  eng::Resources::Clear();
  EXPECT_EQ(eng::SceneObject::LiveCount(), before);
}

}  // namespace
