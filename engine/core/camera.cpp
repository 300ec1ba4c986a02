/*
 * Converts points between world, viewport and screen space, builds picking rays and supplies the
 * matrices for drawing. PixelRect gives the camera's area in pixels; Aspect follows from it, and
 * HalfHeight with Aspect gives the half extents that the point and ray conversions share. Screen
 * conversions are chained through viewport space. The results are computed on each call from the
 * transform, the public fields and the current screen size, so nothing needs refreshing after a
 * change.
 */
#include "engine/core/camera.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/finders.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/transform.hpp"

namespace eng {

Ref<Camera> Camera::Main() {
  for (auto& camera : FindObjectsOfType<Camera>())
    if (camera->Enabled() && camera->Owner()->CompareTag(u"MainCamera")) return camera;
  return Ref<Camera>();
}

std::vector<Ref<Camera>> Camera::AllCameras() {
  std::vector<Ref<Camera>> cameras;
  for (auto& camera : FindObjectsOfType<Camera>())
    if (camera->Enabled()) cameras.push_back(std::move(camera));
  // The sort must be stable so that cameras of equal depth keep the order in which they were
  // found.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
    return a->depth < b->depth;
  });
  return cameras;
}

Rect Camera::PixelRect() const {
  const auto w = static_cast<float>(Platform::ScreenWidth());
  const auto h = static_cast<float>(Platform::ScreenHeight());
  // Clamps the edges rather than the size, so a rectangle reaching off the screen is cut. With x
  // 0.5 and width 1 on an 800 pixel wide screen, the edges become 0.5 and 1, giving 400 pixels.
  const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f);
  const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f);
  const float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
  const float y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // A zero height gives 1, avoiding a division by zero.
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

float Camera::HalfHeight() const {
  if (orthographic) return orthographicSize;
  // Half the vertical angle in radians; 60 degrees gives tan(30°), about 0.577 per unit of
  // distance.
  return std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& transform = *GetTransform();
  const Vector3 local = Quaternion::Inverse(transform.Rotation()) * (world - transform.Position());
  const float halfH = HalfHeight();
  const float halfW = halfH * Aspect();
  // Perspective extents grow with distance, so they are scaled by the depth. With a 90 degree
  // view, half height 1, a point 2 up and 4 ahead gets y = 0.5 + 0.5 * 2 / 4 = 0.75.
  const float scale = orthographic ? 1.0f : local.z;
  return {0.5f + 0.5f * local.x / (halfW * scale), 0.5f + 0.5f * local.y / (halfH * scale), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& transform = *GetTransform();
  const float halfH = HalfHeight();
  const float halfW = halfH * Aspect();
  // Here z must carry the wanted distance: in perspective, z 0 collapses every viewport point onto
  // the camera's position. Viewport y 0.75 at z 4 with half height 1 gives back 0.5 * 4 = 2 up.
  const float scale = orthographic ? 1.0f : viewport.z;
  const Vector3 local((2.0f * viewport.x - 1.0f) * halfW * scale, (2.0f * viewport.y - 1.0f) * halfH * scale,
                      viewport.z);
  return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  // An empty rectangle divides by 1 instead of 0, so the result stays finite.
  const float w = pixels.width != 0.0f ? pixels.width : 1.0f;
  const float h = pixels.height != 0.0f ? pixels.height : 1.0f;
  return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Transform& transform = *GetTransform();
  const float halfH = HalfHeight();
  const float halfW = halfH * Aspect();
  const float sx = 2.0f * viewport.x - 1.0f;
  const float sy = 2.0f * viewport.y - 1.0f;
  const Quaternion rotation = transform.Rotation();
  if (orthographic) {
    // Orthographic rays are parallel: the viewport point moves the origin, not the direction.
    const Vector3 local(sx * halfW, sy * halfH, nearClipPlane);
    return Ray(transform.Position() + rotation * local, rotation * Vector3::forward);
  }
  // With local z 1, multiplying by nearClipPlane puts the origin exactly on the near plane,
  // off-centre points included.
  const Vector3 direction(sx * halfW, sy * halfH, 1.0f);
  return Ray(transform.Position() + rotation * (direction * nearClipPlane), rotation * direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& transform = *GetTransform();
  const Matrix4x4 world = Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::one);
  // The flip comes after the inverse, in camera space: a point 5 units ahead ends at z -5.
  return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * world.inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  if (orthographic)
    return Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                            orthographicSize, nearClipPlane, farClipPlane);
  return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

}  // namespace eng
