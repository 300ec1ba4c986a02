#pragma once
// VarTime<T>: a value stamped with the engine time (scaled seconds) at which it was set. Records
// are shared: hold them through std::shared_ptr.
#include <string_view>
#include <utility>

#include "engine/core/ref.hpp"
#include "engine/core/time.hpp"

namespace Velmor {

template <class T>
class VarTime {
 public:
  T val;
  float t;

  VarTime(T val_, float t_) : val(std::move(val_)), t(t_) {}
  VarTime(const VarTime&) = delete;
  VarTime& operator=(const VarTime&) = delete;

  void Set(T v) { Set(std::move(v), eng::Time::Now()); }
  void Set(T v, float time) {
    val = std::move(v);
    t = time;
  }
  // Starts the game controller's delayed set of obj's field n, which holds a std::shared_ptr<VarTime<T>>, to v
  // after time seconds; this record is not touched. Defined with the host that reaches the game
  // (toolkit/scene/host.hpp), which its callers include.
  template <class V>
  void Set(const eng::Ref<V>& obj, std::u16string_view n, T v, float time) const;
};

}  // namespace Velmor
