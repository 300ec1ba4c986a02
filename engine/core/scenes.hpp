#pragma once
// Scenes by index. A scene is a function that builds its objects; their creation and enable callbacks run
// after it returns, in creation order.
#include <functional>

#include "engine/core/text.hpp"

namespace eng {

class Scenes {
 public:
  static void Register(int index, String name, std::function<void()> build);
  static int Count() noexcept;
  // Loads at the end of the current frame: every object whose root is not persistent is destroyed (their
  // destruction callbacks run), then the scene is built. ArgumentOutOfRange for an unregistered index.
  static void Load(int index);
  // Loads now; only outside a frame (start-up), InvalidOperation inside one.
  static void LoadNow(int index);
  // -1 before the first load.
  static int ActiveIndex() noexcept;
  static String ActiveName();
};

}  // namespace eng
