#include "engine/core/resources.hpp"

#include <map>

#include "engine/core/asset_scope.hpp"
#include "engine/core/log.hpp"

namespace eng {

namespace {

struct Entry {
  Ref<Object> object;
  std::function<Ref<SceneObject>()> builder;  // until first load
};

std::map<String, Entry, std::less<>>& Entries() {
  static std::map<String, Entry, std::less<>> entries;
  return entries;
}

}  // namespace

void Resources::AddTemplate(std::u16string_view path, std::function<Ref<SceneObject>()> builder) {
  Entries()[String(path)] = Entry{nullptr, std::move(builder)};
}

void Resources::Add(std::u16string_view path, Ref<Object> asset) { Entries()[String(path)] = Entry{std::move(asset), {}}; }

bool Resources::Contains(std::u16string_view path) { return Entries().find(path) != Entries().end(); }

Ref<Object> Resources::LoadObject(std::u16string_view path) {
  const auto it = Entries().find(path);
  if (it == Entries().end()) return nullptr;
  Entry& entry = it->second;
  if (entry.builder) {
    AssetScope scope;
    entry.object = entry.builder();
    entry.builder = nullptr;
  }
  return entry.object;
}

std::vector<Ref<Object>> Resources::LoadAll(std::u16string_view folder) {
  String prefix(folder);
  if (prefix.empty() || prefix.back() != u'/') prefix += u'/';
  std::vector<String> paths;
  for (auto it = Entries().lower_bound(prefix); it != Entries().end() && it->first.starts_with(prefix); ++it)
    paths.push_back(it->first);
  std::vector<Ref<Object>> objects;
  for (const String& path : paths)
    if (auto object = LoadObject(path); !object.IsNull()) objects.push_back(std::move(object));
  return objects;
}

void Resources::ForEach(const std::function<void(const Ref<Object>&)>& visitor) {
  for (const auto& [path, entry] : Entries())
    if (!entry.object.IsNull()) visitor(entry.object);
}

void Resources::Clear() {
  auto entries = std::move(Entries());
  Entries().clear();
  for (auto& [path, entry] : entries)
    if (!entry.object.IsNull()) entry.object.Raw()->DestroyNow();
}

}  // namespace eng
