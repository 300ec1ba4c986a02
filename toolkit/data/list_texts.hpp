#pragma once
// ExtList: mapping and parsing into new lists, text lists without empty items, and logging.
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/text.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor::ExtList {

// f(x) for every x, in order.
template <class T, class F>
  requires std::invocable<F&, const T&>
auto Parse(const std::vector<T>& a, F func) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<F&, const T&>>> out;
  out.reserve(a.size());
  for (const T& x : a) out.push_back(std::invoke(func, x));
  return out;
}
// func(s) for every text that is not empty; empty texts leave no entry.
template <class F>
  requires std::invocable<F&, const eng::String&>
auto Parse(const std::vector<eng::String>& a, F func) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<F&, const eng::String&>>> out;
  for (const eng::String& s : a) {
    if (!s.empty()) out.push_back(std::invoke(func, s));
  }
  return out;
}
// Every handle converted to a handle of V; a null handle stays null, an object that is not a V
// raises eng::TypeMismatch.
template <class V, class T>
std::vector<eng::Ref<V>> Parse(const std::vector<eng::Ref<T>>& a) {
  std::vector<eng::Ref<V>> out;
  out.reserve(a.size());
  for (const eng::Ref<T>& x : a) {
    eng::Ref<V> v = x.template As<V>();
    if (!x.IsNull() && v.IsNull()) throw eng::TypeMismatch("ExtList.Parse: an item is not of the target type");
    out.push_back(std::move(v));
  }
  return out;
}

std::vector<eng::String> RmvNull(const std::vector<eng::String>& a);
// The texts that are not empty, with every run of white space removed.
std::vector<eng::String> RmvSpc(const std::vector<eng::String>& a);
eng::String RmvSpcStr(const std::vector<eng::String>& a, std::u16string_view separator = u", ");

// Logs sta, the item texts joined by separator, and end as one info message.
template <class T>
void Print(const std::vector<T>& a, std::u16string_view separator = u", ", std::u16string_view sta = u"",
           std::u16string_view end = u"") {
  eng::Log::Info(ExtTypeCast::S(a, separator, sta, end));
}

}  // namespace Velmor::ExtList
