#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/window.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/platform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

using Quad = std::array<eng::Vector2, 4>;

// Inside a convex quad of either winding.
bool Inside(const Quad& q, eng::Vector2 p) {
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const eng::Vector2 a = q[i];
    const eng::Vector2 b = q[(i + 1) % 4];
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    if (s != 0 && sign != 0 && s != sign) return false;
    if (s != 0) sign = s;
  }
  return true;
}

float Area(const Quad& q) {
  float twice = 0;
  for (int i = 0; i < 4; ++i) twice += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
  return std::abs(twice) * 0.5f;
}

// The level drawn off-screen from the scene's camera without the UI, every floor painted pure red.
class CameraView : public LevelScene {
 protected:
  void SetUp() override {
    std::string error;
    window = eng::Window::OpenOffscreen(error);
    if (!window) GTEST_SKIP() << "no OpenGL context: " << error;
  }
  void TearDown() override { window.reset(); }

  // For each room, the share of its floor's outline on screen that the frame shows in the floor colour.
  std::vector<float> VisibleFloorShares(int level) {
    Load(level);
    Gc::I()->Play();
    for (const auto& canvas : eng::FindObjectsOfType<eng::Canvas>()) canvas->GetSceneObject()->SetActive(false);
    const auto camera = eng::Camera::Main();
    const float width = static_cast<float>(eng::Platform::ScreenWidth());
    const float height = static_cast<float>(eng::Platform::ScreenHeight());
    std::vector<Quad> floors;
    for (const auto& room : Rooms()) {
      room->tf()->GetChild(0)->GetChild(0)->GetComponent<eng::MeshRenderer>()->GetMaterial()->SetColor(
          eng::Color(1, 0, 0, 1));
      const eng::Vector3 p = room->Tp();
      Quad q;
      const float xs[4] = {-2, 2, 2, -2};
      const float zs[4] = {-2, -2, 2, 2};
      for (int i = 0; i < 4; ++i) {
        const eng::Vector3 s = camera->WorldToScreenPoint(p + eng::Vector3(xs[i], 0, zs[i]));
        EXPECT_TRUE(s.x >= 0 && s.x <= width && s.y >= 0 && s.y <= height)
            << "level " << level << ": a floor corner off the screen at " << s.x << ", " << s.y;
        q[static_cast<std::size_t>(i)] = {s.x, s.y};
      }
      floors.push_back(q);
    }
    harness.Step(2);
    eng::RenderSystem::DrawFrame();
    std::vector<eng::Color32> pixels;
    int w = 0;
    int h = 0;
    EXPECT_TRUE(eng::ScreenCapture::ReadScreen(pixels, w, h));
    std::vector<int> red(floors.size(), 0);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const eng::Color32 c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                      static_cast<std::size_t>(x)];
        if (c.r <= 40 || c.g * 8 >= c.r || c.b * 8 >= c.r) continue;
        const eng::Vector2 at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        for (std::size_t i = 0; i < floors.size(); ++i) {
          if (Inside(floors[i], at)) ++red[i];
        }
      }
    }
    std::vector<float> shares;
    for (std::size_t i = 0; i < floors.size(); ++i) shares.push_back(static_cast<float>(red[i]) / Area(floors[i]));
    return shares;
  }

  std::unique_ptr<eng::Window> window;
};

// Seen from high enough, no floor hides wholly behind the walls and doors in front of it, most of each level's
// floor shows, and every floor lies inside the frame.
TEST_F(CameraView, EveryRoomShowsItsFloor) {
  for (int level : {1, 5, 9, 14, 15}) {
    std::vector<float> shares = VisibleFloorShares(level);
    ASSERT_FALSE(shares.empty());
    for (std::size_t i = 0; i < shares.size(); ++i) {
      EXPECT_GT(shares[i], 0.01f) << "level " << level << ", room " << i;
      EXPECT_LE(shares[i], 1.0f) << "level " << level << ", room " << i;
    }
    std::sort(shares.begin(), shares.end());
    EXPECT_GT(shares[shares.size() / 2], 0.2f) << "level " << level << ": the median room";
  }
}

}  // namespace
