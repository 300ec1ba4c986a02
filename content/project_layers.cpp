/*
 * Copies Velmor::LyrNames into the engine's layer table, where a name's index is its layer number.
 */
#include "content/project_layers.hpp"

#include <cstddef>

#include "engine/core/layers.hpp"
#include "toolkit/scene/layers.hpp"

void RegisterProjectLayers() {
  for (std::size_t number = 0; number < Velmor::LyrNames.size(); ++number)
    eng::Layers::SetName(static_cast<int>(number), eng::String(Velmor::LyrNames[number]));
}
