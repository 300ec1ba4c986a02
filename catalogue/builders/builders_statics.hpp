#pragma once
// The builders' mutable statics in one struct, reached through eng::detail::ModuleState<BuildersStatics>() and
// made fresh by every Engine::Reset. PolyCity::TilePfDic is a reference into it.
#include <map>

#include "catalogue/builders/poly_city.hpp"
#include "engine/core/modules.hpp"

struct BuildersStatics {
  std::map<PolyCity::Tile, PolyCity::Go> tilePfDic;  // PolyCity::TilePfDic
};

namespace eng::detail {
template <>
BuildersStatics& ModuleState<BuildersStatics>();
}  // namespace eng::detail
