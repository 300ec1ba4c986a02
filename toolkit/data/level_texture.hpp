#pragma once
// ExtOther: levels drawn in a texture as rectangles outlined in a border colour, one inner pixel per cell,
// read into level tiles. A level grid is a list of w * h colours, bottom row first; cell (x, y) counts rows
// from the top. Colours compare with the engine's tolerant equality.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/render/texture2d.hpp"
#include "toolkit/data/level_tile.hpp"

namespace Velmor::ExtOther {

// Pixel i of the top row.
eng::Color TexData(const eng::Ref<eng::Texture2D>& tex, int i);
// (run width to the right, run height downwards) of cells equal to cell (x, y), the start cell included.
eng::Vector2Int TexRectSize(const std::vector<eng::Color>& cols, int x, int y, int w, int h);
// The inner colours of level number level (from 1, rows of rectangles from the top, each row from the left)
// and its inner size in sz; no list and sz (0, 0) when the texture holds no such level.
std::optional<std::vector<eng::Color>> TexLevelColors(const eng::Ref<eng::Texture2D>& tex, eng::Color borderCol,
                                                      int level, eng::Vector2Int& sz);
// A tile for every cell of the grid with its body or a corner set, in row order from the top.
std::vector<std::shared_ptr<LevelTile>> TexTiles(const std::vector<eng::Color>& cols, eng::Vector2Int sz,
                                                 eng::Color emptyCol, bool isCorner);

}  // namespace Velmor::ExtOther
