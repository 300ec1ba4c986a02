#include "engine/core/resources.hpp"

#include <utility>

#include "engine/core/asset_scope.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/core_state.hpp"
#include "engine/core/log.hpp"

namespace eng {

namespace {

using detail::CoreState;
using detail::ModuleState;
using Entry = detail::ResourceEntry;

// Whether another entry than except names the object.
bool NamedElsewhere(const Ref<Object>& object, const Entry& except) {
  for (const auto& [path, entry] : ModuleState<CoreState>().resources)
    if (&entry != &except && entry.object.SameAs(object)) return true;
  return false;
}

// Destroys what an entry held, when it is replaced: its template, and its assets (those made while it was built,
// or the one it was given) unless an entry still names them.
void Drop(const Entry& entry, const Entry& successor) {
  const auto replaced = entry.object.As<SceneObject>();
  if (replaced.Present() && !replaced->InScene() && !NamedElsewhere(entry.object, successor) &&
      !replaced.SameAs(successor.object))
    replaced.Raw()->DestroyNow();
  for (const auto& asset : entry.assets)
    if (Object* object = asset.Raw(); object && !asset.SameAs(successor.object) && !NamedElsewhere(asset, successor))
      object->DestroyNow();
}

// Puts entry under path. A template it replaces goes with it: the world keeps templates for the resources.
void Put(std::u16string_view path, Entry entry) {
  Entry& slot = ModuleState<CoreState>().resources[String(path)];
  const Entry replaced = std::exchange(slot, std::move(entry));
  Drop(replaced, slot);
}

// The object of the latest provider under whose prefix path lies that knows it; null when none does.
Ref<Object> Provide(std::u16string_view path) {
  const auto providers = ModuleState<CoreState>().resourceProviders;  // a provider may add others
  for (auto it = providers.rbegin(); it != providers.rend(); ++it) {
    if (!path.starts_with(it->prefix)) continue;
    Ref<Object> object;
    std::vector<Ref<Object>> assets;
    {
      AssetScope scope;
      detail::AssetCollector collect;
      object = it->build(path);
      assets = collect.Take();
    }
    if (object.IsNull()) {
      for (const auto& asset : assets)
        if (Object* made = asset.Raw()) made->DestroyNow();
      continue;
    }
    Put(path, Entry{object, {}, std::move(assets)});
    return object;
  }
  return nullptr;
}

}  // namespace

void Resources::AddTemplate(std::u16string_view path, std::function<Ref<SceneObject>()> builder) {
  Put(path, Entry{nullptr, std::move(builder), {}});
}

void Resources::Add(std::u16string_view path, Ref<Object> asset) {
  detail::HoldForResources(asset);  // the entry's now, whatever it was made for
  std::vector<Ref<Object>> held{asset};
  Put(path, Entry{std::move(asset), {}, std::move(held)});
}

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
    detail::AssetCollector collect;
    entry.object = entry.builder();
    entry.builder = nullptr;
    entry.assets = collect.Take();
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
  for (auto& [path, entry] : entries) {
    if (Object* object = entry.object.Raw()) object->DestroyNow();
    for (const auto& asset : entry.assets)
      if (Object* object = asset.Raw()) object->DestroyNow();
  }
}

}  // namespace eng
