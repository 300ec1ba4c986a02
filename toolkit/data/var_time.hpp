#pragma once
// VarTime<T>: a value stamped with the engine time (scaled seconds) at which it was set. Records
// are shared: hold them through std::shared_ptr.
#include <utility>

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
};

}  // namespace Velmor
