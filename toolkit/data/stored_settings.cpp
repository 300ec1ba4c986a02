/*
 * Keeps typed settings in the engine's global key-value store, steered by a registry of default
 * values. Set and Read both look up the default first, and its runtime type picks the compile-time
 * kind through WithKind, which in turn selects the matching Write or ReadAs. The two sides must
 * therefore agree on the stored form of each kind.
 */
#include "toolkit/data/stored_settings.hpp"

#include <tuple>
#include <utility>

#include "engine/store/store.hpp"
#include "toolkit/data/type_casts.hpp"

namespace Velmor::ExtData {

namespace {

using StoredKinds = std::tuple<bool, int, float, eng::String, eng::Color, eng::Quaternion, eng::Vector2,
                               eng::Vector2Int, eng::Vector3, eng::Vector3Int, eng::Vector4>;

// Calls f.template operator()<V>() for the stored kind V that type names; false when it names none.
template <class F>
bool WithKind(const std::type_info& type, F&& f) {
  // The null tuple pointer serves only to deduce the kinds. The fold stops at the first match: for
  // a float default, bool and int give false, float runs f, and later kinds are not tried.
  return []<class... V>(const std::type_info& t, F& g, std::tuple<V...>*) {
    return ((t == typeid(V) ? (g.template operator()<V>(), true) : false) || ...);
  }(type, f, static_cast<StoredKinds*>(nullptr));
}

void Write(std::u16string_view key, bool v) { eng::Store::Global().SetInt(key, ExtTypeCast::I(v)); }
void Write(std::u16string_view key, int v) { eng::Store::Global().SetInt(key, v); }
void Write(std::u16string_view key, float v) { eng::Store::Global().SetFloat(key, v); }
void Write(std::u16string_view key, const eng::String& v) { eng::Store::Global().SetString(key, v); }
// Takes the kinds without an overload above; for those with one, the exact non-template overload
// wins.
template <class V>
void Write(std::u16string_view key, const V& v) {
  eng::Store::Global().SetString(key, ExtTypeCast::tS(v));
}

// Mirrors Write. For the text kinds the default is turned into text too, so a missing entry passes
// through the same parser as a stored one.
template <class V>
V ReadAs(std::u16string_view key, const V& def) {
  const eng::Store& store = eng::Store::Global();
  if constexpr (std::same_as<V, bool>) return ExtTypeCast::B(store.GetInt(key, ExtTypeCast::I(def)));
  else if constexpr (std::same_as<V, int>) return store.GetInt(key, def);
  else if constexpr (std::same_as<V, float>) return store.GetFloat(key, def);
  else if constexpr (std::same_as<V, eng::String>) return store.GetString(key, def);
  else return detail::FromText<V>(store.GetString(key, ExtTypeCast::tS(def)));
}

// A function-local static is built on first use, so Register works from another file's static
// initialiser whatever the initialisation order.
std::map<Data, std::any>& Registry() {
  static std::map<Data, std::any> datas;
  return datas;
}

// The pointer leads into the registry and does not outlast a later Register, which replaces the
// map.
const std::any* Default(Data a) {
  const auto& datas = Registry();
  const auto it = datas.find(a);
  return it == datas.end() ? nullptr : &it->second;
}

}  // namespace

void Register(std::map<Data, std::any> datas) { Registry() = std::move(datas); }

void Set(Data a, const std::any& val) {
  const std::any* def = Default(a);
  if (!def) return;
  // The stored key is the name of a, so renaming an enumerator cuts it off from values already
  // saved.
  const eng::String key = ExtTypeCast::tS(a);
  WithKind(def->type(), [&]<class V>() {
    // Types must be equal, with no conversion: an int for a float default throws, before anything
    // is written.
    if (val.type() != typeid(V))
      throw eng::TypeMismatch("ExtData.Set: the value for " + eng::ToUtf8(key) + " is not of its default's type");
    Write(key, std::any_cast<const V&>(val));
  });
}

namespace detail {

std::any Read(Data a) {
  const std::any* def = Default(a);
  if (!def) return {};
  const eng::String key = ExtTypeCast::tS(a);
  std::any value;
  // The result holds exactly V, which the type check in As depends on. A default of an unlisted
  // kind leaves value empty.
  WithKind(def->type(), [&]<class V>() { value = ReadAs<V>(key, std::any_cast<const V&>(*def)); });
  return value;
}

}  // namespace detail

}  // namespace Velmor::ExtData
