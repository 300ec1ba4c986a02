/*
 * Checks how a resource path is resolved when providers build objects on demand. AddCounting
 * registers a provider that logs each path it is asked for in asked, so a test can tell a kept
 * template from a rebuilt one and a provider that refused from one that was never consulted. The
 * order shown is registered template first, then the provider added last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"

namespace {

using coretest::CoreTest;
using eng::Ref;
using eng::Resources;
using eng::SceneObject;

class ResourceProviderTest : public CoreTest {
 protected:
  // A provider under prefix that knows the paths ending in "Known", and counts what it is asked.
  void AddCounting(std::u16string_view prefix, std::u16string_view madeName) {
    // The name is copied into the provider, so the caller's view need not outlive this call. The
    // provider also holds this, so it may run only while the fixture lives.
    Resources::AddProvider(prefix, [this, name = eng::String(madeName)](std::u16string_view path) -> Ref<eng::Object> {
      asked.push_back(eng::ToUtf8(path));
      if (!path.ends_with(u"Known")) return nullptr;
      return SceneObject::Create(name);
    });
  }
  std::vector<std::string> asked;
};

TEST_F(ResourceProviderTest, BuildsATemplateOnceAndKeepsIt) {
  AddCounting(u"Pack/", u"Made");
  const auto first = Resources::Load<SceneObject>(u"Pack/Known");
  ASSERT_TRUE(first.Present());
  EXPECT_EQ(first->Name(), u"Made");
  EXPECT_FALSE(first->InScene());
  // The second load gives the same object without asking again, which the single entry in asked
  // confirms.
  EXPECT_TRUE(Resources::Load<SceneObject>(u"Pack/Known").SameAs(first));
  EXPECT_EQ(asked, std::vector<std::string>{"Pack/Known"});
}

TEST_F(ResourceProviderTest, APathItDoesNotKnowOrOutsideItsPrefixGivesNothing) {
  AddCounting(u"Pack/", u"Made");
  EXPECT_TRUE(Resources::LoadObject(u"Pack/Unknown").IsNull());
  EXPECT_TRUE(Resources::LoadObject(u"Other/Known").IsNull());
  // The provider gets the full path, prefix included. Other/Known is missing here because the
  // prefix did not match, although its ending would have.
  EXPECT_EQ(asked, std::vector<std::string>{"Pack/Unknown"});
}

TEST_F(ResourceProviderTest, RegisteredEntriesComeFirstThenTheLatestProvider) {
  // This path also lies under Pack/ and ends in Known, so both providers could answer it; the
  // registered entry still wins.
  Resources::AddTemplate(u"Pack/Registered/Known", [] { return SceneObject::Create(u"Registered"); });
  AddCounting(u"Pack/", u"Early");
  AddCounting(u"Pack/", u"Late");
  EXPECT_EQ(Resources::Load<SceneObject>(u"Pack/Registered/Known")->Name(), u"Registered");
  EXPECT_EQ(Resources::Load<SceneObject>(u"Pack/Known")->Name(), u"Late");
}

TEST_F(ResourceProviderTest, ResetForgetsProviders) {
  AddCounting(u"Pack/", u"Made");
  eng::Engine::Reset();
  EXPECT_TRUE(Resources::LoadObject(u"Pack/Known").IsNull());
  EXPECT_TRUE(asked.empty());
}

}  // namespace
