// Draws about 50 000 triangles in 200 mesh renderers off-screen at 540 x 960 with the OpenGL backend.
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <cmath>
#include <string>

#include "bench/support/work_check.hpp"
#include "engine/backends/gl_backend.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/render_system.hpp"

namespace {

using namespace eng;

// A wavy sheet of columns x rows quads (2 triangles each).
Ref<Mesh> Sheet(int columns, int rows) {
  // Vertices are stored row by row, columns + 1 to a row, over a unit square centred on the
  // origin. Both counts must be above zero, since they divide. A 25 x 5 sheet has 26 * 6 = 156
  // vertices.
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) {
      const float x = static_cast<float>(c) / static_cast<float>(columns) - 0.5f;
      const float y = static_cast<float>(r) / static_cast<float>(rows) - 0.5f;
      vertices.emplace_back(x, y, 0.1f * std::sin(6.0f * x) * std::cos(6.0f * y));
    }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // a and b are the same column in this row and the next. With 25 columns, r = 1 and c = 2
      // give a = 28 and b = 54, so the quad becomes 28, 54, 55 and 28, 55, 29.
      const int a = r * (columns + 1) + c;
      const int b = a + columns + 1;
      triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  auto mesh = MakeRef<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateNormals();
  return mesh;
}

void BM_RenderScene(benchmark::State& state) {
  Engine::Reset();
  std::string error;
  auto context = GlContext::CreateOffscreen(error);
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  Platform::SetScreenSize(540, 960);
  RenderSystem::SetBackend(std::make_unique<GlBackend>(*context));

  auto cameraObject = SceneObject::Create(u"Camera");
  cameraObject->SetTag(u"MainCamera");
  cameraObject->AddComponent<Camera>();
  cameraObject->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -12.0f));
  auto sun = SceneObject::Create(u"Sun");
  sun->AddComponent<Light>();
  sun->GetTransform()->SetEulerAngles(Vector3(30.0f, 20.0f, 0.0f));
  auto lamp = SceneObject::Create(u"Lamp");
  lamp->AddComponent<Light>()->type = LightType::Point;

  const auto mesh = Sheet(25, 5);  // 250 triangles
  for (int i = 0; i < 200; ++i) {
    auto object = SceneObject::Create(u"Tile");
    // Ten columns by twenty rows centred on x and y, with depth cycling through 0, 1 and 2: tile
    // 37 lands at (2.5, -6.5, 1).
    object->GetTransform()->SetPosition(Vector3(static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 9.5f,
                                                static_cast<float>(i % 3)));
    object->AddComponent<MeshHolder>()->SetSharedMesh(mesh);
    auto renderer = object->AddComponent<MeshRenderer>();
    auto material = MakeRef<Material>();
    material->SetColor(Color::HSVToRGB(static_cast<float>(i) / 200.0f, 0.7f, 0.9f));
    // Tiles 0, 10, up to 190 fade, which is 20 of the 200: the column at x = -4.5.
    if (i % 10 == 0) material->SetRenderMode(RenderMode::Fade);
    renderer->SetSharedMaterial(material);
  }
  // What a frame draws: the meshes the render system gathers for its camera.
  const RenderFrame frame = RenderSystem::Gather();
  int triangles = 0;
  for (const MeshDraw& draw : frame.meshes)
    triangles += static_cast<int>(draw.mesh->GetTriangles(draw.submesh).size() / 3);
  // The count must match exactly: 200 tiles * 250 triangles = 50000. A failed check skips the
  // timed loop but still falls through to the teardown below.
  if (benchwork::Does(state, frame.cameras.size() == 1, "one camera") &&
      benchwork::Counts(state, "triangles", triangles, 50000)) {
    for (auto _ : state) {
      RenderSystem::DrawFrame();
      // Waits until the GL commands are complete, so an iteration covers the drawing and not just
      // its submission.
      glFinish();
    }
  }
  state.counters["triangles"] = triangles;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The backend goes while the context it was built on still exists; only then is the context
  // released.
  RenderSystem::SetBackend(nullptr);
  context.reset();
  Engine::Reset();
}

// Real time is measured because CPU time could miss the wait in glFinish; the fps rate uses it
// too.
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
