/*
 * Runs a list of edits on one texture and checks after each Apply() whether the revision went up
 * by one or stayed the same. The steps share the texture, so each starts from the pixels the one
 * before it left.
 */
#include "engine/render/texture2d.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// The revision a backend uploads by moves on an Apply() only after the pixels changed.
TEST(Texture2D, ApplyRaisesTheRevisionOnlyAfterAChange) {
  Texture2D texture(2, 1);
  const std::vector<Color32> same(2, Color32(255, 255, 255, 255));
  const std::vector<Color32> other{Color32(1, 2, 3, 4), Color32(255, 255, 255, 255)};
  struct Step {
    const char* what;
    void (*change)(Texture2D&, const std::vector<Color32>&, const std::vector<Color32>&);
    bool raises;
  };
  // Order matters here. A new texture is white, so writing white changes nothing, and black at
  // pixel 1 counts the first time but not when repeated. A write outside the 2 by 1 area is
  // ignored.
  const Step steps[] = {
      {"nothing", [](Texture2D&, auto&, auto&) {}, false},
      {"the same colour", [](Texture2D& t, auto&, auto&) { t.SetPixel(0, 0, Color::white); }, false},
      {"a pixel outside", [](Texture2D& t, auto&, auto&) { t.SetPixel(5, 0, Color::black); }, false},
      {"the same pixels", [](Texture2D& t, auto& s, auto&) { t.SetPixels32(s); }, false},
      {"another colour", [](Texture2D& t, auto&, auto&) { t.SetPixel(1, 0, Color::black); }, true},
      {"the same again", [](Texture2D& t, auto&, auto&) { t.SetPixel(1, 0, Color::black); }, false},
      {"other pixels", [](Texture2D& t, auto&, auto& o) { t.SetPixels32(o); }, true},
      {"raw bytes", [](Texture2D& t, auto&, auto&) { t.RawRgba()[0] = 9; }, true},
  };
  for (const Step& step : steps) {
    const auto before = texture.Revision();
    step.change(texture, same, other);
    texture.Apply();
    EXPECT_EQ(texture.Revision(), before + (step.raises ? 1 : 0)) << step.what;
  }
  // The red byte 9 comes from the raw write, the rest from the step before it.
  EXPECT_EQ(texture.GetPixel(0, 0), Color32(9, 2, 3, 4));
}

}  // namespace
}  // namespace eng
