#include "engine/core/layers.hpp"

#include <array>

#include "engine/math/errors.hpp"

namespace eng {

namespace {
std::array<String, 32>& Table() {
  static std::array<String, 32> table;
  return table;
}
}  // namespace

void Layers::SetName(int layer, String name) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRange("a layer lies in 0..31");
  Table()[static_cast<std::size_t>(layer)] = std::move(name);
}

String Layers::Name(int layer) {
  if (layer < 0 || layer > 31) return String();
  return Table()[static_cast<std::size_t>(layer)];
}

int Layers::FromName(std::u16string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (Table()[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

void Layers::Clear() { Table().fill(String()); }

}  // namespace eng
