/*
 * Turns the scene into a RenderFrame, has the backend draw it and serves screen captures.
 * DrawFrame calls Gather, which collects the drawable components once and then builds a view per
 * camera, because lines, trails and particles become triangles facing that camera. AdvanceAnimated
 * moves the animated components on separately, and drawing only reads what it left. The backend
 * and the capture request live in RenderState. The frame holds raw pointers to meshes and
 * materials, so it must be used before any of them is destroyed.
 */
#include "engine/render/render_system.hpp"

#include <cmath>
#include <string>

#include "engine/core/finders.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/particle_system_renderer.hpp"
#include "engine/render/png_writer.hpp"
#include "engine/render/render_state.hpp"
#include "engine/render/strip_builder.hpp"
#include "engine/render/trail_renderer.hpp"

namespace eng {
namespace {

using detail::ModuleState;
using detail::RenderState;

// The scene's drawable components, gathered in one pass.
struct SceneParts {
  // Raw pointers without ownership, good only while the scene stays unchanged during one Gather.
  std::vector<std::pair<const MeshRenderer*, const Mesh*>> meshes;
  std::vector<const Light*> lights;
  std::vector<LineRenderer*> lines;
  std::vector<TrailRenderer*> trails;
  std::vector<std::pair<const ParticleSystem*, const ParticleSystemRenderer*>> particles;
};

// In creation order, as the registry keeps its lists.
SceneParts CollectScene() {
  SceneParts parts;
  ForEachInCreationOrder<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (!renderer.Enabled()) return;
    const MeshHolder* holder = renderer.Owner()->GetComponentRaw<MeshHolder>();
    if (!holder) return;
    // A holder may have no mesh or still refer to a destroyed one; neither is drawn.
    if (const Mesh* mesh = holder->SharedMesh().Raw(); mesh && !mesh->IsDestroyed())
      parts.meshes.emplace_back(&renderer, mesh);
  });
  ForEachInCreationOrder<Light>([&](const Light& light) {
    if (light.Enabled()) parts.lights.push_back(&light);
  });
  ForEachInCreationOrder<LineRenderer>([&](LineRenderer& line) {
    if (line.Enabled()) parts.lines.push_back(&line);
  });
  ForEachInCreationOrder<TrailRenderer>([&](TrailRenderer& trail) {
    if (trail.Enabled()) parts.trails.push_back(&trail);
  });
  ForEachInCreationOrder<ParticleSystem>([&](const ParticleSystem& system) {
    // Systems without living particles are dropped before the component lookup and add no empty
    // draw.
    if (system.ParticleCount() == 0) return;
    const auto* renderer = system.Owner()->GetComponentRaw<ParticleSystemRenderer>();
    if (renderer && renderer->Enabled()) parts.particles.emplace_back(&system, renderer);
  });
  return parts;
}

// Null when the list is empty or its first slot is; a DynamicDraw then draws white.
const Material* FirstMaterial(const Renderer& renderer) {
  const auto& materials = renderer.SharedMaterials();
  return materials.empty() || !materials.front() ? nullptr : materials.front().Raw();
}

void AddParticles(CameraView& view, const ParticleSystem& system, const ParticleSystemRenderer& renderer,
                  Vector3 right, Vector3 up) {
  DynamicDraw draw;
  draw.material = FirstMaterial(renderer);
  const Transform& transform = system.Owner()->TransformRaw();
  draw.centre = transform.Position();
  // Main() has no const form; the settings are only read here.
  auto& main = const_cast<ParticleSystem&>(system).Main();
  // Every space other than World counts as local, so those positions go through the system's
  // transform. The size does not, so scaling the object spreads the particles without enlarging
  // them.
  const bool local = main.simulationSpace != ParticleSystemSimulationSpace::World;
  for (const Particle& p : system.Particles()) {
    const Vector3 centre = local ? transform.TransformPoint(p.position) : p.position;
    const float c = std::cos(p.rotation);
    const float s = std::sin(p.rotation);
    // Turns the camera's axes by the particle's rotation and scales them to half the size, as the
    // corners lie on both sides of the centre. At a rotation of pi / 2 and size 2, r becomes up
    // and u becomes -right.
    const Vector3 r = (right * c + up * s) * (p.size * 0.5f);
    const Vector3 u = (up * c - right * s) * (p.size * 0.5f);
    AppendQuad(draw.vertices, centre - r - u, centre - r + u, centre + r + u, centre + r - u, p.color);
  }
  view.dynamic.push_back(std::move(draw));
}

CameraView MakeView(const Camera& camera, const SceneParts& parts) {
  CameraView view;
  view.view = camera.WorldToCameraMatrix();
  view.projection = camera.ProjectionMatrix();
  const Transform& transform = camera.Owner()->TransformRaw();
  view.position = transform.Position();
  view.pixelRect = camera.PixelRect();
  view.clearFlags = camera.clearFlags;
  view.background = camera.backgroundColor;
  // The camera's world axes, shared by all particle quads so that they lie parallel to the image
  // plane.
  const Vector3 right = transform.Rotation() * Vector3::right;
  const Vector3 up = transform.Rotation() * Vector3::up;

  for (const LineRenderer* line : parts.lines) {
    // A copy, so that moving the points to world space and closing the loop leave the component's
    // own list alone.
    std::vector<Vector3> points = line->Positions();
    if (!line->useWorldSpace)
      for (auto& p : points) p = line->Owner()->TransformRaw().TransformPoint(p);
    // Two points or fewer enclose nothing, so they stay an open line.
    if (line->loop && points.size() > 2) points.push_back(points.front());
    StripPoints strip;
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Goes by index, not by length: five points get 0, 0.25, 0.5, 0.75 and 1 however far apart
      // they are. A single point gets 0, which avoids dividing by zero.
      const float t = points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.0f;
      strip.push_back({points[i], (line->startWidth + (line->endWidth - line->startWidth) * t) * line->widthMultiplier,
                       line->colorGradient.Evaluate(t), t});
    }
    DynamicDraw draw{FirstMaterial(*line), BuildFacingStrip(strip, view.position), Vector3(), true};
    // The middle point stands for the line's position; a line without points keeps the origin.
    if (!points.empty()) draw.centre = points[points.size() / 2];
    view.dynamic.push_back(std::move(draw));
  }
  const float now = Time::Now();
  for (const TrailRenderer* trail : parts.trails) {
    StripPoints strip;
    const auto& points = trail->Points();
    const Vector3 head = trail->Owner()->TransformRaw().Position();
    // One step more than there are stored points: the last adds the object's current position, so
    // the trail reaches it between recorded points.
    for (std::size_t i = 0; i <= points.size(); ++i) {
      const bool isHead = i == points.size();
      // Skips the head when the last stored point is exactly there, which would make a segment of
      // zero length.
      if (isHead && !points.empty() && Vector3::Distance(points.back().position, head) == 0.0f) break;
      const float age = isHead ? 0.0f : now - points[i].birth;
      // Age as a share of the trail's time: a point born at 10 with time 5 has t = 0.4 at 12. The
      // head has t = 0, so startWidth applies at the object and endWidth at the old end. A time of
      // zero or less gives 0 throughout.
      const float t = trail->time > 0.0f ? std::clamp(age / trail->time, 0.0f, 1.0f) : 0.0f;
      strip.push_back({isHead ? head : points[i].position,
                       (trail->startWidth + (trail->endWidth - trail->startWidth) * t) * trail->widthMultiplier,
                       trail->colorGradient.Evaluate(t), t});
    }
    view.dynamic.push_back({FirstMaterial(*trail), BuildFacingStrip(strip, view.position), head, true});
  }
  for (const auto& [system, renderer] : parts.particles) AddParticles(view, *system, *renderer, right, up);

  // Debug lines go only into the editor's views, each as its own entry because depthTest is set
  // per entry.
  if (Platform::IsEditor())
    for (const DebugLine& line : DebugDraw::Lines()) {
      view.lines.push_back({nullptr, {{line.start, {}, line.color}, {line.end, {}, line.color}}, line.start,
                            line.depthTest});
    }
  return view;
}

}  // namespace

// Destroys the previous backend, so references from Backend() end here. Passing null leaves none:
// Backend() then throws, while DrawFrame just skips drawing.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  ModuleState<RenderState>().backend = std::move(backend);
}

RenderBackend& RenderSystem::Backend() {
  RenderBackend* backend = ModuleState<RenderState>().backend.get();
  if (!backend) throw InvalidOperation("no render backend is set");
  return *backend;
}

void RenderSystem::AdvanceAnimated() {
  // Each advances on its own (particle systems draw from their own random sources), so any order will do.
  const auto active = [](const Component& c) { return c.Owner()->ActiveInHierarchy(); };
  ForEachComponent<Animator>([&](Animator& animator) {
    if (active(animator)) animator.Advance(Time::Delta());
  });
  // Trails take the absolute time, not a delta, because their points store the time of birth that
  // MakeView later subtracts.
  ForEachComponent<TrailRenderer>([&](TrailRenderer& trail) {
    if (active(trail) && trail.Enabled()) trail.Advance(Time::Now());
  });
  ForEachComponent<ParticleSystem>([&](ParticleSystem& system) {
    if (active(system)) system.Advance(Time::Delta(), Time::UnscaledDelta());
  });
}

RenderFrame RenderSystem::Gather() {
  RenderFrame frame;
  frame.width = Platform::ScreenWidth();
  frame.height = Platform::ScreenHeight();
  frame.ambient = ModuleState<RenderState>().ambientLight;
  const SceneParts parts = CollectScene();
  for (const auto& [renderer, mesh] : parts.meshes) {
    const Matrix4x4 model = renderer->Owner()->TransformRaw().LocalToWorldMatrix();
    // The bounds' centre is in mesh space and must be moved to world space for sorting.
    const Vector3 centre = model.MultiplyPoint3x4(mesh->GetBounds().center);
    const auto& materials = renderer->SharedMaterials();
    // Submesh i takes material i, and whatever has no partner is left out: three submeshes with
    // two materials give two draws.
    const int count = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
    for (int i = 0; i < count; ++i) {
      const auto& material = materials[static_cast<std::size_t>(i)];
      if (!material || mesh->GetTriangles(i).empty()) continue;
      frame.meshes.push_back({mesh, i, material.Raw(), model, centre});
    }
  }
  for (const Light* light : parts.lights) {
    const Transform& transform = light->Owner()->TransformRaw();
    frame.lights.push_back({light->type, transform.Position(), transform.Forward(), light->color * light->intensity,
                            light->range});
  }
  for (const auto& camera : Camera::AllCameras()) frame.cameras.push_back(MakeView(*camera, parts));
  return frame;
}

void RenderSystem::DrawFrame() {
  // May be null. Nothing is drawn then, but a pending capture still gets its answer and the
  // frame's overlay is still discarded.
  RenderBackend* backend = ModuleState<RenderState>().backend.get();
  if (backend) backend->Draw(Gather(), Overlay::Batches());
  detail::CaptureRequest& capture = ModuleState<RenderState>().capture;
  if (capture.pending) {
    // Cleared before the attempt, so a capture that fails is reported once and not retried every
    // frame.
    capture.pending = false;
    std::vector<Color32> pixels;
    int width = 0;
    int height = 0;
    // Counts as failed until WritePng reports success.
    capture.failed = true;
    if (!backend || !backend->ReadPixels(pixels, width, height)) {
      Log::Error("screen capture: cannot write " + capture.path.string() + ": the backend keeps no pixels");
    } else {
      // The screen has no transparency: the file is opaque whatever alpha the clear colour carries.
      for (Color32& pixel : pixels) pixel.a = 255;
      // Values below 1 count as 1. Enlarging repeats each pixel k times both ways: with k = 2 a 2
      // x 1 picture becomes 4 x 2, and target (3, 1) reads source (1, 0).
      const int k = std::max(1, capture.superSize);
      std::vector<Color32> scaled(static_cast<std::size_t>(width * k) * static_cast<std::size_t>(height * k));
      for (int y = 0; y < height * k; ++y)
        for (int x = 0; x < width * k; ++x)
          scaled[static_cast<std::size_t>(y) * static_cast<std::size_t>(width * k) + static_cast<std::size_t>(x)] =
              pixels[static_cast<std::size_t>(y / k) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x / k)];
      const std::string failure = WritePng(capture.path, width * k, height * k, scaled);
      capture.failed = !failure.empty();
      if (capture.failed) Log::Error("screen capture: cannot write " + capture.path.string() + ": " + failure);
    }
  }
  DiscardFrame();
}

// Ends a frame's recordings. Overlay batches go at once, while debug lines are expired against the
// current time.
void RenderSystem::DiscardFrame() {
  Overlay::Clear();
  DebugDraw::Expire(Time::Now());
}

void ScreenCapture::CaptureScreenshot(std::filesystem::path path, int superSize) {
  // Only one request is held: a new one replaces a pending one and clears the last failure. The
  // next DrawFrame serves it.
  ModuleState<RenderState>().capture = {std::move(path), superSize, true, false};
}

bool ScreenCapture::Pending() noexcept { return ModuleState<RenderState>().capture.pending; }

// Tells the outcome only once Pending() is false; until then it is false because the request reset
// it.
bool ScreenCapture::Failed() noexcept { return ModuleState<RenderState>().capture.failed; }

// False without a backend or when it keeps no pixels. Unlike a capture, the pixels keep their
// alpha and size.
bool ScreenCapture::ReadScreen(std::vector<Color32>& pixels, int& width, int& height) {
  RenderBackend* backend = ModuleState<RenderState>().backend.get();
  return backend && backend->ReadPixels(pixels, width, height);
}

}  // namespace eng
