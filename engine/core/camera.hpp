#pragma once
// A camera: perspective or orthographic projection from its transform, a viewport rectangle in screen
// fractions, and the clear settings a backend uses. Projections are pure math on the transform (position and
// rotation; scale ignored) and the screen size of the platform queries, so they work without a window.
// Screen points are pixels from the lower-left corner; viewport points are fractions of the camera's
// rectangle; the z of both is the distance in front of the camera along its forward axis.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Component {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  // The first enabled camera tagged "MainCamera" on an object active in the scene, in creation order; null
  // when none.
  static Ref<Camera> Main();
  // Enabled cameras on objects active in the scene, by depth (then creation order).
  static std::vector<Ref<Camera>> AllCameras();

  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled) noexcept { enabled_ = enabled; }

  bool orthographic = false;
  float fieldOfView = 60.0f;  // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport in screen fractions
  float depth = 0.0f;  // cameras draw in ascending depth
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};

  // Pixel rectangle of the viewport on the screen, and its size.
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point (z ignored).
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // For drawing: world to view space (looking along -z, as the projection expects) and the projection.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

 private:
  // Half extents of the view at distance 1 (perspective) or of the view volume (orthographic).
  float HalfHeight() const;

  bool enabled_ = true;
};

}  // namespace eng
