#include "engine/core/object.hpp"

#include "engine/core/handles.hpp"

namespace eng {

namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

Object::Object(String name) : name_(std::move(name)), instanceId_(nextInstanceId++) {}

Object::Object(const Object& other) : name_(other.name_), instanceId_(nextInstanceId++) {}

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
  if (handle_) detail::MarkHandleDestroyed(handle_);
  Free();
}

void Object::Free() {
  if (handle_ & detail::kAssetTable) detail::FreeAsset(handle_);
}

}  // namespace eng
