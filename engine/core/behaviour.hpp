#pragma once
// A component with callbacks from the frame loop, timed sequences and delayed calls by method name.
//
// Order of callbacks for one behaviour: OnCreate (once, when its object is first active in the scene),
// OnEnable, OnStart (once, before its first OnFixedStep/OnFrame), then per frame OnFixedStep (0 or more),
// OnFrame, OnLateFrame, OnGui; OnDisable when disabled or deactivated; OnDestroyed when destroyed; OnQuit at
// shutdown. Within one pass behaviours run in creation order.
#include <any>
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

// The 3D trigger and collision callbacks, as bits of a mask.
enum class ContactCallback : std::uint8_t {
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionStay,
  CollisionExit
};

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
  // The default trigger and collision callbacks record that they ran, so that physics stops delivering them
  // to this behaviour (and building their records). An override must not call them.
  virtual void OnTriggerEnter(const Ref<Collider>&) { Unhandled(ContactCallback::TriggerEnter); }
  virtual void OnTriggerStay(const Ref<Collider>&) { Unhandled(ContactCallback::TriggerStay); }
  virtual void OnTriggerExit(const Ref<Collider>&) { Unhandled(ContactCallback::TriggerExit); }
  virtual void OnCollisionEnter(const Collision&) { Unhandled(ContactCallback::CollisionEnter); }
  virtual void OnCollisionStay(const Collision&) { Unhandled(ContactCallback::CollisionStay); }
  virtual void OnCollisionExit(const Collision&) { Unhandled(ContactCallback::CollisionExit); }
  // Whether the callback may do something here: false once its default ran.
  bool Handles(ContactCallback callback) const noexcept { return !(unhandled_ & Bit(callback)); }
  // Changes whenever some behaviour becomes or stops being active and enabled, or stops handling a callback:
  // what physics works out about who hears of a contact holds while it stays the same.
  static std::uint64_t ListenEpoch() noexcept;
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
  // A sequence method registered by name (Reflect), given value; a null handle and an error log for an unknown
  // name, TypeMismatch for a value the method does not take.
  SequenceHandle StartSequence(std::string_view name, const std::any& value = {});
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
  static constexpr std::uint8_t Bit(ContactCallback callback) noexcept {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(callback));
  }
  void Unhandled(ContactCallback callback) noexcept;
  void SetLive(bool live) noexcept;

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
  std::uint8_t unhandled_ = 0;  // ContactCallback bits whose default ran
};

}  // namespace eng
