/*
 * Collects layer and tag names from the engine's tables, testing for the editor before reading
 * either.
 */
#include "toolkit/scene/app_editor.hpp"

#include "engine/core/enum_table.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/platform.hpp"
#include "toolkit/scene/tags.hpp"

namespace Velmor::A {

std::vector<eng::String> Layers() {
  std::vector<eng::String> names;
  if (!eng::Platform::IsEditor()) return names;
  // Unnamed slots are skipped, so an index in the result is not the layer number.
  for (int layer = 0; layer < 32; ++layer)
    if (auto name = eng::Layers::Name(layer); !name.empty()) names.push_back(std::move(name));
  return names;
}

std::vector<eng::String> Tags() {
  if (!eng::Platform::IsEditor()) return {};
  return eng::EnumNames<Tag>();
}

}  // namespace Velmor::A
