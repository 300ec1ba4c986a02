#include <gtest/gtest.h>

#include <memory>

#include "core_fixture.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/errors.hpp"

namespace {

using coretest::CoreTest;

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

using HandleTest = CoreTest;

TEST_F(HandleTest, NullHandleIsAbsentAndThrowsNullReference) {
  eng::Ref<Texture> none;
  EXPECT_TRUE(none.IsNull());
  EXPECT_FALSE(none.Present());
  EXPECT_FALSE(none);
  EXPECT_TRUE(none == nullptr);
  EXPECT_THROW((void)none->width, eng::NullReference);
}

TEST_F(HandleTest, DestroyedObjectIsNotPresentButNotNullAndThrowsMissingReference) {
  bool freed = false;
  auto texture = eng::MakeRef<Texture>(&freed);
  eng::Destroy(texture);
  EXPECT_TRUE(texture.Present()) << "destruction waits for the end of the frame";
  eng::Engine::Step(coretest::kFrame);
  EXPECT_FALSE(texture.Present());
  EXPECT_FALSE(texture.IsNull());
  EXPECT_FALSE(texture == nullptr);
  EXPECT_THROW((void)texture->width, eng::MissingReference);
  EXPECT_FALSE(freed) << "a handle still holds the memory";
  texture.Reset();
  EXPECT_TRUE(freed);
}

TEST_F(HandleTest, CopiesShareTheObjectAndCompareEqual) {
  bool freed = false;
  auto a = eng::MakeRef<Texture>(&freed);
  eng::Ref<eng::Object> b = a;
  EXPECT_TRUE(a == b);
  a->width = 9;
  EXPECT_EQ(b.As<Texture>()->width, 9);
  a.Reset();
  EXPECT_FALSE(freed);
  b.Reset();
  EXPECT_TRUE(freed);
}

TEST_F(HandleTest, DynamicCastsBetweenHandleTypes) {
  auto object = eng::SceneObject::Create(u"o");
  eng::Ref<eng::Component> component = object->AddComponent<SubMarker>();
  EXPECT_FALSE(component.As<Marker>().IsNull());
  EXPECT_FALSE(component.As<SubMarker>().IsNull());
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
};

TEST_F(HandleTest, DestroyedObjectIsFreedEvenWhenItsPartsHoldHandlesToIt) {
  auto object = eng::SceneObject::Create(u"o");
  object->AddComponent<SelfHolder>()->self = object;
  auto child = eng::SceneObject::Create(u"c");
  child->GetTransform()->SetParent(object->GetTransform());
  const std::weak_ptr<eng::SceneObject> objectMemory = object.Shared();
  const std::weak_ptr<eng::SceneObject> childMemory = child.Shared();
  eng::Destroy(object);
  Frames(1);
  object.Reset();
  child.Reset();
  EXPECT_TRUE(objectMemory.expired());
  EXPECT_TRUE(childMemory.expired());
}

}  // namespace
