#pragma once
// Singleton<T>: one instance per manager type, reached through I(): the cached one while present, else the
// first active one in the loaded scenes, else a new object named after the type that survives scene loads.
// Each type has its own re-entrant lock; duplicates are not removed.
#include <concepts>
#include <mutex>

#include "engine/core/finders.hpp"
#include "engine/core/text.hpp"
#include "engine/core/type_name.hpp"
#include "toolkit/scene/mb.hpp"

template <class T>
class Singleton : public Mb {
 public:
  static eng::Ref<T> I() {
    static_assert(std::derived_from<T, Mb>, "a singleton's type derives from Mb");
    std::lock_guard<std::recursive_mutex> guard(lockObj);
    if (!_.Present()) {
      _ = eng::FindObjectOfType<T>();
      if (_.IsNull()) {
        auto object = eng::SceneObject::Create(eng::FromUtf8(eng::TypeName<T>()));
        _ = object->template AddComponent<T>();
        object->DontDestroyOnLoad();
      }
    }
    return _;
  }

 private:
  inline static std::recursive_mutex lockObj;
  inline static eng::Ref<T> _;
};
