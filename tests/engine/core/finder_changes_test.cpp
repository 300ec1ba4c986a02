#include <gtest/gtest.h>

#include <vector>

#include "core_fixture.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/finders.hpp"

namespace {

using coretest::CoreTest;

class Part : public eng::Behaviour {};

// A second base after Component, so its part does not start where the component does.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
class Mixed : public eng::Behaviour, public Tagged {};

using FinderChangesTest = CoreTest;

std::vector<eng::SceneObject*> Owners(const std::vector<eng::Ref<Part>>& parts) {
  std::vector<eng::SceneObject*> out;
  for (const auto& part : parts) out.push_back(part->Owner());
  return out;
}

TEST_F(FinderChangesTest, FindersFollowComponentAndObjectChangesBetweenQueries) {
  auto older = eng::SceneObject::Create(u"older");
  auto newer = eng::SceneObject::Create(u"newer");
  auto newerPart = newer->AddComponent<Part>();
  EXPECT_EQ(Owners(eng::FindObjectsOfType<Part>()), std::vector<eng::SceneObject*>{newer.Raw()});

  older->AddComponent<Part>();
  EXPECT_EQ(Owners(eng::FindObjectsOfType<Part>()), (std::vector<eng::SceneObject*>{older.Raw(), newer.Raw()}))
      << "creation order, also for a component added later";
  EXPECT_EQ(eng::FindObjectOfType<Part>()->Owner(), older.Raw());

  eng::Destroy(newerPart);
  Frames(1);
  EXPECT_EQ(Owners(eng::FindObjectsOfType<Part>()), std::vector<eng::SceneObject*>{older.Raw()});

  older->SetActive(false);
  EXPECT_TRUE(eng::FindObjectsOfType<Part>().empty());
  EXPECT_TRUE(eng::FindObjectOfType<Part>().IsNull());
  EXPECT_EQ(eng::FindObjectsOfType<Part>(true).size(), 1u);

  eng::Destroy(older);
  Frames(1);
  EXPECT_TRUE(eng::FindObjectsOfType<Part>(true).empty());
  auto latest = eng::SceneObject::Create(u"latest");
  latest->AddComponent<Part>();
  EXPECT_EQ(eng::FindObjectOfType<Part>()->Owner(), latest.Raw());
}

TEST_F(FinderChangesTest, LookupsFindABaseThatSitsAtAnOffset) {
  for (int i = 0; i < 3; ++i) {
    auto object = eng::SceneObject::Create();
    auto mixed = object->AddComponent<Mixed>();
    const auto tagged = object->GetComponent<Tagged>();
    ASSERT_FALSE(tagged.IsNull());
    EXPECT_EQ(tagged.Raw(), static_cast<Tagged*>(mixed.Raw())) << "object " << i;
    EXPECT_EQ(tagged.Raw()->tag, 7);
    EXPECT_TRUE(object->GetComponent<Part>().IsNull()) << "object " << i;
    EXPECT_EQ(eng::FindObjectsOfType<Mixed>().size(), static_cast<std::size_t>(i + 1));
  }
}

}  // namespace
