#pragma once
// Gc::VarTimeSet: the timed value set on a field that holds a std::shared_ptr<VarTime<V>>.
#include <memory>
#include <string>

#include "engine/core/time.hpp"
#include "engine/errors/error_kinds.hpp"
#include "game/game_controller.hpp"
#include "toolkit/data/var_time.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/waits.hpp"

namespace gc_detail {

template <class T, class V>
eng::Sequence VarTimeSetCor(eng::Ref<T> obj, eng::String name, V value, float time) {
  using Held = std::shared_ptr<Velmor::VarTime<V>>;
  const eng::FieldInfo* field = Velmor::A::Field(obj, name);
  if (field == nullptr) throw eng::KeyNotFound("VarTimeSet: no field named " + eng::ToUtf8(name));
  const Held current = field->Get<Held>(*obj);
  if (!current) throw eng::NullReference("VarTimeSet: the field " + eng::ToUtf8(name) + " holds no VarTime");
  field->Set<Held>(*obj, std::make_shared<Velmor::VarTime<V>>(current->val, eng::Time::Now()));
  co_await Velmor::Wf::S(time + 0.001f);
  const Held later = field->Get<Held>(*obj);
  if (later && eng::Time::Now() >= later->t + time) {
    field->Set<Held>(*obj, std::make_shared<Velmor::VarTime<V>>(value, eng::Time::Now()));
  }
}

}  // namespace gc_detail

template <class T, class V>
void Gc::VarTimeSet(eng::Ref<T> obj, std::u16string_view name, V value, float time) {
  StaCor(gc_detail::VarTimeSetCor<T, V>(std::move(obj), eng::String(name), std::move(value), time));
}
