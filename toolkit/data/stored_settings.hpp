#pragma once
// ExtData: the stored settings under the Data keys, in the engine's key-value store. The type of a key's
// registered default (the game registers its own before main) decides the stored form: flags as the integer 1
// or 0, integers, floats and texts as themselves, colours, quaternions and vectors as their texts; a list is one
// text of its items joined by ";". A value or result of another type than the default's raises
// eng::TypeMismatch. Keys without a registered default store nothing and read as no value.
#include <any>
#include <concepts>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/data/data_key.hpp"
#include "toolkit/data/list_texts.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor::ExtData {

namespace detail {

// The types a default may have for its key to be stored.
template <class T>
concept StoredKind = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
                     std::same_as<T, eng::String> || std::same_as<T, eng::Color> ||
                     std::same_as<T, eng::Quaternion> || std::same_as<T, eng::Vector2> ||
                     std::same_as<T, eng::Vector2Int> || std::same_as<T, eng::Vector3> ||
                     std::same_as<T, eng::Vector3Int> || std::same_as<T, eng::Vector4>;

// The reader of a stored text or list item of kind T.
template <StoredKind T>
T FromText(const eng::String& s) {
  if constexpr (std::same_as<T, bool>) return ExtStr::B(s);
  else if constexpr (std::same_as<T, int>) return ExtStr::I(s);
  else if constexpr (std::same_as<T, float>) return ExtStr::F(s);
  else if constexpr (std::same_as<T, eng::String>) return s;
  else if constexpr (std::same_as<T, eng::Color>) return ExtStr::C(s);
  else if constexpr (std::same_as<T, eng::Quaternion>) return ExtStr::Q(s);
  else if constexpr (std::same_as<T, eng::Vector2>) return ExtStr::V2(s);
  else if constexpr (std::same_as<T, eng::Vector2Int>) return ExtStr::V2I(s);
  else if constexpr (std::same_as<T, eng::Vector3>) return ExtStr::V3(s);
  else if constexpr (std::same_as<T, eng::Vector3Int>) return ExtStr::V3I(s);
  else return ExtStr::V4(s);
}

// The value read under a in its default's form; empty when a has no registered default of a stored kind.
std::any Read(Data a);

template <class T>
T As(std::any value) {
  if (value.type() != typeid(T)) throw eng::TypeMismatch("ExtData: the value is not of the type asked for");
  return std::any_cast<T>(std::move(value));
}

}  // namespace detail

// Replaces the registry of stored keys and their defaults. The library that owns the keys (the game) registers
// them from a static initialiser, so the registry is filled before its first use; empty without it.
void Register(std::map<Data, std::any> datas);

// Stores val under a's name in the form of a's default; nothing for a key without a registered default.
void Set(Data a, const std::any& val);
// A text literal is a text.
inline void Set(Data a, const char16_t* val) { Set(a, std::any(eng::String(val))); }

// The value of a read in its default's form, the default while nothing is stored. T is the default's type or
// std::any (empty for no value); a key without a registered default reads as the empty text, and raises
// eng::KeyNotFound for other result types.
template <class T>
T Get(Data a) {
  std::any value = detail::Read(a);
  if constexpr (std::same_as<T, std::any>) {
    return value;
  } else {
    if (!value.has_value()) {
      if constexpr (std::same_as<T, eng::String>) return {};
      else throw eng::KeyNotFound("ExtData: the key " + eng::ToUtf8(ExtTypeCast::tS(a)) + " has no stored form");
    }
    return detail::As<T>(std::move(value));
  }
}

// Items joined by ";": each item's own text, or f(item).
template <class T>
void SetList(Data a, const std::vector<T>& val) {
  Set(a, std::any(ExtTypeCast::S(val, u";", u"", u"")));
}
template <class T, class F>
  requires std::invocable<F&, const T&>
void SetList(Data a, const std::vector<T>& val, F f) {
  Set(a, std::any(eng::String(ExtTypeCast::S(val, f, u";", u"", u""))));
}

// The text of a split at every ";"; empty items are skipped, every other item goes to f.
template <class F>
  requires std::invocable<F&, const eng::String&>
auto GetList(Data a, F f) {
  return ExtList::Parse(ExtStr::RgxSplit(Get<eng::String>(a), u";"), f);
}
template <class F>
  requires std::invocable<F&, const eng::String&>
std::vector<std::any> GetListObj(Data key, F f) {
  return GetList(key, [&f](const eng::String& s) { return std::any(f(s)); });
}
// Items read by the reader of T; for a T without a stored form each item is its text, taken as T.
template <class T>
std::vector<T> GetList(Data a) {
  const auto items = GetListObj(a, [](const eng::String& s) {
    if constexpr (detail::StoredKind<T>) return detail::FromText<T>(s);
    else return s;
  });
  std::vector<T> list;
  list.reserve(items.size());
  for (const auto& item : items) list.push_back(detail::As<T>(item));
  return list;
}

// Typed reads and list reads with the reader of that type.
#define VELMOR_EXTDATA_TYPED(Name, T)                                      \
  inline T Name(Data a) { return Get<T>(a); }                              \
  inline std::vector<T> List##Name(Data a) { return GetList(a, detail::FromText<T>); }
VELMOR_EXTDATA_TYPED(B, bool)
VELMOR_EXTDATA_TYPED(I, int)
VELMOR_EXTDATA_TYPED(F, float)
VELMOR_EXTDATA_TYPED(S, eng::String)
VELMOR_EXTDATA_TYPED(C, eng::Color)
VELMOR_EXTDATA_TYPED(Q, eng::Quaternion)
VELMOR_EXTDATA_TYPED(V2, eng::Vector2)
VELMOR_EXTDATA_TYPED(V2I, eng::Vector2Int)
VELMOR_EXTDATA_TYPED(V3, eng::Vector3)
VELMOR_EXTDATA_TYPED(V3I, eng::Vector3Int)
VELMOR_EXTDATA_TYPED(V4, eng::Vector4)
#undef VELMOR_EXTDATA_TYPED

}  // namespace Velmor::ExtData
