#pragma once
// Originals to their clones, for one instancing. Components use it to point their handles at the copy.
#include <unordered_map>

#include "engine/core/ref.hpp"

namespace eng {

class CloneMap {
 public:
  void Add(const Object* original, Ref<Object> clone) { map_[original] = std::move(clone); }

  // The clone of ref's object when it was part of the copied tree, otherwise ref itself.
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    const auto it = map_.find(static_cast<const Object*>(ref.Raw()));
    if (it == map_.end()) return ref;
    return it->second.template As<T>();
  }

 private:
  std::unordered_map<const Object*, Ref<Object>> map_;
};

}  // namespace eng
