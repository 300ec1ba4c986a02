#include <gtest/gtest.h>

#include <vector>

#include "engine/math/quaternion.hpp"
#include "toolkit/scene/keyframe_record.hpp"

namespace {

using Velmor::Fo;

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
  EXPECT_EQ(Fo::Fc(0.5f, 12).childs, u"12");
  EXPECT_EQ(Fo::F(std::vector<int>{1, 0}).childs, u"1 0");
  EXPECT_EQ(Fo::F(std::vector<int>{}).childs, u"");
  EXPECT_EQ(Fo::F(7, u"0 2").childs, u"0 2");
  const Fo full(5, u"1", 1, 2, 3, 4, 5, 6, 7, 8, 9, 0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(Channels(full), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(Fo, FramesFromSeconds) {
  EXPECT_EQ(Fo::F(0.5f).frm, Fo::F(30).frm);
  EXPECT_EQ(Fo::F(0.51f).frm, 30);
  EXPECT_EQ(Fo::F(2.0f, u"").frm, 120);
  EXPECT_EQ(Fo().Frm(1.999f).frm, 119);
  EXPECT_EQ(Fo().Frm(4).Path(std::vector<int>{0, 2}).childs, u"0 2");
}

TEST(Fo, FluentSettersWriteOnlyTheirChannels) {
  Fo f;
  Fo& same = f.Pxz(1, 3).Py(2).Ryz(5, 6).Sx(7).Sxy(8, 9);
  EXPECT_EQ(&same, &f);
  EXPECT_EQ(Channels(f), (std::vector<float>{1, 2, 3, 10000, 5, 6, 8, 9, 10000, 10000, 10000, 10000, 10000}));
  f.P(4.0f).R(eng::Vector3(1, 2, 3)).S(0.5f);
  EXPECT_EQ(f.px, 4.0f);
  EXPECT_EQ(f.pz, 4.0f);
  EXPECT_EQ(f.rz, 3.0f);
  EXPECT_EQ(f.sy, 0.5f);
  f.R(eng::Quaternion::Euler(0, -90, 0));
  EXPECT_NEAR(f.rx, 0.0f, 1e-3f);
  EXPECT_NEAR(f.ry, 270.0f, 1e-3f);
  EXPECT_NEAR(f.rz, 0.0f, 1e-3f);
}

TEST(Fo, ColourSettersAndAlpha) {
  Fo f;
  f.Ca(0.0f).C(eng::Color(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(f.cr, 1.0f);
  EXPECT_EQ(f.cb, 0.25f);
  EXPECT_EQ(f.ca, 0.0f);
  f.Ca(eng::Color(0, 0, 0, 0.75f));
  EXPECT_EQ(f.ca, 0.75f);
  f.C(u"#FF000080");
  EXPECT_EQ(f.cr, 1.0f);
  EXPECT_EQ(f.cg, 0.0f);
  EXPECT_EQ(f.ca, 0.75f);
  f.Ca(u"#00FF0080");
  EXPECT_EQ(f.cg, 1.0f);
  EXPECT_NEAR(f.ca, 128.0f / 255.0f, 1e-6f);
  f.C(0.1f, 0.2f, 0.3f).Cg(0.9f);
  EXPECT_EQ(f.cg, 0.9f);
  EXPECT_NEAR(f.ca, 128.0f / 255.0f, 1e-6f);
}

}  // namespace
