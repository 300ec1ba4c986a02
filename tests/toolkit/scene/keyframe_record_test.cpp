/*
 * Checks Fo, a keyframe record made of a frame number, a child path in text and thirteen float
 * channels for position, rotation, scale and colour. Factories fill the frame and path and leave
 * the channels at 10000, the mark for unset. Chained setters then overwrite chosen channels, and a
 * later setter wins where two overlap. The table test runs each setter alone on a new record to
 * show what it leaves untouched, while the others look at chaining, time conversion and alpha.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "toolkit/scene/keyframe_record.hpp"

namespace {

using Velmor::Fo;

// Flattens the record into one vector, so a single comparison covers written and unwritten
// channels alike. The expected lists below rely on this order.
std::vector<float> Channels(const Fo& f) {
  return {f.px, f.py, f.pz, f.rx, f.ry, f.rz, f.sx, f.sy, f.sz, f.cr, f.cg, f.cb, f.ca};
}

TEST(Fo, DefaultsAndFactories) {
  const Fo f = Fo::F(30);
  EXPECT_EQ(f.frm, 30);
  EXPECT_EQ(f.childs, u"0");
  for (float c : Channels(f)) EXPECT_EQ(c, 10000.0f);
  EXPECT_EQ(Fo::Fc(30).childs, u"");
  EXPECT_EQ(Fo::Fc(10, 3).childs, u"3");
  // The number is one child index written in decimal, so 12 stays "12"; the vector form separates
  // its indices with spaces.
  EXPECT_EQ(Fo::Fc(0.5f, 12).childs, u"12");
  EXPECT_EQ(Fo::F(std::vector<int>{1, 0}).childs, u"1 0");
  EXPECT_EQ(Fo::F(std::vector<int>{}).childs, u"");
  EXPECT_EQ(Fo::F(7, u"0 2").childs, u"0 2");
  // After frame and path, the constructor takes its values in the same order as Channels.
  const Fo full(5, u"1", 1, 2, 3, 4, 5, 6, 7, 8, 9, 0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(Channels(full), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(Fo, FramesFromSeconds) {
  // The argument type decides the unit: a float is seconds at 60 frames each, an int is a frame
  // number. So F(0.5f) is frame 30, and F(2.0f) is 120 where F(2) would be 2.
  EXPECT_EQ(Fo::F(0.5f).frm, Fo::F(30).frm);
  // 0.51 * 60 = 30.6 is cut down to 30, not rounded. In the same way 1.999 seconds gives 119.94
  // and so 119.
  EXPECT_EQ(Fo::F(0.51f).frm, 30);
  EXPECT_EQ(Fo::F(2.0f, u"").frm, 120);
  EXPECT_EQ(Fo().Frm(1.999f).frm, 119);
  EXPECT_EQ(Fo().Frm(4).Path(std::vector<int>{0, 2}).childs, u"0 2");
}

TEST(Fo, FluentSettersWriteOnlyTheirChannels) {
  Fo f;
  // Each setter returns the record itself, not a copy, so the chain edits f. Sxy comes after Sx
  // and replaces its 7 with 8, while rx and sz were never named and stay unset.
  Fo& same = f.Pxz(1, 3).Py(2).Ryz(5, 6).Sx(7).Sxy(8, 9);
  EXPECT_EQ(&same, &f);
  EXPECT_EQ(Channels(f), (std::vector<float>{1, 2, 3, 10000, 5, 6, 8, 9, 10000, 10000, 10000, 10000, 10000}));
  f.P(4.0f).R(eng::Vector3(1, 2, 3)).S(0.5f);
  EXPECT_EQ(f.px, 4.0f);
  EXPECT_EQ(f.pz, 4.0f);
  EXPECT_EQ(f.rz, 3.0f);
  EXPECT_EQ(f.sy, 0.5f);
  // A quaternion is stored as Euler angles in degrees, and -90 comes back as its equivalent 270.
  f.R(eng::Quaternion::Euler(0, -90, 0));
  EXPECT_NEAR(f.rx, 0.0f, 1e-3f);
  EXPECT_NEAR(f.ry, 270.0f, 1e-3f);
  EXPECT_NEAR(f.rz, 0.0f, 1e-3f);
}

// Each setter on a fresh record: the channels it writes, every other one still unset (U). Channels in the order
// px py pz, rx ry rz, sx sy sz, cr cg cb ca.
TEST(Fo, EachSetterWritesExactlyItsChannels) {
  constexpr float U = 10000.0f;
  struct Case {
    const char* name;
    std::function<void(Fo&)> set;
    std::vector<float> channels;
  };
  // Hex colours are read as byte pairs over 255: in "#FF003380" red is 1, green 0, blue 51/255 =
  // 0.2 and alpha 128/255. The C forms drop the alpha and the Ca forms keep it. For Ca, a hex text
  // without alpha means 1, and the leading # may be left out.
  const std::vector<Case> cases{
      {"P(x, y, z)", [](Fo& f) { f.P(1, 2, 3); }, {1, 2, 3, U, U, U, U, U, U, U, U, U, U}},
      {"P(vector)", [](Fo& f) { f.P(eng::Vector3(1, 2, 3)); }, {1, 2, 3, U, U, U, U, U, U, U, U, U, U}},
      {"P(v)", [](Fo& f) { f.P(4.0f); }, {4, 4, 4, U, U, U, U, U, U, U, U, U, U}},
      {"Pxy", [](Fo& f) { f.Pxy(1, 2); }, {1, 2, U, U, U, U, U, U, U, U, U, U, U}},
      {"Pxz", [](Fo& f) { f.Pxz(1, 2); }, {1, U, 2, U, U, U, U, U, U, U, U, U, U}},
      {"Pyz", [](Fo& f) { f.Pyz(1, 2); }, {U, 1, 2, U, U, U, U, U, U, U, U, U, U}},
      {"Px", [](Fo& f) { f.Px(1); }, {1, U, U, U, U, U, U, U, U, U, U, U, U}},
      {"Py", [](Fo& f) { f.Py(1); }, {U, 1, U, U, U, U, U, U, U, U, U, U, U}},
      {"Pz", [](Fo& f) { f.Pz(1); }, {U, U, 1, U, U, U, U, U, U, U, U, U, U}},
      {"R(x, y, z)", [](Fo& f) { f.R(1, 2, 3); }, {U, U, U, 1, 2, 3, U, U, U, U, U, U, U}},
      {"R(vector)", [](Fo& f) { f.R(eng::Vector3(1, 2, 3)); }, {U, U, U, 1, 2, 3, U, U, U, U, U, U, U}},
      {"R(v)", [](Fo& f) { f.R(4.0f); }, {U, U, U, 4, 4, 4, U, U, U, U, U, U, U}},
      {"Rxy", [](Fo& f) { f.Rxy(1, 2); }, {U, U, U, 1, 2, U, U, U, U, U, U, U, U}},
      {"Rxz", [](Fo& f) { f.Rxz(1, 2); }, {U, U, U, 1, U, 2, U, U, U, U, U, U, U}},
      {"Ryz", [](Fo& f) { f.Ryz(1, 2); }, {U, U, U, U, 1, 2, U, U, U, U, U, U, U}},
      {"Rx", [](Fo& f) { f.Rx(1); }, {U, U, U, 1, U, U, U, U, U, U, U, U, U}},
      {"Ry", [](Fo& f) { f.Ry(1); }, {U, U, U, U, 1, U, U, U, U, U, U, U, U}},
      {"Rz", [](Fo& f) { f.Rz(1); }, {U, U, U, U, U, 1, U, U, U, U, U, U, U}},
      {"S(x, y, z)", [](Fo& f) { f.S(1, 2, 3); }, {U, U, U, U, U, U, 1, 2, 3, U, U, U, U}},
      {"S(vector)", [](Fo& f) { f.S(eng::Vector3(1, 2, 3)); }, {U, U, U, U, U, U, 1, 2, 3, U, U, U, U}},
      {"S(v)", [](Fo& f) { f.S(4.0f); }, {U, U, U, U, U, U, 4, 4, 4, U, U, U, U}},
      {"Sxy", [](Fo& f) { f.Sxy(1, 2); }, {U, U, U, U, U, U, 1, 2, U, U, U, U, U}},
      {"Sxz", [](Fo& f) { f.Sxz(1, 2); }, {U, U, U, U, U, U, 1, U, 2, U, U, U, U}},
      {"Syz", [](Fo& f) { f.Syz(1, 2); }, {U, U, U, U, U, U, U, 1, 2, U, U, U, U}},
      {"Sx", [](Fo& f) { f.Sx(1); }, {U, U, U, U, U, U, 1, U, U, U, U, U, U}},
      {"Sy", [](Fo& f) { f.Sy(1); }, {U, U, U, U, U, U, U, 1, U, U, U, U, U}},
      {"Sz", [](Fo& f) { f.Sz(1); }, {U, U, U, U, U, U, U, U, 1, U, U, U, U}},
      {"C(r, g, b, a)", [](Fo& f) { f.C(0.1f, 0.2f, 0.3f, 0.4f); },
       {U, U, U, U, U, U, U, U, U, 0.1f, 0.2f, 0.3f, 0.4f}},
      {"C(r, g, b)", [](Fo& f) { f.C(0.1f, 0.2f, 0.3f); }, {U, U, U, U, U, U, U, U, U, 0.1f, 0.2f, 0.3f, U}},
      {"C(colour)", [](Fo& f) { f.C(eng::Color(0.1f, 0.2f, 0.3f, 0.4f)); },
       {U, U, U, U, U, U, U, U, U, 0.1f, 0.2f, 0.3f, U}},
      {"Ca(colour)", [](Fo& f) { f.Ca(eng::Color(0.1f, 0.2f, 0.3f, 0.4f)); },
       {U, U, U, U, U, U, U, U, U, 0.1f, 0.2f, 0.3f, 0.4f}},
      {"C(hex)", [](Fo& f) { f.C(u"#FF003380"); }, {U, U, U, U, U, U, U, U, U, 1, 0, 0.2f, U}},
      {"Ca(hex)", [](Fo& f) { f.Ca(u"#FF003380"); }, {U, U, U, U, U, U, U, U, U, 1, 0, 0.2f, 128.0f / 255.0f}},
      {"Ca(hex) without alpha", [](Fo& f) { f.Ca(u"FF0033"); }, {U, U, U, U, U, U, U, U, U, 1, 0, 0.2f, 1}},
      {"Cr", [](Fo& f) { f.Cr(0.5f); }, {U, U, U, U, U, U, U, U, U, 0.5f, U, U, U}},
      {"Cg", [](Fo& f) { f.Cg(0.5f); }, {U, U, U, U, U, U, U, U, U, U, 0.5f, U, U}},
      {"Cb", [](Fo& f) { f.Cb(0.5f); }, {U, U, U, U, U, U, U, U, U, U, U, 0.5f, U}},
      {"Ca(a)", [](Fo& f) { f.Ca(0.5f); }, {U, U, U, U, U, U, U, U, U, U, U, U, 0.5f}},
  };
  for (const Case& c : cases) {
    // Frame and path get values unlike the factory defaults, so a setter that touched or reset
    // them would be noticed.
    Fo f = Fo::F(7, u"1 2");
    c.set(f);
    const std::vector<float> channels = Channels(f);
    // Stops the test on a length mismatch, since the loop below indexes both vectors with one
    // counter.
    ASSERT_EQ(channels.size(), c.channels.size());
    // Floats near 10000 lie about 0.001 apart, so the 1e-6 tolerance demands an exact match for
    // unset channels and only allows rounding in the small ones.
    for (std::size_t i = 0; i < channels.size(); ++i)
      EXPECT_NEAR(channels[i], c.channels[i], 1e-6f) << c.name << " channel " << i;
    EXPECT_EQ(f.frm, 7) << c.name;
    EXPECT_EQ(f.childs, u"1 2") << c.name;
  }
}

TEST(Fo, ColourSettersAndAlpha) {
  Fo f;
  // C ignores the alpha of the colour it is given, so the 0 written by Ca(0.0f) survives although
  // the colour has alpha 1.
  f.Ca(0.0f).C(eng::Color(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(f.cr, 1.0f);
  EXPECT_EQ(f.cb, 0.25f);
  EXPECT_EQ(f.ca, 0.0f);
  // Given a colour, Ca writes all four channels; given a single float, it writes alpha alone.
  f.Ca(eng::Color(0, 0, 0, 0.75f));
  EXPECT_EQ(f.ca, 0.75f);
  f.C(u"#FF000080");
  EXPECT_EQ(f.cr, 1.0f);
  EXPECT_EQ(f.cg, 0.0f);
  EXPECT_EQ(f.ca, 0.75f);
  f.Ca(u"#00FF0080");
  EXPECT_EQ(f.cg, 1.0f);
  EXPECT_NEAR(f.ca, 128.0f / 255.0f, 1e-6f);
  // Cg replaces only the green just written, and the alpha from the last hex text is still there.
  f.C(0.1f, 0.2f, 0.3f).Cg(0.9f);
  EXPECT_EQ(f.cg, 0.9f);
  EXPECT_NEAR(f.ca, 128.0f / 255.0f, 1e-6f);
}

}  // namespace
