#include "toolkit/data/level_texture.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ref.hpp"

namespace {

using namespace Velmor;
using eng::Color;

const Color kBorder{0, 0, 0, 1};
const Color kBack{1, 1, 1, 1};

// A texture of w by h in kBack with outlined rectangles; (x, y) of a rectangle counts rows from the top.
class LevelTexture {
 public:
  LevelTexture(int w, int h) : tex(eng::MakeRef<eng::Texture2D>(w, h)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) tex->SetPixel(x, y, kBack);
  }
  void Set(int x, int yFromTop, Color c) { tex->SetPixel(x, tex->Height() - 1 - yFromTop, c); }
  void Outline(int x, int y, int w, int h) {
    for (int i = 0; i < w; ++i) {
      Set(x + i, y, kBorder);
      Set(x + i, y + h - 1, kBorder);
    }
    for (int j = 0; j < h; ++j) {
      Set(x, y + j, kBorder);
      Set(x + w - 1, y + j, kBorder);
    }
  }
  eng::Ref<eng::Texture2D> tex;
};

TEST(LevelTextureReader, FindsLevelsInReadingOrderAcrossRows) {
  LevelTexture t(20, 14);
  t.Set(3, 0, Color(1, 0, 0, 1));  // the data row
  t.Outline(0, 1, 5, 4);
  t.Outline(6, 1, 6, 6);
  t.Outline(0, 8, 3, 3);
  t.Set(1, 2, Color(0, 1, 0, 1));   // level 1, inner top-left
  t.Set(3, 3, Color(0, 0, 1, 1));   // level 1, inner bottom-right
  t.Set(1, 9, Color(1, 1, 0, 1));   // level 3's one cell
  t.Set(12, 1, Color(0.5f, 0.5f, 0.5f, 1));

  EXPECT_EQ(ExtOther::TexData(t.tex, 3), Color(1, 0, 0, 1));
  eng::Vector2Int sz;
  const auto level1 = ExtOther::TexLevelColors(t.tex, kBorder, 1, sz);
  ASSERT_TRUE(level1);
  EXPECT_EQ(sz, eng::Vector2Int(3, 2));
  // Bottom row first: (0, 1 from top) of the grid is item 0 + (2 - 1 - 0) * 3 = 3.
  ASSERT_EQ(level1->size(), 6u);
  EXPECT_EQ((*level1)[3], Color(0, 1, 0, 1));
  EXPECT_EQ((*level1)[2], Color(0, 0, 1, 1));
  EXPECT_EQ((*level1)[0], kBack);

  const auto level2 = ExtOther::TexLevelColors(t.tex, kBorder, 2, sz);
  ASSERT_TRUE(level2);
  EXPECT_EQ(sz, eng::Vector2Int(4, 4));
  const auto level3 = ExtOther::TexLevelColors(t.tex, kBorder, 3, sz);
  ASSERT_TRUE(level3);
  EXPECT_EQ(sz, eng::Vector2Int(1, 1));
  EXPECT_EQ(*level3, (std::vector<Color>{Color(1, 1, 0, 1)}));

  EXPECT_FALSE(ExtOther::TexLevelColors(t.tex, kBorder, 4, sz));
  EXPECT_EQ(sz, eng::Vector2Int(0, 0));
}

TEST(LevelTextureReader, RectSizeCountsRunsFromTheStartCell) {
  // 3 by 2 grid, bottom row first: top row A A B, bottom row A B B.
  const Color a{1, 0, 0, 1}, b{0, 1, 0, 1};
  const std::vector<Color> cols{a, b, b, a, a, b};
  EXPECT_EQ(ExtOther::TexRectSize(cols, 0, 0, 3, 2), eng::Vector2Int(2, 2));
  EXPECT_EQ(ExtOther::TexRectSize(cols, 2, 0, 3, 2), eng::Vector2Int(1, 2));
  EXPECT_EQ(ExtOther::TexRectSize(cols, 1, 1, 3, 2), eng::Vector2Int(2, 1));
}

struct TileFlags {
  int x, y;
  std::vector<bool> actives;
};

std::vector<TileFlags> Flags(const std::vector<std::shared_ptr<LevelTile>>& tiles) {
  std::vector<TileFlags> out;
  for (const auto& t : tiles) out.push_back({t->pos.x, t->pos.y, *t->actives});
  return out;
}

TEST(LevelTiles, SingleFilledCellHasOnlyItsBody) {
  const Color e{0, 0, 0, 0}, f{1, 1, 1, 1};
  for (const bool isCorner : {false, true}) {
    const auto tiles = ExtOther::TexTiles({f}, {1, 1}, e, isCorner);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(*tiles[0]->actives, (std::vector<bool>{true, false, false, false, false}));
  }
}

TEST(LevelTiles, EmptyCellCornerNeedsTheDiagonalOnlyWithoutCornerMode) {
  const Color e{0, 0, 0, 0}, f{1, 1, 1, 1};
  // 2 by 2; the empty cell (1, 0) has its left (0, 0) and lower (1, 1) neighbours filled; the diagonal (0, 1)
  // is filled or not. Bottom row first: (0, 1), (1, 1), (0, 0), (1, 0).
  const std::vector<Color> withDiagonal{f, f, f, e};
  const std::vector<Color> withoutDiagonal{e, f, f, e};
  const auto lf = [&](const std::vector<Color>& cols, bool isCorner) {
    for (const auto& t : ExtOther::TexTiles(cols, {2, 2}, e, isCorner))
      if (t->pos == eng::Vector2Int(1, 0)) return static_cast<bool>((*t->actives)[1]);
    return false;
  };
  EXPECT_TRUE(lf(withDiagonal, true));
  EXPECT_TRUE(lf(withDiagonal, false));
  EXPECT_TRUE(lf(withoutDiagonal, true));
  EXPECT_FALSE(lf(withoutDiagonal, false));
}

TEST(LevelTiles, TilesComeInRowOrderFromTheTop) {
  const Color e{0, 0, 0, 0}, f{1, 1, 1, 1};
  // 2 by 2: top row F E, bottom row E E; bottom row first: E E F E.
  const auto tiles = Flags(ExtOther::TexTiles({e, e, f, e}, {2, 2}, e, true));
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0].x, 0);
  EXPECT_EQ(tiles[0].y, 0);
  // 2 by 1 grid F F: the right neighbour (1, 0) is s2 of RF and s1 of RB of cell (0, 0).
  const auto pair = Flags(ExtOther::TexTiles({f, f}, {2, 1}, e, false));
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0].actives, (std::vector<bool>{true, false, true, true, false}));
  EXPECT_EQ(pair[1].actives, (std::vector<bool>{true, true, false, false, true}));
}

}  // namespace
