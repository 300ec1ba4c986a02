#pragma once
// Engine internals: the core's state, reached through detail::ModuleState<CoreState>(). Not for use outside
// engine/core.
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/log_file.hpp"
#include "engine/core/modules.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/sequence_scheduler.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time_state.hpp"
#include "engine/core/world.hpp"

namespace eng {
class MethodInfo;
}

namespace eng::detail {

struct DelayedCall {
  Behaviour* owner;
  const MethodInfo* method;
  double due;
  float rate;
  bool repeating;
  bool cancelled = false;
};

struct SceneEntry {
  String name;
  std::function<void()> build;
};

struct SceneState {
  std::map<int, SceneEntry> scenes;
  int active = -1;
  int requested = -1;
};

struct ResourceEntry {
  Ref<Object> object;
  std::function<Ref<SceneObject>()> builder;  // until first load
  std::vector<Ref<Object>> assets;            // made while the entry was built: freed with it
};

struct ResourceProvider {
  String prefix;
  std::function<Ref<Object>(std::u16string_view path)> build;
};

struct LogState {
  std::vector<std::pair<int, Log::Hook>> hooks;
  int nextId = 1;
  bool echo = true;
  bool verbose = false;  // info entries reach stderr too
  TerminalLines terminal;  // the entries echoed to stderr
  LogFile file;            // every entry, when open
};

struct PlatformState {
  bool editor = false;
  PlatformId id = PlatformId::Android;
  int width = 1280;
  int height = 720;
  bool quit = false;
  int exitCode = 0;
  bool paused = false;
};

class AssetCollector;
enum class AssetLife : std::uint32_t;

// What the asset table's lifetimes need (engine/core/assets.hpp).
struct AssetState {
  std::vector<AssetLife> forced;
  std::vector<AssetCollector*> collectors;
  std::vector<Ref<Object>> scene;  // made while the loaded scene was: freed when it is unloaded
};

// The core's counters. Instance ids go on across resets, so that no id is given twice in a run; the epochs tell
// caches that the hierarchy, or who listens for contacts, has changed.
struct CoreCounters {
  std::int64_t nextInstanceId = 1;
  std::size_t liveSceneObjects = 0;
  std::size_t liveComponents = 0;
  std::uint64_t hierarchyEpoch = 0;  // Transform::HierarchyEpoch
  std::uint64_t listenEpoch = 1;     // Behaviour::ListenEpoch
};

struct CoreState {
  CoreCounters counters;  // first, so that it outlives the world's objects at exit
  World world;
  Clock clock;
  SequenceList sequences;
  std::vector<DelayedCall> delayedCalls;
  SceneState scenes;
  std::map<String, ResourceEntry, std::less<>> resources;
  std::vector<ResourceProvider> resourceProviders;
  AssetState assets;
  LogState log;
  std::array<String, 32> layerNames;
  PlatformState platform;
};

template <>
CoreState& ModuleState<CoreState>();

}  // namespace eng::detail
