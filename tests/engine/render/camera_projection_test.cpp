/*
 * Checks a camera's conversions between world, screen and viewport space against each other and
 * against values worked out by hand for the 540 by 960 screen that the fixture sets. The
 * parameterised tests build a camera from a CameraCase and place their points relative to its
 * transform, so the same expectations hold for each pose and for both projections. The plain tests
 * after them pin the scale of each projection, the viewport rectangle and the choice of main
 * camera. Pixel values such as 270 and 480 follow from the fixture's screen size and must change
 * with it.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/support/test_support.hpp"

namespace eng {
namespace {

using testsupport::ExpectNear;

constexpr float kTol = 1e-3f;

struct CameraCase {
  const char* name;
  bool orthographic;
  Vector3 position;
  Vector3 euler;
};

class CameraProjectionTest : public RenderTest, public ::testing::WithParamInterface<CameraCase> {
 protected:
  // Reads the current CameraCase through GetParam(), so it can be called only while a
  // parameterised test runs.
  Ref<Camera> MakeCamera() {
    auto object = SceneObject::Create(u"Camera");
    object->GetTransform()->SetPosition(GetParam().position);
    object->GetTransform()->SetEulerAngles(GetParam().euler);
    auto camera = object->AddComponent<Camera>();
    camera->orthographic = GetParam().orthographic;
    return camera;
  }
};

TEST_P(CameraProjectionTest, WorldScreenWorldRoundTrip) {
  auto camera = MakeCamera();
  const Transform& t = *camera->GetTransform();
  // Points in the camera's own space. Each z is positive, so each point lies ahead of the camera,
  // and the last one sits exactly on the forward axis.
  for (const Vector3 local : {Vector3(0.5f, -1.0f, 4.0f), Vector3(-2.0f, 1.5f, 10.0f), Vector3(0.0f, 0.0f, 1.0f)}) {
    const Vector3 world = t.Position() + t.Rotation() * local;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // Screen z is the distance along the forward axis in world units, not a 0 to 1 depth value.
    // ScreenToWorldPoint needs it to find the one point meant among those that share a pixel.
    EXPECT_NEAR(screen.z, local.z, 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint(screen), world, kTol);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    ExpectNear(camera->ViewportToWorldPoint(viewport), world, kTol);
    ExpectNear(camera->ViewportToScreenPoint(viewport), screen, kTol);
  }
}

TEST_P(CameraProjectionTest, CentreOfScreenIsOnTheForwardAxis) {
  auto camera = MakeCamera();
  const Transform& t = *camera->GetTransform();
  const Vector3 ahead = t.Position() + t.Forward() * 7.0f;
  // Half of 540 is 270 and half of 960 is 480. The 7 passes through unchanged as depth.
  ExpectNear(camera->WorldToScreenPoint(ahead), Vector3(270.0f, 480.0f, 7.0f), kTol);
  ExpectNear(camera->WorldToViewportPoint(ahead), Vector3(0.5f, 0.5f, 7.0f), kTol);
  const Ray ray = camera->ScreenPointToRay(Vector3(270.0f, 480.0f, 0.0f));
  ExpectNear(ray.direction(), t.Forward(), kTol);
  // The ray starts on the near plane rather than at the camera, even though the screen point has z
  // 0.
  ExpectNear(ray.origin(), t.Position() + t.Forward() * camera->nearClipPlane, kTol);
}

TEST_P(CameraProjectionTest, RayThroughAPointPassesThroughIt) {
  auto camera = MakeCamera();
  const Transform& t = *camera->GetTransform();
  const Vector3 world = t.Position() + t.Rotation() * Vector3(1.0f, 2.0f, 6.0f);
  const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
  const Vector3 toPoint = world - ray.origin();
  // The cross product vanishes only when the point lies on the ray's line. That would also hold
  // for a ray pointing the opposite way, so the dot product below checks that the point is in
  // front of the origin.
  ExpectNear(Vector3::Cross(ray.direction(), toPoint), Vector3::zero, 1e-3f);
  EXPECT_GT(Vector3::Dot(ray.direction(), toPoint), 0.0f);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraProjectionTest,
                         ::testing::Values(CameraCase{"PerspectiveAtOrigin", false, {0, 0, 0}, {0, 0, 0}},
                                           CameraCase{"PerspectiveTurned", false, {3, 2, -5}, {20, 35, 0}},
                                           CameraCase{"OrthographicAtOrigin", true, {0, 0, 0}, {0, 0, 0}},
                                           CameraCase{"OrthographicTurned", true, {-1, 4, 2}, {45, -60, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, PerspectiveEdgesFollowTheFieldOfView) {
  auto camera = SceneObject::Create()->AddComponent<Camera>();
  camera->fieldOfView = 90.0f;  // half height 1 at distance 1
  // The field of view is vertical. At distance 2 the half height is 2 * tan(45 degrees) = 2, so y
  // = 2 lands on the top edge, viewport y 1.
  const Vector3 top = camera->WorldToViewportPoint(Vector3(0.0f, 2.0f, 2.0f));
  EXPECT_NEAR(top.y, 1.0f, 1e-5f);
  const float aspect = 540.0f / 960.0f;
  // The half width is the half height times the aspect: 2 * 0.5625 = 1.125 at distance 2, which is
  // the right edge.
  EXPECT_NEAR(camera->WorldToViewportPoint(Vector3(2.0f * aspect, 0.0f, 2.0f)).x, 1.0f, 1e-5f);
}

TEST_F(RenderTest, OrthographicSizeIsHalfTheViewHeight) {
  auto camera = SceneObject::Create()->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 3.0f;
  // The depths 9 and 1 differ on purpose: in an orthographic view the height on screen depends on
  // y alone.
  EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(0.0f, 3.0f, 9.0f)).y, 960.0f, 1e-3f);
  EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(0.0f, -3.0f, 1.0f)).y, 0.0f, 1e-3f);
}

TEST_F(RenderTest, ViewportRectMapsIntoItsPixels) {
  auto camera = SceneObject::Create()->AddComponent<Camera>();
  // The right half and lower half of the screen: x from 270 to 540 and y from 0 to 480, so the
  // centre is at (405, 240).
  camera->rect = Rect(0.5f, 0.0f, 0.5f, 0.5f);
  EXPECT_EQ(camera->PixelWidth(), 270);
  EXPECT_EQ(camera->PixelHeight(), 480);
  const Vector3 centre = camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 5.0f));
  EXPECT_NEAR(centre.x, 405.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 240.0f, 1e-3f);
  // Viewport coordinates count from the camera's own rectangle, not from the screen, so its left
  // edge at pixel 270 is 0.
  EXPECT_NEAR(camera->ScreenToViewportPoint(Vector3(270.0f, 0.0f, 0.0f)).x, 0.0f, 1e-6f);
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedOne) {
  EXPECT_TRUE(Camera::Main().IsNull());
  SceneObject::Create(u"Plain")->AddComponent<Camera>();
  auto disabledObject = SceneObject::Create(u"Disabled");
  disabledObject->SetTag(u"MainCamera");
  disabledObject->AddComponent<Camera>()->SetEnabled(false);
  auto mainObject = SceneObject::Create(u"Main");
  mainObject->SetTag(u"MainCamera");
  auto main = mainObject->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), main);
  // The component itself stays enabled here; an inactive object is enough to rule its camera out,
  // and neither the untagged nor the disabled camera takes its place.
  mainObject->SetActive(false);
  EXPECT_TRUE(Camera::Main().IsNull());
}

}  // namespace
}  // namespace eng
