#pragma once
// The layer table: names of layers 0..31, set by the content.
#include <string_view>

#include "engine/core/text.hpp"

namespace eng {

class Layers {
 public:
  // ArgumentOutOfRange outside 0..31.
  static void SetName(int layer, String name);
  // Empty for a layer without a name or outside 0..31.
  static String Name(int layer);
  // -1 when no layer bears that name.
  static int FromName(std::u16string_view name);
  static void Clear();
};

}  // namespace eng
