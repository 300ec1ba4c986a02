/*
 * Places world targets on the screen. ScreenPos projects a transform to shares of the screen from
 * 0 to 1 and IsOnScreen judges such a position, while GetPivot and Marge work in pixels. Pixel
 * sizes come from the camera mCam picks at each call, or from the platform's screen when there is
 * none, so nothing is cached between calls. RetineAspect and SclRect stand apart: they scale by
 * the manager's reference resolution and the platform's screen size, not the camera's.
 */
#include <cmath>

#include "engine/core/platform.hpp"
#include "engine/math/scalar.hpp"
#include "game/hud/name_tags.hpp"

namespace HWPUtility {
namespace {

using eng::Mathf;
using eng::Vector2;
using eng::Vector3;

int PixelW() {
  const auto cam = mCam();
  return cam.Present() ? cam->PixelWidth() : eng::Platform::ScreenWidth();
}

int PixelH() {
  const auto cam = mCam();
  return cam.Present() ? cam->PixelHeight() : eng::Platform::ScreenHeight();
}

// The distance from v up to m, capped at 50 and 0 once v passes m; it turns negative when the span
// from v to v + size reaches m. With m = 500 and size = 100, v = 300 gives 50 and v = 480 gives
// -20.
float Signed(float m, float v, float size) { return Mathf::Clamp(m - v, 0.0f, 50.0f) * (v + size < m ? 1.0f : -1.0f); }

}  // namespace

eng::Ref<eng::Camera> mCam() {
  if (auto main = eng::Camera::Main(); main.Present()) return main;
  const auto cameras = eng::Camera::AllCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

float GetScreenSlope() { return static_cast<float>(PixelH()) / static_cast<float>(PixelW()); }

// Halved as an integer, so an odd width rounds down: 1081 gives 540.
float MidW() { return static_cast<float>(PixelW() / 2); }

float MidH() { return static_cast<float>(PixelH() / 2); }

float HalfSz(float s) { return s * 0.5f; }

// Degrees in -90 to 270: atan covers only the right half-plane, so a negative dx adds 180. From
// (0, 0) to (-1, -1) atan gives 45 and the result is 225. A vertical line is handled apart to
// avoid dividing by zero, and equal points give 0.
float GetRot(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  float rot = 0;
  if (dx != 0) {
    rot = std::atan(dy / dx) * Mathf::Rad2Deg;
  } else if (dy != 0) {
    rot = dy > 0 ? 90.0f : -90.0f;
  }
  return dx < 0 ? rot + 180 : rot;
}

// Follows the ray from the screen centre through (x, y) to the border, inset by half of size so
// that the whole element stays visible. At 1000 x 500 with size 100, (1500, 450) has dx = 1000 and
// dy = 200, meets the right side with t = 450 / 1000, and gives (950, 340).
Vector2 GetPivot(float x, float y, float size) {
  const auto W = static_cast<float>(PixelW());
  const auto H = static_cast<float>(PixelH());
  const float dx = x - W / 2;
  const float dy = y - H / 2;
  const float half = HalfSz(size);
  // The centre has no direction, and t below would divide by zero.
  if (dx == 0 && dy == 0) return {x, y};
  // |dy / dx| above the slope H / W, without dividing by dx.
  if (std::abs(dy) * W > H * std::abs(dx)) {
    const float t = (MidH() - half) / std::abs(dy);
    return {MidW() + dx * t, dy < 0 ? half : H - half};
  }
  const float t = (MidW() - half) / std::abs(dx);
  return {dx < 0 ? half : W - half, MidH() + dy * t};
}

Vector2 Marge(Vector2 v, float size) { return {Signed(MidW(), v.x, size), Signed(MidH(), v.y, size)}; }

float RetineAspect() {
  const auto manager = HWPManager::I();
  if (!manager.Present()) return 1;
  const Vector2 ref = manager->m_ReferenceResolution;
  const auto w = static_cast<float>(eng::Platform::ScreenWidth());
  const auto h = static_cast<float>(eng::Platform::ScreenHeight());
  // The logarithms below need positive ratios.
  if (w <= 0 || h <= 0 || ref.x <= 0 || ref.y <= 0) return 1;
  const float match = Mathf::Clamp01(manager->m_MatchWidthOrHeight);
  // Blends the width and height ratios in log space, so doubling one and halving the other cancel
  // out at match 0.5. Ratios 2 and 1 at 0.5 give 2^0.5, about 1.41.
  return std::pow(2.0f, Mathf::Lerp(std::log2(w / ref.x), std::log2(h / ref.y), match));
}

eng::Rect SclRect(eng::Rect r) {
  const float k = RetineAspect();
  return eng::Rect(r.x * k, r.y * k, r.width * k, r.height * k);
}

Vector3 ScreenPos(const eng::Ref<eng::Transform>& t) {
  const auto cam = mCam();
  if (!cam.Present()) return {0.5f, 0.5f, 0.5f};
  const Vector3 p = cam->WorldToScreenPoint(t->Position());
  // z is the target's world z, not its depth before the camera, so it cannot tell whether the
  // target is behind.
  return {p.x / static_cast<float>(PixelW()), p.y / static_cast<float>(PixelH()), t->Position().z};
}

bool IsOnScreen(Vector3 pos, const eng::Ref<eng::Transform>& t) {
  const auto cam = mCam();
  if (!cam.Present()) return false;
  const auto camTf = cam->GetTransform();
  // A point behind the camera can still project to shares within 0 to 1, so the side it lies on is
  // tested in world space.
  if (Vector3::Dot(t->Position() - camTf->Position(), camTf->Forward()) <= 0) return false;
  return pos.x >= 0.001f && pos.x <= 0.999f && pos.y >= 0.001f && pos.y <= 0.999f;
}

}  // namespace HWPUtility
