/*
 * Gives each engine object, copies included, an id from one counter in the core state, and ends
 * its life in a fixed order. DestroyNow tears down, marks the handle destroyed, then frees; the
 * destructor releases the slot.
 */
#include "engine/core/object.hpp"

#include "engine/core/core_state.hpp"
#include "engine/core/handles.hpp"

namespace eng {

namespace {
std::int64_t NextInstanceId() { return detail::ModuleState<detail::CoreState>().counters.nextInstanceId++; }
}  // namespace

Object::Object() : instanceId_(NextInstanceId()) {}

Object::Object(String name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}

Object::Object(const Object& other) : name_(other.name_), instanceId_(NextInstanceId()) {}

Object::~Object() {
  if (handle_) detail::ReleaseHandle(handle_);
}

void Object::TakeWorldHandle() {
  if (!handle_) handle_ = detail::AcquireHandle(*this, false);
}

void Object::DestroyNow() {
  if (destroyed_) return;
  Teardown();
  destroyed_ = true;
  // Must come before Free, which may delete this object and handle_ with it.
  if (handle_) detail::MarkHandleDestroyed(handle_);
  Free();
}

void Object::Free() {
  if (handle_ & detail::kAssetTable) detail::FreeAsset(handle_);
}

}  // namespace eng
