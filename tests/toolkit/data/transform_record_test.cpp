/*
 * Compares transform records with values worked out by hand: first a table of builders, then
 * composition, point mapping with its inverse, setters against copies, and a record read from a
 * live scene object. Position, rotation and scale are compared within a tolerance, names exactly.
 * The records are const here, yet the setters change what they refer to, so the tests also pin
 * down which variables see a change and which do not.
 */
#include "tests/support/test_support.hpp"
#include "toolkit/data/transform_record.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"

using eng::Quaternion;
using eng::Vector3;
using Velmor::Tf;

namespace {

using testsupport::ExpectNear;

// Slack for the float rounding that trigonometry and Euler conversions leave behind.
constexpr float kTol = 1e-4f;

TEST(TfTest, FactoriesFillTheNamedPartsAndDefaultTheRest) {
  const Vector3 kP(1, 2, 3), kR(10, 20, 30), kS(4, 5, 6);
  // Each row spells out all four parts, so a builder that fills the wrong part or disturbs one it
  // was not given fails on that field.
  struct Case {
    const char* label;
    Tf tf;
    const char16_t* n;
    Vector3 p, r, s;
  };
  // A lone angle is expected about y and a lone scale on all three axes. The quaternion built from
  // -90 degrees must read back as 270.
  const Case cases[] = {
      {"R(90)", Tf::R(90), u"", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
      {"S(2)", Tf::S(2), u"", {0, 0, 0}, {0, 0, 0}, {2, 2, 2}},
      {"P(v)", Tf::P({1, 2, 3}), u"", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
      {"NPRS", Tf::NPRS(u"a", {1, 0, 0}, Vector3(10, 20, 30), Vector3(1, 2, 3)), u"a", {1, 0, 0}, {10, 20, 30}, {1, 2, 3}},
      {"NS", Tf::NS(u"b", 3), u"b", {0, 0, 0}, {0, 0, 0}, {3, 3, 3}},
      {"RS quaternion", Tf::RS(Quaternion::Euler(0, -90, 0), 1), u"", {0, 0, 0}, {0, 270, 0}, {1, 1, 1}},
      {"ctor (n, p)", Tf(u"c", Vector3(4, 5, 6)), u"c", {4, 5, 6}, {0, 0, 0}, {1, 1, 1}},
      {"ctor (p, r, s)", Tf(Vector3(1, 1, 1), Vector3(0, 45, 0), Vector3(2, 2, 2)), u"", {1, 1, 1}, {0, 45, 0}, {2, 2, 2}},
      // Two or three vectors of distinct values, each in its own part.
      {"NPR", Tf::NPR(u"a", kP, kR), u"a", kP, kR, {1, 1, 1}},
      {"NPS", Tf::NPS(u"a", kP, kS), u"a", kP, {0, 0, 0}, kS},
      {"NRS", Tf::NRS(u"a", kR, kS), u"a", {0, 0, 0}, kR, kS},
      {"PRS", Tf::PRS(kP, kR, kS), u"", kP, kR, kS},
      {"PR", Tf::PR(kP, kR), u"", kP, kR, {1, 1, 1}},
      {"PS", Tf::PS(kP, kS), u"", kP, {0, 0, 0}, kS},
      {"RS", Tf::RS(kR, kS), u"", {0, 0, 0}, kR, kS},
      {"Pr", Tf::N(u"b").Pr(kP, kR), u"b", kP, kR, {1, 1, 1}},
      {"Ps", Tf::N(u"b").Ps(kP, kS), u"b", kP, {0, 0, 0}, kS},
      {"Rs", Tf::N(u"b").Rs(kR, kS), u"b", {0, 0, 0}, kR, kS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.tf->n, c.n);
    ExpectNear(c.tf->p, c.p, kTol);
    ExpectNear(c.tf->r, c.r, kTol);
    ExpectNear(c.tf->s, c.s, kTol);
  }
}

TEST(TfTest, ComposesParentFirst) {
  // Worked through: (0, 0, 1) scaled by 2 is (0, 0, 2), turned 90 degrees about y is (2, 0, 0),
  // moved by (1, 0, 0) is (3, 0, 0). The opposite order would give (1, 0, 1).
  const Tf a = Tf::PRS({1, 0, 0}, 90, 2);
  const Tf b = Tf::P({0, 0, 1});
  const Tf ab = a * b;
  ExpectNear(ab->p, {3, 0, 0}, kTol);
  ExpectNear(ab->r, {0, 90, 0}, kTol);
  ExpectNear(ab->s, {2, 2, 2}, kTol);
  EXPECT_EQ(ab->n, u"");
  // A longer chain equals composing it pairwise from the child end.
  const Tf c = Tf::PRS({0, 1, 0}, Vector3(30, 0, 0), Vector3(1, 3, 1));
  const Tf chain = Tf::MUL({a, b, c});
  const Tf pairwise = a * (b * c);
  ExpectNear(chain->p, pairwise->p, kTol);
  ExpectNear(chain->s, pairwise->s, kTol);
  // One orientation can have several Euler triples, so the quaternions are compared.
  EXPECT_TRUE(chain.q() == pairwise.q());
}

TEST(TfTest, SingleRecordChainIsThatRecord) {
  const Tf a = Tf::NP(u"door", {1, 2, 3});
  EXPECT_TRUE(Tf::MUL({a}) == a);
  EXPECT_TRUE(a.Mul() == a);
  const Tf withIdentity = a * Tf::New();
  // Multiplying by a default record keeps the position but drops the name, unlike the chain of one
  // above.
  EXPECT_FALSE(withIdentity == a);
  EXPECT_EQ(withIdentity->n, u"");
  ExpectNear(withIdentity->p, a->p, kTol);
  EXPECT_THROW(Tf::MUL(std::span<const Tf>()), eng::ArgumentError);
}

TEST(TfTest, PointMapsAndTheirInverse) {
  // The scale is uneven but has no zero, since a zero axis could not be undone by the inverse.
  const Tf tf = Tf::PRS({1, 2, 3}, Vector3(10, 70, 30), Vector3(2, 0.5f, 4));
  for (Vector3 v : {Vector3(0, 0, 0), Vector3(1, -2, 5), Vector3(-3, 0.25f, 8)}) {
    ExpectNear(tf.InvPnt(tf.Pnt(v)), v, kTol);
  }
  ExpectNear(Tf::PRS({1, 0, 0}, 90, 2).Pnt({0, 0, 1}), {3, 0, 0}, kTol);
  ExpectNear(tf.Rot({1, 2, 3}), tf.Dir({1, 2, 3}), kTol);
  ExpectNear(Tf::Dir(Vector3(0, 90, 0), {0, 0, 1}), {1, 0, 0}, kTol);
  // The offset from the pivot is (1, 0, 0); a quarter turn about y makes it (0, 0, -1), and adding
  // the pivot gives (1, 0, -1).
  ExpectNear(Tf::P({2, 0, 0}).RotAround({1, 0, 0}, {0, 1, 0}, 90), {1, 0, -1}, kTol);
  ExpectNear(Tf::LookAt({0, 0, 0}, {5, 0, 0}, {0, 1, 0}) * Vector3(0, 0, 1), {1, 0, 0}, kTol);
}

TEST(TfTest, SettersChangeTheSharedRecordCopiesDoNot) {
  const Tf a = Tf::N(u"a");
  // Taken before the setters run, so it shows their changes only if both variables share one
  // record.
  const Tf holder = a;
  const Tf returned = a.P_({1, 2, 3}).R_(90).S_(2);
  EXPECT_TRUE(returned == a);
  ExpectNear(holder->p, {1, 2, 3}, kTol);
  ExpectNear(holder->r, {0, 90, 0}, kTol);
  // Both copies come before the write of (9, 9, 9), which must not reach them.
  const Tf c = a.C();
  const Tf cn = a.Cn();
  EXPECT_EQ(c->n, u"");
  EXPECT_EQ(cn->n, u"a");
  a.Np(u"b", {9, 9, 9});
  ExpectNear(c->p, {1, 2, 3}, kTol);
  ExpectNear(cn->p, {1, 2, 3}, kTol);
  ExpectNear(cn->s, {2, 2, 2}, kTol);
}

TEST(TfTest, FromTransformTakesWorldValuesAndName) {
  auto parent = eng::SceneObject::Create(u"parent");
  auto child = eng::SceneObject::Create(u"door");
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  // Set after parenting and as a local value, so the parent's scale of 2 turns 1 into a world x of
  // 2.
  child->GetTransform()->SetLocalPosition({1, 0, 0});
  const Tf tf(*child->GetTransform());
  EXPECT_EQ(tf->n, u"door");
  ExpectNear(tf->p, {2, 0, 0}, kTol);
  ExpectNear(tf->s, {2, 2, 2}, kTol);
}

}  // namespace
