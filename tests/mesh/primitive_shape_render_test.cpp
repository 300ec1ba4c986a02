/*
 * Draws one shape of each kind into its own grid cell in a single frame, reads the picture back
 * and counts the red pixels of every cell. The fixture sets up the off-screen window, light and
 * camera, and the test then places the shapes, draws and counts. CellCentre serves both the
 * placing and the counting, so the two agree on which cell belongs to which kind. Without an
 * OpenGL context the test is skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/backends/window.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_system.hpp"
#include "mesh/primitive_shape.hpp"

namespace {

using eng::Vector3;

// columns * rows must equal the number of shape kinds, 33 here; the picture is 660 x 180 pixels.
constexpr int columns = 11, rows = 3, cellPx = 60;

// One shape of every kind in an 11 x 3 grid of unit cells, red under full white ambient light on a blue
// background, drawn off-screen by an orthographic camera.
class PrimitiveShapeRender : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = eng::Window::OpenOffscreen(error, columns * cellPx, rows * cellPx);
    // The skip returns from SetUp before the camera is made and the test body does not run, so
    // camera stays unset.
    if (!window) GTEST_SKIP() << "no OpenGL context: " << error;
    eng::RenderSettings::ambientLight = eng::Color::white;
    auto cameraObject = eng::SceneObject::Create(u"Camera");
    cameraObject->SetTag(u"MainCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<eng::Camera>();
    camera->orthographic = true;
    // Half the height of the view: 1.5 units up and down show 3 units over 180 pixels, so a unit
    // cell covers 60 pixels.
    camera->orthographicSize = rows / 2.0f;
    camera->backgroundColor = eng::Color(0, 0, 1, 1);
  }
  void TearDown() override { window.reset(); }

  // The cell's centre in the world: column 0 at the left, row 0 at the top.
  static Vector3 CellCentre(int i) {
    // Cell 0 lies at (-5, 1) and cell 32, column 10 of row 2, at (5, -1), so the grid is centred
    // on the origin.
    return {static_cast<float>(i % columns) - (columns - 1) / 2.0f, (rows - 1) / 2.0f - static_cast<float>(i / columns),
            0};
  }

  eng::Harness harness;
  std::unique_ptr<eng::Window> window;
  eng::Ref<eng::Camera> camera;
};

TEST_F(PrimitiveShapeRender, EveryKindIsDrawnInItsCell) {
  const auto kinds = eng::EnumValues<PrimitiveShapeTp>();
  // Also keeps every index below inside the grid.
  ASSERT_EQ(kinds.size(), static_cast<std::size_t>(columns * rows));
  auto material = eng::MakeRef<eng::Material>(u"Shape");
  material->SetColor(eng::Color(1, 0, 0, 1));
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    auto object = eng::SceneObject::Create(u"Shape");
    object->AddComponent<eng::MeshHolder>();
    object->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
    auto shape = object->AddComponent<PrimitiveShape>();
    shape->type = kinds[i];
    shape->rotModelAc = eng::AnimationCurve::Linear(0, 0.5f, 1, 1);
    // Called once type and curve are set, and before the bounds of the mesh are read.
    shape->UpdShp();
    // Scaled into a sphere of diameter 0.9 round the cell's centre, tilted so that flat kinds face the camera.
    const eng::Bounds& b = shape->mesh->GetBounds();
    // The divisor is the diagonal of the bounding box, so the shape stays within its cell however
    // it is turned: a 2 x 2 x 1 box has diagonal 3 and gets scale 0.3.
    const float scale = 0.9f / b.size().magnitude();
    const auto tf = object->GetTransform();
    tf->SetLocalScale(Vector3::one * scale);
    tf->SetRotation(eng::Quaternion::Euler(-50, 20, 0));
    // The box's centre need not be the object's origin, so its scaled and rotated offset is taken
    // off to bring that centre onto the cell's.
    tf->SetPosition(CellCentre(static_cast<int>(i)) - tf->Rotation() * (b.center * scale));
  }
  eng::RenderSystem::DrawFrame();
  std::vector<eng::Color32> pixels;
  int width = 0, height = 0;
  ASSERT_TRUE(eng::ScreenCapture::ReadScreen(pixels, width, height));
  ASSERT_EQ(width, columns * cellPx);
  ASSERT_EQ(height, rows * cellPx);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const Vector3 centre = camera->WorldToScreenPoint(CellCentre(static_cast<int>(i)));
    // The cell's pixels, kept inside the picture.
    const int x0 = std::max(0, static_cast<int>(centre.x) - cellPx / 2), x1 = std::min(width, x0 + cellPx);
    const int y0 = std::max(0, static_cast<int>(centre.y) - cellPx / 2), y1 = std::min(height, y0 + cellPx);
    int drawn = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const eng::Color32 c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x)];
        // Keeps red shape pixels and leaves out the blue background.
        if (c.r > 128 && c.b < 128) ++drawn;
      }
    }
    // A cell has 3600 pixels, so more than 180 of them, a twentieth, must be red.
    EXPECT_GT(drawn, cellPx * cellPx / 20) << eng::ToUtf8(eng::EnumName(kinds[i])) << " in cell " << i;
  }
}

}  // namespace
