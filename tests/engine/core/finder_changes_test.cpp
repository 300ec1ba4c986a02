/*
 * Checks that searches by type stay right while components and objects come and go between
 * queries. Results follow the creation order of the owning objects, then the order of adding on
 * one object; inactive objects are left out unless asked for, and derived types and second bases
 * count as matches. Tests change the scene, step a frame where a destruction has to take effect,
 * and compare raw pointers.
 */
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

// Reduces the found parts to their objects in the order found, so one comparison checks both which
// were found and their order. The parts must be present, as each is dereferenced.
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

  // Only the component goes; its object stays in the scene without a Part.
  eng::Destroy(newerPart);
  Frames(1);
  EXPECT_EQ(Owners(eng::FindObjectsOfType<Part>()), std::vector<eng::SceneObject*>{older.Raw()});

  older->SetActive(false);
  EXPECT_TRUE(eng::FindObjectsOfType<Part>().empty());
  EXPECT_TRUE(eng::FindObjectOfType<Part>().IsNull());
  // With true the search takes in the deactivated object as well, whose Part still exists.
  EXPECT_EQ(eng::FindObjectsOfType<Part>(true).size(), 1u);

  eng::Destroy(older);
  Frames(1);
  EXPECT_TRUE(eng::FindObjectsOfType<Part>(true).empty());
  auto latest = eng::SceneObject::Create(u"latest");
  latest->AddComponent<Part>();
  EXPECT_EQ(eng::FindObjectOfType<Part>()->Owner(), latest.Raw());
}

TEST_F(FinderChangesTest, LookupsFindABaseThatSitsAtAnOffset) {
  // The first round asks about these types on a fresh engine; the later ones ask again on a new
  // object, while the count of Mixed grows from 1 to 3.
  for (int i = 0; i < 3; ++i) {
    auto object = eng::SceneObject::Create();
    auto mixed = object->AddComponent<Mixed>();
    const auto tagged = object->GetComponent<Tagged>();
    ASSERT_FALSE(tagged.IsNull());
    // The static_cast moves the pointer by the offset of the second base. A lookup that handed
    // back the component's own address would fail here, and would read tag from the wrong place.
    EXPECT_EQ(tagged.Raw(), static_cast<Tagged*>(mixed.Raw())) << "object " << i;
    EXPECT_EQ(tagged.Raw()->tag, 7);
    EXPECT_TRUE(object->GetComponent<Part>().IsNull()) << "object " << i;
    EXPECT_EQ(eng::FindObjectsOfType<Mixed>().size(), static_cast<std::size_t>(i + 1));
  }
}

class PartA : public Part {};
class PartB : public Part {};

std::vector<eng::Component*> InOrder() {
  std::vector<eng::Component*> out;
  eng::ForEachInCreationOrder<Part>([&](Part& part) { out.push_back(&part); });
  return out;
}

// The lists keep creation order themselves, through additions to older objects, destructions and compaction,
// merged over the types that are a Part.
TEST_F(FinderChangesTest, ComponentListsKeepCreationOrderWithoutSorting) {
  auto first = eng::SceneObject::Create(u"first");
  auto second = eng::SceneObject::Create(u"second");
  auto third = eng::SceneObject::Create(u"third");
  auto b3 = third->AddComponent<PartB>();
  auto a1 = first->AddComponent<PartA>();
  auto b2 = second->AddComponent<PartB>();  // before b3 in its list
  auto a3 = third->AddComponent<PartA>();
  auto b1 = first->AddComponent<PartB>();  // at the front of its list
  // The object's age decides first: b2 precedes b3 though it was added later. On one object the
  // order of adding decides, so b3 precedes a3 although they are of different types.
  const std::vector<eng::Component*> all{a1.Raw(), b1.Raw(), b2.Raw(), b3.Raw(), a3.Raw()};
  EXPECT_EQ(InOrder(), all);
  EXPECT_EQ(eng::FindObjectOfType<Part>(), eng::Ref<Part>(a1));

  eng::Destroy(b2);
  eng::Destroy(a1);
  EXPECT_EQ(InOrder(), all) << "nothing is destroyed before the end of the frame";
  Frames(1);
  // Written anew rather than cut from the earlier list, which still holds the raw pointers of the
  // two freed parts.
  EXPECT_EQ(InOrder(), (std::vector<eng::Component*>{b1.Raw(), b3.Raw(), a3.Raw()}));
  auto b2again = second->AddComponent<PartB>();
  // The new part belongs to second, which is older than third, so it goes between b1 and b3 and
  // not at the end.
  EXPECT_EQ(InOrder(), (std::vector<eng::Component*>{b1.Raw(), b2again.Raw(), b3.Raw(), a3.Raw()}));
  second->SetActive(false);
  EXPECT_EQ(InOrder(), (std::vector<eng::Component*>{b1.Raw(), b3.Raw(), a3.Raw()}));
  // Counts b1, b2again, b3 and a3: the part on the inactive object is back in.
  EXPECT_EQ(eng::ComponentsInCreationOrder<Part>(true).size(), 4u);
}

}  // namespace
