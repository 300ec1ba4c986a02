#pragma once
// Gc::VarTimeSet: the timed value set on a field that holds a std::shared_ptr<VarTime<V>>.
#include <string_view>
#include <utility>

#include "engine/core/text.hpp"
#include "game/game_controller.hpp"
#include "toolkit/scene/host.hpp"

template <class T, class V>
void Gc::VarTimeSet(eng::Ref<T> obj, std::u16string_view name, V value, float time) {
  VarTimeSet(Velmor::VarTimeFieldOf(std::move(obj), eng::String(name), std::move(value)), time);
}
