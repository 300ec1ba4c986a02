// An assembled, armed character drawn off-screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/polygon_chr.hpp"
#include "content/catalogue_standins.hpp"
#include "engine/app/harness.hpp"
#include "engine/backends/window.hpp"
#include "engine/core/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"

namespace {

using eng::Vector3;

// Each test gets its own off-screen window, since reading pixels back needs an OpenGL context; a
// machine without one skips the test instead of failing it. TearDown releases the window before
// the harness member is destroyed.
class RigShot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = eng::Window::OpenOffscreen(error);
    if (!window) GTEST_SKIP() << "no OpenGL context: " << error;
    RegisterCatalogueStandIns();
  }
  void TearDown() override { window.reset(); }

  // Pixels of the frame that are mostly red, within a box of half size r around the screen point of p.
  int RedAround(const std::vector<eng::Color32>& pixels, int w, int h, Vector3 p, int r) const {
    const Vector3 s = eng::Camera::Main()->WorldToScreenPoint(p);
    int red = 0;
    // Both ranges are clamped to the frame, so a box over the edge counts only the pixels that
    // exist. The upper ends are exclusive: r = 40 covers at most 80 by 80 pixels.
    for (int y = std::max(0, static_cast<int>(s.y) - r); y < std::min(h, static_cast<int>(s.y) + r); ++y)
      for (int x = std::max(0, static_cast<int>(s.x) - r); x < std::min(w, static_cast<int>(s.x) + r); ++x) {
        const eng::Color32 c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        // Ratios rather than a fixed colour, because lighting darkens the paint: red 200 passes
        // with green and blue below 50. Red of 40 or less is dropped, as ratios mean little near
        // black.
        if (c.r > 40 && c.g * 4 < c.r && c.b * 4 < c.r) ++red;
      }
    return red;
  }

  eng::Harness harness;
  std::unique_ptr<eng::Window> window;
};

TEST_F(RigShot, AKingHoldingASwordIsDrawnWithTheSwordInHisRightHand) {
  auto camera = eng::SceneObject::Create(u"Camera");
  camera->SetTag(u"MainCamera");
  camera->AddComponent<eng::Camera>();
  camera->GetTransform()->SetPosition({0, 1.1f, 3});
  camera->GetTransform()->LookAt({0, 1.1f, 0});
  eng::SceneObject::Create(u"Light")->AddComponent<eng::Light>();
  auto rig = eng::SceneObject::Create(u"Rig")->AddComponent<PolygonChr>();
  rig->Chr(Polygon::PolyChr::PolygonFantasyKingdom_SM_Chr_King_01);
  rig->Wep(Polygon::PolyWep::PolygonFantasyKingdom_SM_Wep_Sword_01);
  ASSERT_TRUE(rig->wepGo.Present());
  // The sword painted red; the body keeps its colours.
  for (const auto& renderer : rig->wepGo->GetComponentsInChildren<eng::MeshRenderer>())
    renderer->GetMaterial()->SetColor(eng::Color(1, 0, 0, 1));
  harness.Step(2);
  eng::RenderSystem::DrawFrame();
  std::vector<eng::Color32> pixels;
  int w = 0;
  int h = 0;
  ASSERT_TRUE(eng::ScreenCapture::ReadScreen(pixels, w, h));
  const auto sword = rig->wepGo->GetComponentsInChildren<eng::MeshRenderer>().front()->GetTransform();
  EXPECT_GT(RedAround(pixels, w, h, sword->Position(), 40), 20);
  // Nowhere red on the far side of the body from the hand.
  EXPECT_EQ(RedAround(pixels, w, h, rig->chrGo->GetTransform()->TransformPoint({-0.3f, 1.1f, 0}), 10), 0);
  // A pixel near the corner of the first row stands for the background, which holds as long as the
  // figure stays away from that corner.
  const eng::Color32 background = pixels[5];
  int body = 0;
  const Vector3 chest = eng::Camera::Main()->WorldToScreenPoint({0, 1.22f, 0});
  for (int dx = -5; dx <= 5; ++dx) {
    const eng::Color32 c = pixels[static_cast<std::size_t>(chest.y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(chest.x + dx)];
    if (c.r != background.r || c.g != background.g || c.b != background.b) ++body;
  }
  // dx runs from -5 to 5, which makes 11 samples, so every one of them must differ from the
  // background.
  EXPECT_EQ(body, 11);
}

}  // namespace
