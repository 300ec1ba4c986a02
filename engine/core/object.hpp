#pragma once
// Base of every engine object and the handle through which it is reached.
#include <cstdint>
#include <memory>

#include "engine/core/text.hpp"

namespace eng {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  const String& Name() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }
  std::int64_t InstanceId() const { return instanceId_; }
  bool IsDestroyed() const { return destroyed_; }
  // Scene objects and components: the world owns them and handles to them own nothing.
  bool OwnedByWorld() const noexcept { return ownedByWorld_; }

  // Carries out a destruction now (end of frame). Kinds with parts of their own override Teardown.
  void DestroyNow();

 protected:
  Object();
  explicit Object(String name);
  // A copy is a new object: same name, own id, not destroyed.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  void MarkOwnedByWorld() noexcept { ownedByWorld_ = true; }
  // Called once by DestroyNow before the object counts as destroyed.
  virtual void Teardown() {}

 private:
  String name_;
  std::int64_t instanceId_;
  bool destroyed_ = false;
  bool ownedByWorld_ = false;
};

}  // namespace eng
