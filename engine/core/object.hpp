#pragma once
// Base of every engine object and the handle through which it is reached.
#include <cstdint>

#include "engine/core/text.hpp"

namespace eng {

class Object {
 public:
  virtual ~Object();

  const String& Name() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }
  std::int64_t InstanceId() const { return instanceId_; }
  bool IsDestroyed() const { return destroyed_; }
  // The slot that handles to this object index (engine/core/handles.hpp); 0 for an object no table names.
  std::uint32_t HandleIndex() const noexcept { return handle_; }

  // Carries out a destruction now (end of frame), then lets the memory go. Kinds with parts of their own
  // override Teardown.
  void DestroyNow();

 protected:
  Object();
  explicit Object(String name);
  // A copy is a new object: same name, own id, not destroyed, named by no handle until a table takes it.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  // Scene objects and components take a slot of the world when made.
  void TakeWorldHandle();
  // Called once by DestroyNow before the object counts as destroyed.
  virtual void Teardown() {}
  // Called once by DestroyNow after it: lets go of the memory (this object may be gone when it returns). The
  // default frees an asset of the engine's table.
  virtual void Free();

 private:
  friend struct HandleAccess;

  String name_;
  std::int64_t instanceId_;
  std::uint32_t handle_ = 0;
  bool destroyed_ = false;
};

// For the handle tables.
struct HandleAccess {
  static void SetHandle(Object& object, std::uint32_t index) noexcept { object.handle_ = index; }
};

}  // namespace eng
