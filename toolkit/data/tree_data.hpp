#pragma once
// TreeData<T>: a tree node with its own value, leaf values and child nodes. Records are shared:
// hold them through std::shared_ptr; a null child is a missing node.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"

namespace Velmor {

template <class T>
class TreeData {
 public:
  using Node = std::shared_ptr<TreeData<T>>;
  using Visitor = std::function<void(const eng::Ref<eng::SceneObject>&, TreeData<T>&, const std::vector<int>&)>;

  T parent;
  std::vector<T> childs;
  std::vector<Node> datas;

  explicit TreeData(T parent_) : parent(std::move(parent_)) {}
  TreeData(T parent_, std::vector<T> childs_) : parent(std::move(parent_)), childs(std::move(childs_)) {}
  TreeData(T parent_, std::vector<Node> datas_) : parent(std::move(parent_)), datas(std::move(datas_)) {}
  TreeData(const TreeData&) = delete;
  TreeData& operator=(const TreeData&) = delete;

  // Depth first, parents before children: f(go, node, child-index path from this node). A missing
  // child is skipped with its subtree but keeps its number; a node already on the way down (a
  // cycle) is skipped likewise.
  void Do(const eng::Ref<eng::SceneObject>& go, const Visitor& f) {
    struct Frame {
      TreeData* node;
      Node hold;
      std::size_t next;
    };
    std::vector<Frame> stack;
    std::vector<int> path;
    f(go, *this, path);
    stack.push_back({this, nullptr, 0});
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next >= top.node->datas.size()) {
        stack.pop_back();
        if (!stack.empty()) path.pop_back();
        continue;
      }
      const std::size_t i = top.next++;
      Node child = top.node->datas[i];
      if (!child || OnPath(stack, child.get())) continue;
      path.push_back(static_cast<int>(i));
      f(go, *child, path);
      TreeData* raw = child.get();
      stack.push_back({raw, std::move(child), 0});
    }
  }

 private:
  template <class Frames>
  static bool OnPath(const Frames& stack, const TreeData* node) {
    for (const auto& frame : stack) {
      if (frame.node == node) return true;
    }
    return false;
  }
};

}  // namespace Velmor
