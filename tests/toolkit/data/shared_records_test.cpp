/*
 * Walks small trees and records the visits as (value, path) pairs in order, so one comparison
 * covers values, order and child indexes together. The other tests check what a record holds after
 * it is built or set: an array reached through a shared pointer, and a value with its time stamp.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "toolkit/data/level_tile.hpp"
#include "toolkit/data/tree_data.hpp"
#include "toolkit/data/var_time.hpp"

namespace {

using namespace Velmor;
using Tree = TreeData<int>;

std::vector<std::pair<int, std::vector<int>>> Visit(Tree& root) {
  std::vector<std::pair<int, std::vector<int>>> seen;
  root.Do(eng::SceneObject::Create(u"go"), [&](const eng::Ref<eng::SceneObject>& go, Tree& node, const std::vector<int>& path) {
    EXPECT_EQ(go->Name(), u"go");
    seen.emplace_back(node.parent, path);
  });
  return seen;
}

TEST(TreeDataTest, VisitsDepthFirstWithPaths) {
  auto grandchild = std::make_shared<Tree>(3);
  auto root = std::make_shared<Tree>(0, std::vector<Tree::Node>{std::make_shared<Tree>(1),
                                                                  std::make_shared<Tree>(2, std::vector<Tree::Node>{grandchild})});
  using Seen = std::vector<std::pair<int, std::vector<int>>>;
  EXPECT_EQ(Visit(*root), (Seen{{0, {}}, {1, {0}}, {2, {1}}, {3, {1, 0}}}));

  // A null child is passed over but keeps its index, so node 5 has path {1}, not {0}.
  auto gap = std::make_shared<Tree>(0, std::vector<Tree::Node>{nullptr, std::make_shared<Tree>(5)});
  EXPECT_EQ(Visit(*gap), (Seen{{0, {}}, {5, {1}}}));

  // A cycle back to the root is skipped instead of recursing forever.
  auto child = std::make_shared<Tree>(1);
  auto cyclic = std::make_shared<Tree>(0, std::vector<Tree::Node>{child});
  child->datas.push_back(cyclic);
  child->datas.push_back(std::make_shared<Tree>(2));
  // The root at index 0 under the child is not visited again, and node 2 after it still gets {0,
  // 1}.
  EXPECT_EQ(Visit(*cyclic), (Seen{{0, {}}, {1, {0}}, {2, {0, 1}}}));
  // Root and child own each other through shared pointers; without this neither would be freed.
  child->datas.clear();
}

TEST(SharedRecordsTest, LevelTileKeepsTheGivenArray) {
  auto flags = std::make_shared<std::vector<bool>>(5, false);
  LevelTile tile({1, 2}, flags);
  (*flags)[0] = true;
  EXPECT_TRUE((*tile.actives)[0]);
  LevelTile fresh({0, 0}, true, false, true, false, false);
  EXPECT_EQ(*fresh.actives, (std::vector<bool>{true, false, true, false, false}));
}

TEST(SharedRecordsTest, VarTimeStampsTheEngineTime) {
  VarTime<int> a(1, -1.0f);
  a.Set(2);
  // Setting without a time replaces the -1 from construction; two such calls in a row give the
  // same stamp.
  const float first = a.t;
  a.Set(3);
  EXPECT_EQ(a.t, first);
  EXPECT_EQ(a.val, 3);
  a.Set(4, 9.5f);
  EXPECT_EQ(a.t, 9.5f);
}

}  // namespace
