#pragma once
// The frame driver and the hook points other engine parts register into.
//
// One Step runs, in this order: input hooks; pending first-frame callbacks; fixed steps (fixed callbacks,
// the physics step, then sequences waiting for a fixed step); pending first-frame callbacks of behaviours made
// during fixed steps; per-frame callbacks; sequences resumed after a frame, a wait or another sequence;
// delayed calls; late callbacks; render hooks; the GUI pass (GuiBegin hooks, OnGui callbacks, GuiEnd hooks);
// end-of-frame waits; deferred destruction; a requested scene load.
#include <functional>

namespace eng {

enum class FramePhase { Input, Render, GuiBegin, GuiEnd };

class Engine {
 public:
  // Runs one frame of dt unscaled seconds (negative taken as 0).
  static void Step(float dt);
  static bool InFrame() noexcept;
  // True while a scene unload or shutdown destroys the scene's objects: their contacts end without exits.
  static bool TearingDown() noexcept;

  // Called once per fixed step with the fixed step length, after the fixed callbacks; it delivers its own
  // trigger and contact callbacks. Not called while the time scale is 0.
  static void SetPhysicsStep(std::function<void(float fixedDelta)> step);
  static int AddHook(FramePhase phase, std::function<void()> hook);
  static void RemoveHook(int id);

  // Quit callbacks, then every scene object is destroyed (disable and destruction callbacks run).
  static void Shutdown();
  // Back to a fresh engine: Shutdown, then sequences, delayed calls, resources and templates go, every
  // module's state is reset and every module is initialised again (engine/core/modules.hpp). Tests, the
  // harness and the app start from here.
  static void Reset();
};

}  // namespace eng
