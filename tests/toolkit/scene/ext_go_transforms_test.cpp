/*
 * Exercises the ExtGo shorthands for an object's transform: setting or adding to single axes,
 * scaling and turning in world terms, mapping points and directions between spaces, and moving or
 * aiming. The fixture places object a under a scaled but unrotated parent, so its world and local
 * values differ in position and scale yet agree in rotation. Tests that need a simpler pose create
 * their own root object. Within a test the calls build on each other, so the expected numbers
 * depend on their order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/harness.hpp"
#include "tests/engine/math/math_test_util.hpp"
#include "toolkit/scene/ext_go.hpp"

namespace {

using namespace Velmor;
using eng::Ref;
using eng::SceneObject;
using eng::Vector3;
using mathtest::Near;

class ExtGoTransformsTest : public ::testing::Test {
 protected:
  // a at world (5, 6, 7) under a parent at (1, 1, 1) scaled (2, 4, 1).
  void SetUp() override {
    parent->GetTransform()->SetPosition({1, 1, 1});
    parent->GetTransform()->SetLocalScale({2, 4, 1});
    a->GetTransform()->SetParent(parent->GetTransform());
    // Set after parenting, so the world position holds whatever the parenting did. Locally it is
    // ((5-1)/2, (6-1)/4, (7-1)/1).
    a->GetTransform()->SetPosition({5, 6, 7});
    a->GetTransform()->SetLocalScale({1, 1, 1});
  }
  // Members are built in declaration order and destroyed in reverse, so the harness exists before
  // both references and outlasts them.
  eng::Harness harness;
  Ref<SceneObject> parent = SceneObject::Create(u"parent");
  Ref<SceneObject> a = SceneObject::Create(u"a");
};

// One table row: op changes the object, and read picks the space in which the result is compared
// with expected.
struct AxisCase {
  const char* name;
  std::function<void(const Ref<SceneObject>&)> op;
  std::function<Vector3(const Ref<SceneObject>&)> read;
  Vector3 expected;
};

TEST_F(ExtGoTransformsTest, AxisFormsReplaceOrAddOnlyTheirAxes) {
  // ExtGo::Tp is both a one-argument reader and a setter, so a lambda is needed to pick the reader
  // for std::function.
  const auto tp = [](const Ref<SceneObject>& o) { return ExtGo::Tp(o); };
  const auto tlp = [](const Ref<SceneObject>& o) { return ExtGo::Tlp(o); };
  const auto tls = [](const Ref<SceneObject>& o) { return ExtGo::Tls(o); };
  const auto tle = [](const Ref<SceneObject>& o) { return ExtGo::Tle(o); };
  // The "TlpZ world" row writes a local value but reads a world one: local z 0 gives 0*1 + 1 = 1.
  // TeDyz goes the other way, and the angles match because the parent has no rotation.
  const AxisCase cases[] = {
      {"TpXz", [](auto& o) { ExtGo::TpXz(o, 1, 3); }, tp, {1, 6, 3}},
      {"TpDy", [](auto& o) { ExtGo::TpDy(o, 2); }, tp, {5, 8, 7}},
      {"TpX", [](auto& o) { ExtGo::TpX(o, -1); }, tp, {-1, 6, 7}},
      {"TpYz", [](auto& o) { ExtGo::TpYz(o, 0, 0); }, tp, {5, 0, 0}},
      {"TpD", [](auto& o) { ExtGo::TpD(o, 1, 1, 1); }, tp, {6, 7, 8}},
      {"TpDxz", [](auto& o) { ExtGo::TpDxz(o, 1, -1); }, tp, {6, 6, 6}},
      {"Tp", [](auto& o) { ExtGo::Tp(o, 0, 1, 2); }, tp, {0, 1, 2}},
      // local position (2, 1.25, 6) under the scaled parent
      {"TlpY", [](auto& o) { ExtGo::TlpY(o, 0); }, tlp, {2, 0, 6}},
      {"TlpDxy", [](auto& o) { ExtGo::TlpDxy(o, 1, 1); }, tlp, {3, 2.25f, 6}},
      {"TlpZ world", [](auto& o) { ExtGo::TlpZ(o, 0); }, tp, {5, 6, 1}},
      {"TlsD", [](auto& o) { ExtGo::TlsD(o, Vector3(1, 1, 1)); }, tls, {2, 2, 2}},
      {"TlsXy", [](auto& o) { ExtGo::TlsXy(o, 3, 4); }, tls, {3, 4, 1}},
      {"TlsDz", [](auto& o) { ExtGo::TlsDz(o, 0.5f); }, tls, {1, 1, 1.5f}},
      {"Tls", [](auto& o) { ExtGo::Tls(o, Vector3(2, 2, 2)); }, tls, {2, 2, 2}},
      {"TleY", [](auto& o) { ExtGo::TleY(o, 90); }, tle, {0, 90, 0}},
      {"TleDx", [](auto& o) { ExtGo::TleDx(o, 30); }, tle, {30, 0, 0}},
      {"TeDyz", [](auto& o) { ExtGo::TeDyz(o, 45, 10); }, tle, {0, 45, 10}},
  };
  for (const AxisCase& c : cases) {
    // The rows share one object, so the pose is restored before each. SetUp leaves rotation alone,
    // hence the separate reset; without it the 90 degrees of TleY would leak into TleDx.
    SetUp();
    a->GetTransform()->SetLocalRotation(eng::Quaternion::identity);
    c.op(a);
    EXPECT_TRUE(Near(c.read(a), c.expected)) << c.name;
  }
}

TEST_F(ExtGoTransformsTest, WorldScaleSettersDivideByTheWorldScale) {
  ExtGo::Ts(a, 1, 1, 1);  // world scale (2, 4, 1)
  EXPECT_TRUE(Near(ExtGo::Tls(a), {0.5f, 0.25f, 1}));
  EXPECT_TRUE(Near(ExtGo::Ts(a), {1, 1, 1}));
  // The parent's y scale is 4, so the local y must become 2 for a world y of 8.
  ExtGo::TsY(a, 8);
  EXPECT_TRUE(Near(ExtGo::Ts(a), {1, 8, 1}));
  ExtGo::TsXz(a, 4, 3);
  EXPECT_TRUE(Near(ExtGo::Ts(a), {4, 8, 3}));
}

TEST_F(ExtGoTransformsTest, WorldScaleAddersAddOnlyWhereTheLocalScaleIsOne) {
  ExtGo::TsDx(a, 0.5f);  // local 1, world 2
  EXPECT_TRUE(Near(ExtGo::Ts(a), {2.5f, 4, 1}));
  ExtGo::Tls(a, 2, 1, 1);  // local 2, world 4
  // The amount is divided by the object's own world scale and added to the local scale: 2 + 1/4 =
  // 2.25, so the world x grows by 0.5 to 4.5, not by 1.
  ExtGo::TsDx(a, 1);
  EXPECT_TRUE(Near(ExtGo::Tls(a), {2.25f, 1, 1}));
  EXPECT_TRUE(Near(ExtGo::Ts(a), {4.5f, 4, 1}));

  auto b = SceneObject::Create(u"b");
  b->GetTransform()->SetParent(parent->GetTransform(), false);
  ExtGo::TsD(a, Vector3(1, 0, 0));
  ExtGo::Tls(b, 2.25f, 1, 1);
  ExtGo::TsDx(b, 1);
  EXPECT_TRUE(Near(ExtGo::Tls(a), ExtGo::Tls(b)));
  // World y is 4 and z is 1, so the local values grow by 4/4 and 1/1.
  ExtGo::TsDyz(b, 4, 1);
  EXPECT_TRUE(Near(ExtGo::Tls(b), {2.25f + 1 / 4.5f, 2, 2}));
}

TEST_F(ExtGoTransformsTest, EulerSetterTurnsTheObject) {
  ExtGo::Tls(a, 1, 1, 1);
  ExtGo::TeY(a, 90);
  EXPECT_TRUE(Near(a->GetTransform()->Forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(a->GetTransform()->Up(), {0, 1, 0}));
  EXPECT_TRUE(mathtest::SameRotation(ExtGo::Tr(a), eng::Quaternion::Euler(0, 90, 0)));
  ExtGo::Tlr(a, eng::Quaternion::identity);
  EXPECT_TRUE(Near(ExtGo::Te(a), {0, 0, 0}));
}

TEST_F(ExtGoTransformsTest, MapsUseRotationScaleAndPosition) {
  auto s = SceneObject::Create(u"s");
  ExtGo::Tp(s, 3, 0, 0);
  ExtGo::Tls(s, 5, 5, 5);
  // Directions ignore scale, vectors take the scale of 5, and points also take the position.
  EXPECT_FLOAT_EQ(ExtGo::TfDir(s, 0, 0, 1).magnitude(), 1.0f);
  EXPECT_FLOAT_EQ(ExtGo::TfVec(s, Vector3(0, 0, 1)).magnitude(), 5.0f);
  EXPECT_TRUE(Near(ExtGo::TfPnt(s, 0, 0, 0), {3, 0, 0}));
  EXPECT_TRUE(Near(ExtGo::TfInvPnt(s, ExtGo::TfPnt(s, 1, 2, 3)), {1, 2, 3}));
  EXPECT_TRUE(Near(ExtGo::TfInvVec(s, 0, 5, 0), {0, 1, 0}));
  ExtGo::Te(s, 0, 90, 0);
  EXPECT_TRUE(Near(ExtGo::TfInvDir(s, 1, 0, 0), {0, 0, 1}));
}

TEST_F(ExtGoTransformsTest, TranslationAndRotationFollowTheChosenAxes) {
  auto t = SceneObject::Create(u"t");
  ExtGo::Te(t, 0, 90, 0);
  ExtGo::TfTra(t, 0, 0, 1);
  EXPECT_TRUE(Near(ExtGo::Tp(t), {1, 0, 0}));
  ExtGo::TfTra(t, Vector3(0, 0, 1), eng::Space::World);
  EXPECT_TRUE(Near(ExtGo::Tp(t), {1, 0, 1}));
  // A null transform reference means world axes, so z grows although the object faces +X.
  ExtGo::TfTra(t, 0, 0, 1, Ref<eng::Transform>());
  EXPECT_TRUE(Near(ExtGo::Tp(t), {1, 0, 2}));
  ExtGo::TfTra(t, Vector3(0, 0, 2), t->GetTransform());
  EXPECT_TRUE(Near(ExtGo::Tp(t), {3, 0, 2}));

  ExtGo::TfRot(t, 0, 90, 0);
  EXPECT_TRUE(Near(t->GetTransform()->Forward(), {0, 0, -1}));
  ExtGo::TfRot(t, Vector3(0, 1, 0), 180, eng::Space::World);
  EXPECT_TRUE(Near(t->GetTransform()->Forward(), {0, 0, 1}));
  // A quarter turn about Y through the origin takes (x, z) to (z, -x), so (3, 2) becomes (2, -3),
  // and the facing turns with it.
  ExtGo::TfRotAround(t, Vector3(0, 0, 0), Vector3(0, 1, 0), 90);
  EXPECT_TRUE(Near(ExtGo::Tp(t), {2, 0, -3}));
  EXPECT_TRUE(Near(t->GetTransform()->Forward(), {1, 0, 0}));

  ExtGo::TfLookAt(t, Vector3(2, 0, 10));
  EXPECT_TRUE(Near(t->GetTransform()->Forward(), {0, 0, 1}));
  ExtGo::TfLookAt(t, a->GetTransform());
  EXPECT_TRUE(Near(t->GetTransform()->Forward(), (Vector3(5, 6, 7) - Vector3(2, 0, -3)).normalized()));
}

}  // namespace
