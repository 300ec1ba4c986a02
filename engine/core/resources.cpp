#include "engine/core/resources.hpp"

#include <utility>

#include "engine/core/asset_scope.hpp"
#include "engine/core/core_state.hpp"
#include "engine/core/log.hpp"

namespace eng {

namespace {

using detail::CoreState;
using detail::ModuleState;
using Entry = detail::ResourceEntry;

// Puts entry under path. A template it replaces goes with it: the world keeps templates for the resources.
void Put(std::u16string_view path, Entry entry) {
  Entry& slot = ModuleState<CoreState>().resources[String(path)];
  const auto replaced = std::exchange(slot, std::move(entry)).object.As<SceneObject>();
  if (replaced.Present() && !replaced->InScene() && !replaced.SameAs(slot.object)) replaced.Raw()->DestroyNow();
}

// The object of the latest provider under whose prefix path lies that knows it; null when none does.
Ref<Object> Provide(std::u16string_view path) {
  const auto providers = ModuleState<CoreState>().resourceProviders;  // a provider may add others
  for (auto it = providers.rbegin(); it != providers.rend(); ++it) {
    if (!path.starts_with(it->prefix)) continue;
    Ref<Object> object;
    {
      AssetScope scope;
      object = it->build(path);
    }
    if (object.IsNull()) continue;
    Put(path, Entry{object, {}});
    return object;
  }
  return nullptr;
}

}  // namespace

void Resources::AddTemplate(std::u16string_view path, std::function<Ref<SceneObject>()> builder) {
  Put(path, Entry{nullptr, std::move(builder)});
}

void Resources::Add(std::u16string_view path, Ref<Object> asset) { Put(path, Entry{std::move(asset), {}}); }

bool Resources::Contains(std::u16string_view path) { return ModuleState<CoreState>().resources.contains(path); }

void Resources::AddProvider(std::u16string_view prefix, std::function<Ref<Object>(std::u16string_view)> provider) {
  ModuleState<CoreState>().resourceProviders.push_back({String(prefix), std::move(provider)});
}

Ref<Object> Resources::LoadObject(std::u16string_view path) {
  auto& entries = ModuleState<CoreState>().resources;
  const auto it = entries.find(path);
  if (it == entries.end()) return Provide(path);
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
  const auto& entries = ModuleState<CoreState>().resources;
  for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it)
    paths.push_back(it->first);
  std::vector<Ref<Object>> objects;
  for (const String& path : paths)
    if (auto object = LoadObject(path); !object.IsNull()) objects.push_back(std::move(object));
  return objects;
}

void Resources::ForEach(const std::function<void(const Ref<Object>&)>& visitor) {
  for (const auto& [path, entry] : ModuleState<CoreState>().resources)
    if (!entry.object.IsNull()) visitor(entry.object);
}

void Resources::Clear() {
  auto entries = std::exchange(ModuleState<CoreState>().resources, {});
  for (auto& [path, entry] : entries)
    if (Object* object = entry.object.Raw()) object->DestroyNow();
}

}  // namespace eng
