/*
 * Stores shader properties in one map per type, with keywords in a set beside them. Typed getters
 * and setters share two helpers, Find and Put, which look names up without building a string.
 * SetRenderMode is a preset on top of these: it writes the same ints and keywords that callers can
 * set one by one, so whichever call comes last wins.
 */
#include "engine/render/material.hpp"

namespace eng {
namespace {

template <class Map>
auto Find(const Map& map, std::string_view name) -> typename Map::mapped_type {
  // Uses find rather than operator[], so reading an unset name adds no entry and HasProperty stays
  // false for it.
  const auto it = map.find(name);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

template <class Map, class V>
void Put(Map& map, std::string_view name, V value) {
  // A string is built only for a new name.
  const auto it = map.find(name);
  if (it == map.end())
    map.emplace(std::string(name), std::move(value));
  else
    it->second = std::move(value);
}

}  // namespace

Material::Material() : Material(u"Material") {}

Material::Material(String name) : Object(std::move(name)) {
  colors_.emplace("_Color", Color::white);
  // These blend values equal the Opaque row of SetRenderMode.
  ints_.emplace("_SrcBlend", 1);
  ints_.emplace("_DstBlend", 0);
  ints_.emplace("_ZWrite", 1);
  floats_.emplace("_Cutoff", 0.5f);
}

Color Material::GetColor(std::string_view name) const { return Find(colors_, name); }
void Material::SetColor(std::string_view name, Color color) { Put(colors_, name, color); }
float Material::GetFloat(std::string_view name) const { return Find(floats_, name); }
void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
int Material::GetInt(std::string_view name) const { return Find(ints_, name); }
void Material::SetInt(std::string_view name, int value) { Put(ints_, name, value); }
Ref<Texture2D> Material::GetTexture(std::string_view name) const { return Find(textures_, name); }
void Material::SetTexture(std::string_view name, Ref<Texture2D> texture) { Put(textures_, name, std::move(texture)); }

// Tells whether an entry exists, whatever its value: a texture set to null still counts.
bool Material::HasProperty(std::string_view name) const {
  return colors_.contains(name) || floats_.contains(name) || ints_.contains(name) || textures_.contains(name);
}

void Material::EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
void Material::DisableKeyword(std::string_view keyword) {
  if (const auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}
bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

void Material::SetRenderMode(RenderMode mode) {
  struct Row {
    int src, dst, zWrite;
    bool alphaTest, alphaBlend, premultiply;
    int queue;
  };
  // One row per RenderMode, indexed by its number, so the rows must stay in the enum's order.
  static constexpr Row rows[] = {
      {1, 0, 1, false, false, false, -1},
      {1, 0, 1, true, false, false, 2450},
      {5, 10, 0, false, true, false, 3000},
      {1, 10, 0, false, false, true, 3000},
  };
  const Row& row = rows[static_cast<int>(mode)];
  SetInt("_SrcBlend", row.src);
  SetInt("_DstBlend", row.dst);
  SetInt("_ZWrite", row.zWrite);
  // Each keyword is switched on or off, so going from Cutout to Fade also removes "_ALPHATEST_ON".
  const auto keyword = [this](std::string_view name, bool on) { on ? EnableKeyword(name) : DisableKeyword(name); };
  keyword("_ALPHATEST_ON", row.alphaTest);
  keyword("_ALPHABLEND_ON", row.alphaBlend);
  keyword("_ALPHAPREMULTIPLY_ON", row.premultiply);
  // Overwrites a queue set earlier by SetRenderQueue.
  renderQueue_ = row.queue;
}

}  // namespace eng
