/*
 * Covers the ExtGo shorthands for what an object shows: colour, text, renderer materials, trails
 * and particle systems. Each call finds the component on the object it is given, and the tests
 * then read the component directly to see where the write landed. Colour and text calls tolerate
 * an object with no suitable component, while the material, trail and particle calls tested on a
 * bare object throw NullReference. The harness member keeps the engine running for each test and
 * is stepped after a Destroy.
 */
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/destroy.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "toolkit/scene/ext_com_col.hpp"

namespace {

using namespace Velmor;
using eng::Color;
using eng::Ref;
using eng::SceneObject;

class ExtGoVisualsTest : public ::testing::Test {
 protected:
  eng::Harness harness;
};

TEST_F(ExtGoVisualsTest, ColourGoesThroughTheFirstPresentColourComponent) {
  auto none = SceneObject::Create();
  EXPECT_EQ(ExtGo::GetCol(none), Color(0, 0, 0, 0));
  // The second argument is the fallback returned when no component carries a colour.
  EXPECT_EQ(ExtGo::GetCol(none, Color::red), Color::red);
  ExtGo::SetCol(none, Color::red);  // nothing to colour
  ExtGo::ColA(none, 0.5f);

  auto mesh = SceneObject::Create();
  mesh->AddComponent<eng::TextMesh>()->SetColor(Color::blue);
  EXPECT_EQ(ExtGo::GetCol(mesh), Color::blue);

  auto both = SceneObject::Create();
  const auto image = both->AddComponent<eng::Image>();
  const auto text = both->AddComponent<eng::Text>();
  text->SetColor(Color::green);
  image->SetColor(Color(1, 0, 0, 1));
  // Only alpha changes: the image keeps its red of 1, and the text beside it is left alone.
  ExtGo::ColA(both, 0.5f);
  EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5f));
  ExtGo::SetCol(both, Color::blue);
  EXPECT_EQ(image->GetColor(), Color::blue);
  EXPECT_EQ(text->GetColor(), Color::green);

  eng::Destroy(image);  // a destroyed component no longer counts
  harness.Step();
  // Both earlier writes went to the image, so the text still holds its own green. Reading green
  // shows the lookup has moved on to the text.
  EXPECT_EQ(ExtGo::GetCol(both), Color::green);
}

TEST_F(ExtGoVisualsTest, TextGoesThroughTheFirstPresentTextComponent) {
  auto none = SceneObject::Create();
  EXPECT_EQ(ExtGo::GetText(none), u"");
  EXPECT_EQ(ExtGo::GetText(none, u"fallback"), u"fallback");
  ExtGo::SetText(none, u"x");

  auto a = SceneObject::Create();
  const auto text3d = a->AddComponent<eng::Text3D>();
  text3d->SetText(u"3d");
  EXPECT_EQ(ExtGo::GetText(a), u"3d");
  const auto ui = a->AddComponent<eng::Text>();
  // Text was added after Text3D yet receives the write, so the component's type decides the order
  // of preference, not the order of adding.
  ExtGo::SetText(a, u"ui");
  EXPECT_EQ(ui->GetText(), u"ui");
  EXPECT_EQ(text3d->GetText(), u"3d");

  auto m = SceneObject::Create();
  m->AddComponent<eng::TextMesh>();
  m->AddComponent<eng::Text3D>();
  ExtGo::SetText(m, u"mesh");
  EXPECT_EQ(m->GetComponent<eng::TextMesh>()->GetText(), u"mesh");
  EXPECT_EQ(m->GetComponent<eng::Text3D>()->GetText(), u"");
}

// Builds an object whose renderer refers to the given materials as shared ones, so two objects can
// start from the same material.
Ref<SceneObject> WithRenderer(std::vector<Ref<eng::Material>> shared) {
  auto a = SceneObject::Create();
  a->AddComponent<eng::MeshRenderer>()->SetSharedMaterials(std::move(shared));
  return a;
}

TEST_F(ExtGoVisualsTest, MaterialsArePerRendererCopies) {
  const auto shared = eng::MakeRef<eng::Material>(u"Wall");
  auto a = WithRenderer({shared});
  auto b = WithRenderer({shared});
  // Writing through a gives its renderer a copy of its own first. The shared material, and b which
  // also started from it, therefore stay white.
  ExtGo::RenMatCol(a, Color::red);
  EXPECT_EQ(ExtGo::RenMatCol(a), Color::red);
  EXPECT_EQ(shared->GetColor(), Color::white);
  EXPECT_EQ(ExtGo::RenMatCol(b), Color::white);
  // The copy is made once and then reused. If each call made a new one, earlier colour writes
  // would be lost.
  EXPECT_EQ(ExtGo::RenMat(a), ExtGo::RenMat(a));
  EXPECT_NE(ExtGo::RenMat(a), shared);

  ExtGo::RenMatCol(a, "_EmissionColor", Color::blue);
  EXPECT_EQ(ExtGo::RenMatCol(a, "_EmissionColor"), Color::blue);
  // This property was set on a's copy alone; on b it reads as transparent black.
  EXPECT_EQ(ExtGo::RenMatCol(b, "_EmissionColor"), Color(0, 0, 0, 0));

  const auto own = eng::MakeRef<eng::Material>(u"Own");
  ExtGo::RenMat(b, own);
  EXPECT_EQ(ExtGo::RenMat(b)->Name(), u"Own");
  // With no renderer there is nothing to return a material from, so the call throws, unlike the
  // colour and text getters with their fallbacks.
  EXPECT_THROW(ExtGo::RenMat(SceneObject::Create()), eng::NullReference);
}

TEST_F(ExtGoVisualsTest, MaterialsByNamePrefixAndOverTheSubtree) {
  auto a = WithRenderer({eng::MakeRef<eng::Material>(u"Floor"), eng::MakeRef<eng::Material>(u"WallBlue")});
  const auto mats = ExtGo::RenMats(a);
  ASSERT_EQ(mats.size(), 2u);
  // The name is matched as a prefix, so "Wall" finds "WallBlue" at index 1.
  EXPECT_EQ(ExtGo::MatFindName(a, u"Wall"), mats[1]);
  EXPECT_EQ(ExtGo::MatFindName(a, u""), mats[0]);
  EXPECT_TRUE(ExtGo::MatFindName(a, u"Roof").IsNull());

  auto child = WithRenderer({eng::MakeRef<eng::Material>(u"Door")});
  child->GetTransform()->SetParent(a->GetTransform());
  // The order is a's two materials, the same two again, then the child's: 2 + 2 + 1 = 5. Entries
  // equal those in mats because the calls return the same per-renderer copies.
  const auto list = ExtGo::MatListTransparent(a);
  // a's own renderer is listed twice by Gca while a is active in the scene.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0], mats[0]);
  EXPECT_EQ(list[2], mats[0]);
  EXPECT_EQ(list[4], ExtGo::RenMat(child));
  for (const auto& mat : list) EXPECT_EQ(mat->RenderQueue(), 3000);
  // Deactivating a also makes its child inactive in the hierarchy. The two entries left match a's
  // own pair counted once.
  a->SetActive(false);
  EXPECT_EQ(ExtGo::MatList(a).size(), 2u);
}

TEST_F(ExtGoVisualsTest, TrailSettings) {
  auto a = SceneObject::Create();
  const auto trail = a->AddComponent<eng::TrailRenderer>();
  // With a value these calls write to the trail; without one they read it back.
  ExtGo::TrlTm(a, 2.0f);
  ExtGo::TrlMinVerDis(a, 0.3f);
  ExtGo::TrlAutoDes(a, true);
  ExtGo::TrlEm(a, false);
  ExtGo::TrlNumCorVer(a, 4);
  eng::Gradient g;
  g.mode = eng::GradientMode::Fixed;
  ExtGo::TrlCg(a, g);
  EXPECT_FLOAT_EQ(trail->time, 2.0f);
  EXPECT_FLOAT_EQ(ExtGo::TrlMinVerDis(a), 0.3f);
  EXPECT_TRUE(ExtGo::TrlAutoDes(a));
  EXPECT_FALSE(ExtGo::TrlEm(a));
  EXPECT_EQ(ExtGo::TrlNumCorVer(a), 4);
  EXPECT_EQ(ExtGo::TrlCg(a).mode, eng::GradientMode::Fixed);
  // This is the reading form, and it needs a trail on the object.
  EXPECT_THROW(ExtGo::TrlTm(SceneObject::Create()), eng::NullReference);
}

TEST_F(ExtGoVisualsTest, ParticleCurveSettersSetTheCurveThenTheMultiplier) {
  auto a = SceneObject::Create();
  const auto ps = a->AddComponent<eng::ParticleSystem>();
  ExtGo::PsEmRot(a, 10.0f);
  EXPECT_EQ(ps->Emission().rateOverTime.mode, eng::ParticleSystemCurveMode::Constant);
  EXPECT_FLOAT_EQ(ps->Emission().rateOverTime.Evaluate(0.5f), 10.0f);
  EXPECT_FLOAT_EQ(ps->Emission().rateOverTime.curveMultiplier, 1.0f);

  const eng::MinMaxCurve curve(5.0f, eng::AnimationCurve::Linear(0, 0, 1, 1));
  // The curve arrives with a multiplier of 5, which the argument 2 must replace. Were the
  // multiplier set first, assigning the curve would bring 5 back and the middle would evaluate to
  // 2.5 instead of 1.
  ExtGo::PsEmRot(a, curve, 2.0f);
  EXPECT_EQ(ps->Emission().rateOverTime.mode, eng::ParticleSystemCurveMode::Curve);
  EXPECT_FLOAT_EQ(ps->Emission().rateOverTime.Evaluate(0.5f), 1.0f);  // 0.5 times the multiplier 2
  // A constant is not scaled by the curve multiplier: the size stays 3 although the multiplier is
  // 4.
  ExtGo::PsMainStaSz(a, 3.0f, 4.0f);
  EXPECT_FLOAT_EQ(ps->Main().startSize.Evaluate(0), 3.0f);
  EXPECT_FLOAT_EQ(ps->Main().startSize.curveMultiplier, 4.0f);
}

TEST_F(ExtGoVisualsTest, ParticleValueSetters) {
  auto a = SceneObject::Create();
  const auto ps = a->AddComponent<eng::ParticleSystem>();
  ExtGo::PsMainUseUnSclTm(a, true);
  EXPECT_TRUE(ps->Main().useUnscaledTime);
  // The flag is the inverse of useUnscaledTime, so passing true here undoes the call above.
  ExtGo::PsMainDt(a, true);
  EXPECT_FALSE(ps->Main().useUnscaledTime);
  ExtGo::PsMainMaxP(a, 50);
  ExtGo::PsMainLoop(a, false);
  ExtGo::PsMainStaC(a, eng::MinMaxGradient(Color::red));
  ExtGo::PsMainAutoRndSeed(a, false);
  // The seed is larger than INT_MAX (2147483647), so it survives only if it stays unsigned all the
  // way.
  ExtGo::PsMainRndSeed(a, 4000000000u);
  ExtGo::PsLvolDampen(a, 0.25f);
  ExtGo::PsEfInfMask(a, 6);
  EXPECT_EQ(ExtGo::PsMain(a)->maxParticles, 50);
  EXPECT_FALSE(ps->Main().loop);
  EXPECT_EQ(ps->Main().startColor.colorMax, Color::red);
  EXPECT_FALSE(ps->useAutoRandomSeed);
  EXPECT_EQ(ps->randomSeed, 4000000000u);
  EXPECT_FLOAT_EQ(ps->LimitVelocityOverLifetime().dampen, 0.25f);
  EXPECT_EQ(ps->ExternalForces().influenceMask, 6);

  ExtGo::PsEmSetBursts(a, eng::ParticleBurst(0.0f, std::int16_t(3)), eng::ParticleBurst(1.0f, std::int16_t(5)));
  ASSERT_EQ(ps->Emission().bursts.size(), 2u);
  EXPECT_FLOAT_EQ(ps->Emission().bursts[1].time, 1.0f);
  // The call replaces the whole list, so passing no bursts clears the two set above.
  ExtGo::PsEmSetBursts(a);
  EXPECT_TRUE(ps->Emission().bursts.empty());
}

TEST_F(ExtGoVisualsTest, ModuleViewsFailWithoutTheirSystem) {
  EXPECT_THROW(ExtGo::PsMain(SceneObject::Create()), eng::NullReference);
  EXPECT_THROW(ExtGo::PsEmRot(SceneObject::Create(), 1.0f), eng::NullReference);
  auto a = SceneObject::Create();
  const auto ps = a->AddComponent<eng::ParticleSystem>();
  // The view refers to the system's own module and is not a copy, so the radius written through it
  // shows up in ps.
  const auto shape = ExtGo::PsShp(a);
  shape->radius = 2.0f;
  EXPECT_FLOAT_EQ(ps->Shape().radius, 2.0f);
  eng::Destroy(a);
  harness.Step();
  // The view was obtained while the system lived, but it checks the system again on use. A
  // destroyed system gives MissingReference, whereas one that was never there gives NullReference.
  EXPECT_THROW(shape->radius = 1.0f, eng::MissingReference);
}

}  // namespace
