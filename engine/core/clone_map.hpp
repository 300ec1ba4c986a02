#pragma once
// Originals to their clones, for one instancing. Components use it to point their handles at the copy.
#include <unordered_map>

#include "engine/core/ref.hpp"

namespace eng {

class CloneMap {
 public:
  // The clone belongs to the copied tree, which the world owns while the map is in use.
  void Add(const Object* original, Object& clone) { map_.insert_or_assign(original, &clone); }

  // The clone of ref's object when it was part of the copied tree, otherwise ref itself.
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    const auto it = map_.find(static_cast<const Object*>(ref.Raw()));
    if (it == map_.end()) return ref;
    return Ref<Object>::FromThis(it->second).template As<T>();
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace eng
