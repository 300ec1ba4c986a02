/*
 * Finds a level's outlined rectangle in a texture and turns its pixels into tiles. TexLevelColors
 * scans for border pixels, measures each rectangle with TexRectSize and returns the inner colours
 * and size, which fit TexTiles as its grid. Grids are stored bottom row first while y counts from
 * the top; CellIndex converts between the two.
 */
#include "toolkit/data/level_texture.hpp"

#include <algorithm>
#include <array>

#include "toolkit/data/texture_casts.hpp"

namespace Velmor::ExtOther {

namespace {

// With w 4 and h 3, cell (1, 0) is index 9 and (1, 2) is index 1. An x outside the row would land
// in a neighbouring row, so callers bound x first.
std::size_t CellIndex(int x, int y, int w, int h) {
  return static_cast<std::size_t>(x + (h - 1 - y) * w);
}

}  // namespace

eng::Color TexData(const eng::Ref<eng::Texture2D>& tex, int i) { return tex->GetPixel(i, tex->Height() - 1); }

// Measures only along the row and the column of the start cell; the interior is not looked at.
eng::Vector2Int TexRectSize(const std::vector<eng::Color>& cols, int x, int y, int w, int h) {
  const eng::Color c = cols.at(CellIndex(x, y, w, h));
  int rw = 0;
  while (x + rw < w && cols.at(CellIndex(x + rw, y, w, h)) == c) ++rw;
  int rh = 0;
  while (y + rh < h && cols.at(CellIndex(x, y + rh, w, h)) == c) ++rh;
  return {rw, rh};
}

std::optional<std::vector<eng::Color>> TexLevelColors(const eng::Ref<eng::Texture2D>& tex, eng::Color borderCol,
                                                      int level, eng::Vector2Int& sz) {
  const int w = tex->Width();
  const int h = tex->Height();
  const std::vector<eng::Color> cols = ExtTypeCast::Cols(tex);
  int found = 0;
  // Pixel row 0 is never searched for levels.
  for (int y = 1; y < h;) {
    int band = 0;
    for (int x = 0; x < w;) {
      if (!(cols[CellIndex(x, y, w, h)] == borderCol)) {
        ++x;
        continue;
      }
      const eng::Vector2Int rect = TexRectSize(cols, x, y, w, h);
      if (++found == level) {
        // Two border pixels go from each dimension: a 6 by 5 outline holds 4 by 3 cells.
        sz = {rect.x - 2, rect.y - 2};
        const int left = x + 1;
        // Counts from the bottom, as cols does: h 10, y 1 and height 5 put the lower border in row
        // 4 and the first inner row at 5.
        const int bottom = h - y - rect.y + 1;
        std::vector<eng::Color> inner;
        for (int j = 0; j < sz.y; ++j)
          for (int i = 0; i < sz.x; ++i) inner.push_back(cols[static_cast<std::size_t>(left + i + (bottom + j) * w)]);
        return inner;
      }
      band = std::max(band, rect.y);
      x += rect.x + 1;
    }
    // Skips the tallest rectangle met plus one row, or a single row if none was met. Rectangles
    // side by side must therefore share their top pixel row to be counted in order.
    y += band + 1;
  }
  sz = {0, 0};
  return std::nullopt;
}

std::vector<std::shared_ptr<LevelTile>> TexTiles(const std::vector<eng::Color>& cols, eng::Vector2Int sz,
                                                 eng::Color emptyCol, bool isCorner) {
  // A walk around the cell from its left neighbour: even entries are sides, odd ones the diagonals
  // between them.
  static constexpr std::array<eng::Vector2Int, 8> offsets{{{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1},
                                                           {0, -1}, {-1, -1}}};
  const auto filled = [&](int x, int y) {
    // Cells beyond the grid count as empty.
    if (x < 0 || y < 0 || x >= sz.x || y >= sz.y) return false;
    return !(cols.at(CellIndex(x, y, sz.x, sz.y)) == emptyCol);
  };
  std::vector<std::shared_ptr<LevelTile>> tiles;
  for (int y = 0; y < sz.y; ++y) {
    for (int x = 0; x < sz.x; ++x) {
      const bool body = filled(x, y);
      std::array<bool, 4> corners{};
      for (std::size_t k = 0; k < 8; k += 2) {
        const auto at = [&](std::size_t i) { return filled(x + offsets[i % 8].x, y + offsets[i % 8].y); };
        const bool s1 = at(k), d = at(k + 1), s2 = at(k + 2);
        // Corner k / 2 lies between sides k and k + 2; for k 6 the index 8 wraps to 0. An empty
        // cell with both sides filled but an empty diagonal gets the corner only if isCorner is
        // set.
        corners[k / 2] = isCorner ? (body ? (s1 || d || s2) : (s1 && s2)) : (body ? (s1 || s2) : (s1 && d && s2));
      }
      if (body || corners[0] || corners[1] || corners[2] || corners[3])
        tiles.push_back(std::make_shared<LevelTile>(eng::Vector2Int(x, y), body, corners[0], corners[1], corners[2],
                                                    corners[3]));
    }
  }
  return tiles;
}

}  // namespace Velmor::ExtOther
