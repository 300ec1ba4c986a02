#include "engine/core/object.hpp"

namespace eng {

namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

Object::Object(String name) : name_(std::move(name)), instanceId_(nextInstanceId++) {}

Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(nextInstanceId++) {}

void Object::DestroyNow() {
  if (destroyed_) return;
  const auto keepAlive = weak_from_this().lock();  // teardown may drop the last owner
  Teardown();
  destroyed_ = true;
}

}  // namespace eng
