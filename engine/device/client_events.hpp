#pragma once
// The client event dispatcher: listeners register per event kind; a dispatch hands the kind and its argument
// array to every listener of that kind, in the order they registered. A destroyed listener is skipped and
// dropped.
#include <any>
#include <concepts>
#include <cstdint>
#include <span>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace eng {

class ClientEventListener {
 public:
  virtual void OnClientEvent(int kind, std::span<const std::any> args) = 0;

 protected:
  ~ClientEventListener() = default;
};

class ClientEvents {
 public:
  // Registering a listener twice for one kind keeps one entry.
  template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, ClientEventListener>
  static void Register(int kind, const Ref<T>& listener) {
    Add(kind, listener, listener.Get());
  }
  template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, ClientEventListener>
  static void Unregister(int kind, const Ref<T>& listener) {
    Remove(kind, listener.Identity());
  }
  // Listeners that register or unregister during a dispatch take effect from the next one.
  static void Dispatch(int kind, std::span<const std::any> args = {});

 private:
  static void Add(int kind, const Ref<Object>& owner, ClientEventListener* listener);
  static void Remove(int kind, std::uint64_t owner);
};

}  // namespace eng
