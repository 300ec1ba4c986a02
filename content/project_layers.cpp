#include "content/project_layers.hpp"

#include <string_view>
#include <utility>

#include "engine/core/layers.hpp"
#include "toolkit/scene/layers.hpp"

void RegisterProjectLayers() {
  using namespace Velmor;
  constexpr std::pair<int, std::u16string_view> kLayers[] = {
      {Lyr::Default, u"Default"}, {Lyr::TransparentFX, u"TransparentFX"}, {Lyr::IgnoreRaycast, u"Ignore Raycast"},
      {Lyr::Dog, u"Dog"},         {Lyr::Water, u"Water"},                 {Lyr::UI, u"UI"},
      {Lyr::Silde, u"Silde"},     {Lyr::Door, u"Door"},                   {Lyr::Floor, u"Floor"},
      {Lyr::Wall, u"Wall"}};
  for (const auto& [number, name] : kLayers) eng::Layers::SetName(number, eng::String(name));
}
