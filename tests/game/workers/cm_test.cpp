/*
 * Hangs a main camera under the rig cm and steps through its offset, zooms and shake. The
 * constructor places rig and target before the first frame, because the offset is taken when the
 * rig starts. A shake moves the child camera, while both kinds of zoom move the rig.
 */
#include "engine/core/camera.hpp"
#include "tests/game/workers/worker_fixture.hpp"

namespace {

class Camera : public Workers {
 protected:
  Camera() {
    auto main = eng::SceneObject::Create(u"Main Camera");
    main->SetTag(u"MainCamera");
    main->AddComponent<eng::Camera>();
    main->GetTransform()->SetParent(cm->tf(), false);
    cm->Tp({0, 10, -10});
    ls->Tp({1, 0, 1});
    harness.Step(1);
  }
  eng::Ref<eng::Transform> Main() const { return eng::Camera::Main()->GetTransform(); }
};

TEST_F(Camera, StartTakesTheOffsetToItsTarget) {
  EXPECT_EQ(cm->off, eng::Vector3(-1, 10, -11));
  EXPECT_EQ(cm->follow2Tf, ls->tf());
  auto other = eng::SceneObject::Create(u"Other")->GetTransform();
  other->SetPosition({3, 0, 3});
  cm->dOff = eng::Vector3::one;
  cm->UpdOff(ls->tf(), other);
  EXPECT_EQ(cm->off, eng::Vector3(-2, 10, -12));
  EXPECT_EQ(cm->dOff, eng::Vector3::zero);
}

TEST_F(Camera, ZoomTakesDistanceOverMagTimesDurAndIgnoresASecondZoom) {
  // The distance is 10, so the zoom takes 10 / (5 * 1) = 2 s: halfway after 60 frames, still on
  // its way after 119 and done by 121.
  cm->Zoom({0, 10, 0}, 5, 1);
  EXPECT_TRUE(Cm::IsZoom);
  cm->Zoom({50, 50, 50}, 5, 1);
  harness.Step(60);
  EXPECT_NEAR(cm->Tp().z, -5, 0.2f);
  harness.Step(59);
  EXPECT_LT(cm->Tp().z, 0);
  EXPECT_TRUE(Cm::IsZoom);
  harness.Step(2);
  EXPECT_EQ(cm->Tp(), eng::Vector3(0, 10, 0));
  EXPECT_FALSE(Cm::IsZoom);
}

TEST_F(Camera, ShakeMovesTheMainCameraAndEndsAtItsParentsOrigin) {
  cm->Shake(0.5f, 0.3f);
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    const eng::Vector3 p = Main()->LocalPosition();
    moved = moved || p != eng::Vector3::zero;
    // Allows 0.3 along two axes at once, whose length is 0.3 times the root of 2, about 0.424.
    EXPECT_LE(p.magnitude(), 0.3f * 1.42f);
    harness.Step(1);
  }
  EXPECT_TRUE(moved);
  harness.Step(20);
  EXPECT_EQ(Main()->LocalPosition(), eng::Vector3::zero);
  EXPECT_EQ(Main()->Position(), cm->Tp());
}

TEST_F(Camera, OffZoomMovesTheCameraOnlyAtTheEnd) {
  cm->OffZoom({0, 10, -5}, 5, 2);
  harness.Step(100);
  EXPECT_EQ(cm->Tp(), eng::Vector3(0, 10, -10));
  harness.Step(25);
  EXPECT_EQ(cm->Tp(), eng::Vector3(0, 10, -5));
}

}  // namespace
