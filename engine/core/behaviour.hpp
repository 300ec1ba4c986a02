#pragma once
// A component with callbacks from the frame loop, timed sequences and delayed calls by method name.
//
// Order of callbacks for one behaviour: OnCreate (once, when its object is first active in the scene),
// OnEnable, OnStart (once, before its first OnFixedStep/OnFrame), then per frame OnFixedStep (0 or more),
// OnFrame, OnLateFrame, OnGui; OnDisable when disabled or deactivated; OnDestroyed when destroyed; OnQuit at
// shutdown. Within one pass behaviours run in creation order.
#include <cstdint>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/sequence.hpp"

namespace eng {

class Collider;
class Collider2D;
class Collision;
class Collision2D;

namespace detail {
struct BehaviourAccess;
}  // namespace detail

class Behaviour : public Component {
 public:
  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the scene.
  bool IsActiveAndEnabled() const noexcept { return live_; }

  // Callbacks. Public so that other engine parts (physics) can deliver theirs; run them through
  // RunGuarded (log.hpp) so that an exception is logged and the frame goes on.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnTriggerEnter(const Ref<Collider>&) {}
  virtual void OnTriggerStay(const Ref<Collider>&) {}
  virtual void OnTriggerExit(const Ref<Collider>&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter2D(const Ref<Collider2D>&) {}
  virtual void OnTriggerStay2D(const Ref<Collider2D>&) {}
  virtual void OnTriggerExit2D(const Ref<Collider2D>&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnGui() {}
  virtual void OnDisable() {}
  virtual void OnDestroyed() {}
  virtual void OnQuit() {}

  // Timed sequences. Starting runs the sequence to its first wait at once. A sequence stops when it ends,
  // when stopped, when its object is deactivated or destroyed; disabling the behaviour alone does not stop it.
  // Starting on an object that is not active in the scene logs an error and gives a null handle.
  SequenceHandle StartSequence(Sequence sequence);
  // A sequence method registered by name (Reflect); a null handle and an error log for an unknown name.
  SequenceHandle StartSequence(std::string_view name);
  void StopSequence(const SequenceHandle& handle);
  // Every sequence started by that name.
  void StopSequence(std::string_view name);
  void StopAllSequences();

  // Delayed calls of methods registered by name (Reflect), in scaled seconds; cancelled by destruction.
  // An unknown name logs an error and schedules nothing; templates outside the scene schedule nothing.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

 protected:
  Behaviour() = default;
  // A copy starts fresh: only the enabled flag is copied.
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

  void OnAttached() override;
  void OnHierarchyActiveChanged() override;
  void OnDestroying() override;

 private:
  friend struct detail::BehaviourAccess;

  // Brings the callbacks in line with the current flags (creation, enable, disable).
  void Refresh();

  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool registered_ = false;
  bool dying_ = false;
  std::size_t slot_ = 0;
  int sequences_ = 0;
  int invokes_ = 0;
};

}  // namespace eng
