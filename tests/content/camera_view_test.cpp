/*
 * Checks, for levels 1 to 15, that the camera frames the level well. One test paints the floors
 * red, draws a frame and compares the red pixels inside each floor's projected outline with that
 * outline's area. The other draws nothing: it projects the mesh boxes of rooms and workers to the
 * screen, compares them with the HUD's rectangles and casts rays from the camera to the workers'
 * heads. Both rely on a level being loaded and in play before anything is projected.
 */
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
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/render_system.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/canvas.hpp"
#include "toolkit/scene/layers.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/bot.hpp"
#include "game/hud/hud_controller.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

using Quad = std::array<eng::Vector2, 4>;

// The world box of every mesh under t (t's position alone when it has none).
eng::Bounds MeshBounds(const eng::Ref<eng::Transform>& t) {
  bool any = false;
  eng::Bounds box(t->Position(), eng::Vector3::zero);
  for (const auto& holder : t->GetSceneObject()->GetComponentsInChildren<eng::MeshHolder>()) {
    if (!holder->SharedMesh()) continue;
    const eng::Bounds& local = holder->SharedMesh()->GetBounds();
    const auto holderTf = holder->GetSceneObject()->GetTransform();
    for (int corner = 0; corner < 8; ++corner) {
      // The three low bits of corner choose the signs: 5, binary 101, gives (1, -1, 1).
      const eng::Vector3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
      // The corners are transformed one by one because a holder may be rotated; the result
      // encloses the turned box and can be larger than the mesh itself.
      const eng::Vector3 world = holderTf->TransformPoint(local.center + eng::Vector3::Scale(local.extents, sign));
      // The first corner replaces the starting box, otherwise t's own position would stretch the
      // result even where no mesh reaches it.
      if (!any) box = eng::Bounds(world, eng::Vector3::zero);
      box.Encapsulate(world);
      any = true;
    }
  }
  return box;
}

// Inside a convex quad of either winding.
bool Inside(const Quad& q, eng::Vector2 p) {
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const eng::Vector2 a = q[i];
    const eng::Vector2 b = q[(i + 1) % 4];
    // The sign tells on which side of the edge a to b the point lies. Inside a convex quad the
    // sides agree; a zero, for a point on the edge's line, rules nothing out.
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    if (s != 0 && sign != 0 && s != sign) return false;
    if (s != 0) sign = s;
  }
  return true;
}

// The shoelace sum, whose sign depends on the winding, hence the absolute value. A square from (0,
// 0) to (2, 2) sums to 8 and gives 4.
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
      // Read in pairs, the arrays walk round a 4 by 4 square corner by corner. Inside and Area
      // take neighbouring entries as edges, so another order could cross the outline over itself.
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
    eng::Overlay::Clear();  // the UI the frames so far gathered, drawn by no frame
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
        // Shading may darken the floor, so the test is relative: red 200 needs green and blue
        // below 25.
        if (c.r <= 40 || c.g * 8 >= c.r || c.b * 8 >= c.r) continue;
        // The pixel's centre is tested, not its corner.
        const eng::Vector2 at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        for (std::size_t i = 0; i < floors.size(); ++i) {
          // A pixel counts for every outline that contains it, so where two outlines overlap on
          // screen the red of one floor is credited to both.
          if (Inside(floors[i], at)) ++red[i];
        }
      }
    }
    std::vector<float> shares;
    // Pixels over an area in pixels: 300 red ones in an outline of 1200 make 0.25.
    for (std::size_t i = 0; i < floors.size(); ++i) shares.push_back(static_cast<float>(red[i]) / Area(floors[i]));
    return shares;
  }

  // The screen rectangle (min, max) of a box's projection.
  static std::array<eng::Vector2, 2> ScreenBox(const eng::Bounds& box) {
    const auto camera = eng::Camera::Main();
    // The rectangle starts inside out, so the first corner sets both min and max.
    std::array<eng::Vector2, 2> r{eng::Vector2(1e9f, 1e9f), eng::Vector2(-1e9f, -1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
      const eng::Vector3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
      const eng::Vector3 s = camera->WorldToScreenPoint(box.center + eng::Vector3::Scale(box.extents, sign));
      r[0] = {std::min(r[0].x, s.x), std::min(r[0].y, s.y)};
      r[1] = {std::max(r[1].x, s.x), std::max(r[1].y, s.y)};
    }
    return r;
  }
  // The screen rectangles of the HUD shown during play.
  static std::vector<std::array<eng::Vector2, 2>> HudRects() {
    std::vector<std::array<eng::Vector2, 2>> rects;
    const auto hud = Cc::I()->hud->GetTransform();
    for (int i = 0; i < hud->ChildCount(); ++i) {
      const auto child = hud->GetChild(i);
      const auto rect = child->GetComponent<eng::RectTransform>();
      if (!rect || !child->GetSceneObject()->ActiveInHierarchy() || child->GetSceneObject()->Name() == u"RatingText")
        continue;
      // Corners 0 and 2 are diagonal opposites and serve as min and max, the form in which Overlap
      // expects its rectangles.
      const auto corners = rect->GetWorldCorners();
      rects.push_back({{eng::Vector2(corners[0].x, corners[0].y), eng::Vector2(corners[2].x, corners[2].y)}});
    }
    return rects;
  }

  std::unique_ptr<eng::Window> window;
};

bool Overlap(const std::array<eng::Vector2, 2>& a, const std::array<eng::Vector2, 2>& b) {
  // Strict comparisons: rectangles that merely share an edge, such as 0 to 10 and 10 to 20, do not
  // overlap.
  return a[0].x < b[1].x && b[0].x < a[1].x && a[0].y < b[1].y && b[0].y < a[1].y;
}

// Seen from high enough, no floor hides wholly behind the walls and doors in front of it, most of each level's
// floor shows, and every floor lies inside the frame.
TEST_F(CameraView, EveryRoomShowsItsFloor) {
  for (int level = 1; level <= 15; ++level) {
    std::vector<float> shares = VisibleFloorShares(level);
    ASSERT_FALSE(shares.empty());
    for (std::size_t i = 0; i < shares.size(); ++i) {
      EXPECT_GT(shares[i], 0.01f) << "level " << level << ", room " << i;
      EXPECT_LE(shares[i], 1.0f) << "level " << level << ", room " << i;
    }
    // Sorting loses which share belongs to which room, so the checks by room come first. With four
    // rooms index 2 is taken, the upper of the two middle values.
    std::sort(shares.begin(), shares.end());
    EXPECT_GT(shares[shares.size() / 2], 0.2f) << "level " << level << ": the median room";
  }
}

}  // namespace

namespace {

// Every room and worker lies on the screen clear of the HUD, and no wall or door in front of a worker hides its
// head from the camera.
TEST_F(CameraView, EveryRoomAndWorkerClearOfTheHudAndInSight) {
  const float width = 540;
  const float height = 960;
  const int walls = (1 << Velmor::Lyr::Wall) | (1 << Velmor::Lyr::Door);
  for (int level = 1; level <= 15; ++level) {
    Load(level);
    Gc::I()->Play();
    harness.Step(2);
    const auto hudRects = HudRects();
    // With an empty list the overlap checks below would pass without comparing anything.
    ASSERT_GE(hudRects.size(), 4u);
    std::vector<std::array<eng::Vector2, 2>> boxes;
    for (const auto& room : Rooms()) boxes.push_back(ScreenBox(MeshBounds(room->tf())));
    // A copy, so that adding the bosses leaves the level's own list as it was.
    std::vector<eng::Ref<Bot>> workers = Ls::I()->bots;
    workers.insert(workers.end(), Ls::I()->bosses.begin(), Ls::I()->bosses.end());
    const eng::Vector3 eye = eng::Camera::Main()->GetTransform()->Position();
    for (std::size_t i = 0; i < workers.size(); ++i) {
      const eng::Bounds box = MeshBounds(workers[i]->tf());
      boxes.push_back(ScreenBox(box));
      // The top of its head, seen past the walls and doors in front of it.
      const eng::Vector3 head = box.center + eng::Vector3(0, box.extents.y * 0.95f, 0);
      eng::RaycastHit hit;
      // The ray's length ends at the head, so nothing behind the worker can count as blocking.
      const bool blocked = eng::Physics::Raycast(eng::Ray(eye, head - eye), hit, (head - eye).magnitude(), walls);
      // A hit fails the test only if the whole wall or door lies at lower z than the worker's box.
      // One that reaches beside or behind the worker is accepted.
      EXPECT_FALSE(blocked && MeshBounds(hit.collider->GetTransform()).max().z < box.min().z)
          << "level " << level << ": worker " << i << " hidden behind a front wall";
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const auto& b = boxes[i];
      // The boxes of the rooms come first and those of the workers after them, so with four rooms
      // box 4 in a message is worker 0.
      EXPECT_TRUE(b[0].x >= 0 && b[0].y >= 0 && b[1].x <= width && b[1].y <= height)
          << "level " << level << ": box " << i << " leaves the screen";
      for (const auto& hud : hudRects)
        EXPECT_FALSE(Overlap(b, hud)) << "level " << level << ": box " << i << " under the HUD at " << hud[0].x
                                      << ", " << hud[0].y;
    }
  }
}

}  // namespace
