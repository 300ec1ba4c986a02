/*
 * Builds a colour picker from plain rectangles, drives it with simulated pointer input and checks
 * its colour, knobs and gradient textures. The fixture lays out the object tree first and adds the
 * picker last, so that the picker finds its parts. Tests either set a colour and read the knobs,
 * or drag and read the colour. Pointer positions are given in the picker's own coordinates and
 * shifted to the screen in one place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/color_picker.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/values/colour_factories.hpp"

namespace {

using eng::Color;
using eng::Vector2;
using Go = eng::Ref<eng::SceneObject>;

// A picker at world (100, 100): the square at [0, 200]^2, the hue bar at x [220, 260], the alpha bar at
// y [220, 260], the swatch at [300, 360]^2, all in the picker's coordinates.
class ColorPickerTest : public ::testing::Test {
 protected:
  // The names and the nesting matter as much as the sizes: the tests look up Data and Knob by
  // name, and the picker needs its parts in place when it is added to an active object.
  ColorPickerTest() {
    root = Area(nullptr, u"Picker", {0, 0}, {100, 100});
    auto data = Area(root, u"Data", {0, 0}, {0, 0});
    square = Area(data, u"SaturationValue", {200, 200}, {0, 0}, true);
    Area(square, u"Knob", {10, 10}, {0, 0});
    hue = Area(data, u"Hue", {40, 200}, {220, 0}, true);
    Area(hue, u"Knob", {40, 4}, {0, 0});
    alpha = Area(data, u"Alpha", {200, 40}, {0, 220}, true);
    Area(alpha, u"Knob", {4, 40}, {0, 0});
    swatch = Area(Area(root, u"Result", {0, 0}, {0, 0}), u"Result", {60, 60}, {300, 300}, true);
    picker = root->AddComponent<ColorPicker>();
  }
  // A rectangle with its pivot and anchors at the lower left, at pos in its parent's.
  static Go Area(const Go& parent, const char16_t* name, Vector2 size, Vector2 pos, bool image = false) {
    auto go = eng::SceneObject::Create(name);
    if (parent.Present()) go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto rect = go->AddComponent<eng::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    if (image) go->AddComponent<eng::Image>();
    return go;
  }
  // The knob's offset from the area's lower left corner, in the area's units: 0 to 200 along the
  // long side of a bar.
  static Vector2 Knob(const Go& area) {
    const eng::Vector3 p = area->GetTransform()->Find(u"Knob")->LocalPosition();
    return {p.x, p.y};
  }
  // Transform's Find is used to reach the object again each time, also after the swatch has hidden
  // it.
  Go Data() const { return root->GetTransform()->Find(u"Data")->GetSceneObject(); }
  // A press at the picker's point a, moves to each later point (one frame each), then the release.
  void Drag(std::initializer_list<Vector2> points) {
    auto& input = eng::Input::Global();
    bool first = true;
    for (const Vector2 p : points) {
      // The picker's root sits at (100, 100), so its point (330, 330) is pressed at (430, 430) on
      // the screen.
      const Vector2 screen = p + Vector2(100, 100);
      if (first) input.PressPointer(screen);
      else input.MovePointer(screen);
      first = false;
      // One frame per point lets the press be handled before the first move arrives.
      harness.Step();
    }
    // Further frames after the release let it take effect before the caller reads the result.
    input.ReleasePointer();
    harness.Step(2);
  }
  static void ExpectColor(Color actual, Color expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
  }

  eng::Harness harness;
  Go root, square, hue, alpha, swatch;
  eng::Ref<ColorPicker> picker;
};

TEST_F(ColorPickerTest, TheCatalogueFetchesThePicker) {
  EXPECT_TRUE(Velmor::ExtGo::Cp(root) == picker);
  auto bare = eng::SceneObject::Create(u"Bare");
  EXPECT_TRUE(Velmor::ExtGo::Cp(bare).IsNull()) << "Get takes what is there";
  // Inactive first, because adding the component to an active object would set it up at once, and
  // this object has none of the parts.
  bare->SetActive(false);  // a picker added without its parts is not set up until shown
  const auto added = Velmor::ExtGo::Cp(bare, Velmor::GcTp::GetAdd);
  EXPECT_FALSE(added.IsNull());
  EXPECT_TRUE(Velmor::ExtGo::Cp(bare, Velmor::GcTp::GetAdd) == added);
}

TEST_F(ColorPickerTest, HsvOfPureMixedAndGreyColoursAndBackToRgb) {
  struct Case {
    Color c;
    float h, s, v;
  };
  // Hue runs from 0 to 6 here. For (1, 0, 0.5) red is the largest channel, so the hue is (0 - 0.5)
  // / 1 = -0.5, which wraps to 5.5. Greys and black have no hue and give 0.
  for (const Case k : {Case{{1, 0, 0, 0.5f}, 0, 1, 1}, Case{{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
                       Case{{1, 0, 0.5f, 1}, 5.5f, 1, 1}, Case{{0, 0, 1, 1}, 4, 1, 1}, Case{{0, 1, 0, 1}, 2, 1, 1},
                       Case{{0, 0, 0, 1}, 0, 0, 0}, Case{{1, 1, 0, 1}, 1, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << k.c.r << " " << k.c.g << " " << k.c.b);
    // Starting at -1, which is no valid result, shows up an output that was left unwritten.
    float h = -1, s = -1, v = -1;
    ColorPicker::RGBToHSV(k.c, h, s, v);
    EXPECT_FLOAT_EQ(h, k.h);
    EXPECT_FLOAT_EQ(s, k.s);
    EXPECT_FLOAT_EQ(v, k.v);
    // HsvRgb takes the hue as a fraction of the circle, hence the division by 6. It has no alpha
    // to work from, so 1 is expected even for the half transparent red.
    ExpectColor(Velmor::C::HsvRgb(h / 6, s, v), {k.c.r, k.c.g, k.c.b, 1});
  }
}

TEST_F(ColorPickerTest, AColourGivenShowsUnchangedWithItsKnobs) {
  EXPECT_TRUE(Color::ExactlyEqual(picker->Color(), Color::white)) << "white from creation";
  picker->Color({1, 0, 0, 0.5f});
  // Compared exactly: a colour that was set comes back as given, not recomputed from the knobs.
  EXPECT_TRUE(Color::ExactlyEqual(picker->Color(), {1, 0, 0, 0.5f}));
  EXPECT_TRUE(Color::ExactlyEqual(swatch->GetComponent<eng::Image>()->GetColor(), {1, 0, 0, 0.5f}));
  // Red has saturation 1 and value 1, so the knob is at the top right; hue 0 is the bottom of its
  // bar, and alpha 0.5 is 100 of 200.
  EXPECT_EQ(Knob(square), Vector2(200, 200));
  EXPECT_EQ(Knob(hue), Vector2(0, 0));
  EXPECT_EQ(Knob(alpha), Vector2(100, 0));

  picker->Color({0, 1, 0, 1});
  const auto satVal = square->GetComponent<eng::Image>()->GetSprite();
  // The square is a 2 by 2 blend: the pure hue at the top right, white at the top left and black
  // along the bottom.
  ExpectColor(satVal->Texture()->GetPixel(1, 1), {0, 1, 0, 1}, 1e-2f);
  ExpectColor(satVal->Texture()->GetPixel(0, 1), Color::white, 1e-2f);
  ExpectColor(satVal->Texture()->GetPixel(1, 0), Color::black, 1e-2f);
  EXPECT_FLOAT_EQ(Knob(hue).y, 2.0f / 6 * 200);
}

TEST_F(ColorPickerTest, GradientsArePaintedPixels) {
  const auto hueSprite = hue->GetComponent<eng::Image>()->GetSprite();
  // Seven rows give six steps of hue, and the last row is red again to close the circle.
  ASSERT_EQ(hueSprite->Texture()->Height(), 7);
  ExpectColor(hueSprite->Texture()->GetPixel(0, 1), {1, 0.92156863f, 0.015686275f, 1}, 1e-2f);
  ExpectColor(hueSprite->Texture()->GetPixel(0, 6), {1, 0, 0, 1}, 1e-2f);
  // The sprite runs from the middle of the first row to the middle of the last, 0.5 to 6.5, so
  // that the bar's ends fall on the centres of the red rows.
  EXPECT_EQ(hueSprite->TextureRect().y, 0.5f);
  EXPECT_EQ(hueSprite->TextureRect().height, 6.0f);
  const auto alphaSprite = alpha->GetComponent<eng::Image>()->GetSprite();
  EXPECT_EQ(alphaSprite->Texture()->GetPixel(0, 0).a, 0.0f);
  EXPECT_EQ(alphaSprite->Texture()->GetPixel(1, 0).a, 1.0f);
}

TEST_F(ColorPickerTest, TheSwatchTogglesTheAreaAndAHiddenAreaIgnoresPresses) {
  picker->Color({0, 0, 1, 1});
  Drag({{330, 330}});
  EXPECT_FALSE(Data()->ActiveSelf());
  // This drag would change saturation and value if the square were showing.
  Drag({{100, 100}, {10, 10}});
  EXPECT_TRUE(Color::ExactlyEqual(picker->Color(), {0, 0, 1, 1})) << "no drag while hidden";
  Drag({{330, 330}});
  EXPECT_TRUE(Data()->ActiveSelf());
}

// Each drag starts inside its area and leaves it; the position is clamped to the area's edge.
TEST_F(ColorPickerTest, DragsThatLeaveTheAreaClampToItsEdge) {
  picker->Color({1, 0, 0, 0.5f});
  // Clamped to (0, 200): saturation 0 and value 1 make white, and the alpha stays at 0.5.
  Drag({{50, 50}, {-400, 5000}});
  EXPECT_EQ(Knob(square), Vector2(0, 200));
  ExpectColor(picker->Color(), {1, 1, 1, 0.5f});

  Drag({{100, 100}, {500, -300}});
  EXPECT_EQ(Knob(square), Vector2(200, 0));
  ExpectColor(picker->Color(), {0, 0, 0, 0.5f});  // the current alpha, not the colour given

  // The top of the bar is hue 6, the closing red row, so the square's corner is red again.
  Drag({{230, 100}, {240, 9000}});
  EXPECT_FLOAT_EQ(Knob(hue).y, 200);
  const auto satVal = square->GetComponent<eng::Image>()->GetSprite()->Texture();
  ExpectColor(satVal->GetPixel(1, 1), {1, 0, 0, 1}, 1e-2f);

  Drag({{100, 230}, {-50, 240}});
  EXPECT_EQ(Knob(alpha).x, 0);
  EXPECT_EQ(picker->Color().a, 0);
  Drag({{100, 230}, {900, 240}});
  EXPECT_EQ(picker->Color().a, 1);
}

TEST_F(ColorPickerTest, HueDragBlendsTheSquaresCorner) {
  picker->Color({1, 1, 1, 1});
  Drag({{230, 50}});  // hue 1.5: halfway from yellow to green
  // The mean of the painted yellow (1, 0.9216, 0.0157) and green (0, 1, 0), not of pure yellow,
  // hence a green of 0.9608.
  const Color corner{0.5f, 0.96078432f, 0.007843138f, 1};
  ExpectColor(square->GetComponent<eng::Image>()->GetSprite()->Texture()->GetPixel(1, 1), corner, 1e-2f);
  Drag({{199, 199}});
  // Saturation and value 0.995: mostly the corner, a little white, black for the rest.
  const float k = 0.995f * 0.995f, w = 0.005f * 0.995f;
  ExpectColor(picker->Color(), {corner.r * k + w, corner.g * k + w, corner.b * k + w, 1});
}

// Sizes are taken when a colour is set; an area of size 0 then gives fractions of 0.
TEST_F(ColorPickerTest, AnAreaOfSizeZeroGivesNoNaN) {
  hue->GetComponent<eng::RectTransform>()->SetSizeDelta({40, 0});
  square->GetComponent<eng::RectTransform>()->SetSizeDelta({0, 0});
  picker->Color({0.2f, 0.4f, 0.6f, 1});
  // The real sizes return so that the presses can land inside the areas; the picker still works
  // with the zero sizes it took when the colour was set.
  hue->GetComponent<eng::RectTransform>()->SetSizeDelta({40, 200});
  square->GetComponent<eng::RectTransform>()->SetSizeDelta({200, 200});
  Drag({{230, 20}, {230, 50}});
  Drag({{20, 20}, {30, 30}});
  const Color c = picker->Color();
  for (float channel : {c.r, c.g, c.b, c.a}) EXPECT_FALSE(std::isnan(channel));
  // Saturation and value of 0 give black; hue 0 leaves the square's corner red.
  ExpectColor(c, {0, 0, 0, 1});
  ExpectColor(square->GetComponent<eng::Image>()->GetSprite()->Texture()->GetPixel(1, 1), {1, 0, 0, 1}, 1e-2f);
}

}  // namespace
