#pragma once
// Engine internals shared by the core's own files: the scene's objects and behaviours in creation order,
// pending work of the frame, hooks (part of CoreState). Not for use outside engine/core.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class SceneObject;
}

namespace eng::detail {

// The only owner of scene objects (which own their components): those of the scene, and the templates made inside
// an AssetScope. Handles to them index the world's slots (engine/core/handles.hpp), which each object takes when
// it is made and gives back when its memory goes.
struct World {
  std::vector<std::unique_ptr<SceneObject>> objects;    // creation order; null where one was removed
  std::vector<std::unique_ptr<SceneObject>> templates;  // null where one was removed
  std::vector<Behaviour*> behaviours;                   // null where one was removed
  bool holes = false;                                   // a slot of a list was nulled since CompactWorld
  ComponentRegistry components;
  int deferDepth = 0;
  std::vector<Ref<Behaviour>> deferred;
  std::vector<Ref<Behaviour>> pendingStarts;
  struct PendingDestroy {
    Ref<Object> object;
    double due;
  };
  std::vector<PendingDestroy> destroys;
  int assetDepth = 0;
  bool inFrame = false;
  bool tearingDown = false;  // a scene unload or shutdown is destroying the scene's objects
  std::function<void(float)> physicsStep;
  struct Hook {
    int id;
    FramePhase phase;
    std::shared_ptr<std::function<void()>> run;  // shared, so a pass over a copy of the list runs the hook itself
  };
  std::vector<Hook> hooks;
  int nextHookId = 1;
};

// Drops the empty slots of the object, template and behaviour lists and the component registry's tombstones,
// keeping the order.
void CompactWorld();

// Marks the world as tearing down while it lives.
class TearDownScope {
 public:
  TearDownScope() noexcept;
  ~TearDownScope();
  TearDownScope(const TearDownScope&) = delete;
  TearDownScope& operator=(const TearDownScope&) = delete;
};

// While one lives, behaviours' creation and enable callbacks are queued; the outermost one runs them in
// order when it ends, each guarded.
class CallbackDeferral {
 public:
  CallbackDeferral() noexcept;
  ~CallbackDeferral();
  CallbackDeferral(const CallbackDeferral&) = delete;
  CallbackDeferral& operator=(const CallbackDeferral&) = delete;
};

// Access to behaviour internals for the frame loop.
struct BehaviourAccess {
  static bool Runs(const Behaviour& b) noexcept { return b.live_ && b.started_; }
  static void Refresh(Behaviour& b) { b.Refresh(); }
  static void RunStart(Behaviour& b);
  static void SetSlot(Behaviour& b, std::size_t slot) noexcept { b.slot_ = slot; }
  static int& Sequences(Behaviour& b) noexcept { return b.sequences_; }
  static int& Invokes(Behaviour& b) noexcept { return b.invokes_; }
  static bool Dying(const Behaviour& b) noexcept { return b.dying_; }
};

}  // namespace eng::detail
