/*
 * Builds the six built-in meshes in code and hands them out as shared assets. Each shape function
 * fills a Builder, mostly through Grid, which samples a surface function and asks for an outward
 * direction per quad, so a shape never has to care about winding. GetMesh and DefaultMaterial
 * create their asset on first use and keep it in RenderState, and CreatePrimitive combines both
 * into a scene object before it calls the collider hook.
 */
#include "engine/render/primitives.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/assets.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_state.hpp"

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Collects vertices and triangles; each triangle is turned so that its front faces outward.
struct Builder {
  // vertices and uv run in parallel: Add appends to both, and triangles holds indices into them,
  // three per triangle.
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  int Add(Vector3 position, Vector2 texture) {
    vertices.push_back(position);
    uv.push_back(texture);
    return static_cast<int>(vertices.size()) - 1;
  }
  // The winding is right when the cross product of the edges points along outward. For the quad
  // facing -z, (-0.5, -0.5), (0.5, -0.5), (0.5, 0.5) gives +z, so b and c are swapped.
  void Triangle(int a, int b, int c, Vector3 outward) {
    const auto at = [&](int i) { return vertices[static_cast<std::size_t>(i)]; };
    const Vector3 face = Vector3::Cross(at(b) - at(a), at(c) - at(a));
    if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }
  // Quad a b c d in order around its edge.
  void Quad(int a, int b, int c, int d, Vector3 outward) {
    // Both triangles share the diagonal a-c, so the corners must be given around the edge, not row
    // by row.
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }
  // Moves the arrays into the mesh, so a Builder can build only once. Normals are computed last
  // because they depend on the vertices and triangles.
  Ref<Mesh> Build(const char16_t* name) {
    auto mesh = MakeRef<Mesh>();
    mesh->SetName(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
  }
};

// Grid of (columns + 1) x (rows + 1) vertices at point(u, v); quads face outward(point).
template <class Point, class Outward>
void Grid(Builder& b, int columns, int rows, Point point, Outward outward) {
  // Vertices may already be present, as in Cube, so the grid's indices start after them.
  const int first = static_cast<int>(b.vertices.size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) {
      const Vector2 t(static_cast<float>(c) / static_cast<float>(columns), static_cast<float>(r) / static_cast<float>(rows));
      b.Add(point(t.x, t.y), t);
    }
  const auto index = [&](int c, int r) { return first + r * (columns + 1) + c; };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // The midpoint of the quad's diagonal stands for the whole quad when asking which way is
      // outward.
      const Vector3 centre = (b.vertices[static_cast<std::size_t>(index(c, r))] +
                              b.vertices[static_cast<std::size_t>(index(c + 1, r + 1))]) * 0.5f;
      b.Quad(index(c, r), index(c + 1, r), index(c + 1, r + 1), index(c, r + 1), outward(centre));
    }
}

// Column 24 repeats the positions of column 0 with u = 1 instead of 0, so the texture does not run
// backwards across the seam. The centre is the origin, so a point is its own outward direction.
Ref<Mesh> Sphere() {
  Builder b;
  Grid(b, 24, 16, [](float u, float v) {
    const float phi = u * 2.0f * kPi;
    const float theta = (v - 0.5f) * kPi;
    return Vector3(std::cos(theta) * std::cos(phi), std::sin(theta), std::cos(theta) * std::sin(phi)) * 0.5f;
  }, [](Vector3 p) { return p; });
  return b.Build(u"Sphere");
}

Ref<Mesh> Capsule() {
  Builder b;
  // Hemispheres of radius 0.5 centred at y = +-0.5, joined by the side; v runs bottom to top.
  Grid(b, 24, 17, [](float u, float v) {
    const float phi = u * 2.0f * kPi;
    // Recovers the row number from v; rounding absorbs the float error of r / 17 * 17. Rings 0 to
    // 8 form the lower half and 9 to 17 the upper.
    const int ring = static_cast<int>(std::lround(v * 17.0f));
    const bool lower = ring <= 8;
    // Ring 0 gives -90 degrees and ring 8 gives 0; ring 9 gives 0 again and ring 17 gives 90.
    // Rings 8 and 9 are thus both equators, at y = -0.5 and 0.5, and the band between them is the
    // side.
    const float theta = lower ? (static_cast<float>(ring) / 8.0f - 1.0f) * kPi * 0.5f
                              : (static_cast<float>(ring - 9) / 8.0f) * kPi * 0.5f;
    const float y = 0.5f * std::sin(theta) + (lower ? -0.5f : 0.5f);
    return Vector3(0.5f * std::cos(theta) * std::cos(phi), y, 0.5f * std::cos(theta) * std::sin(phi));
  }, [](Vector3 p) { return p - Vector3(0.0f, std::clamp(p.y, -0.5f, 0.5f), 0.0f); });
  return b.Build(u"Capsule");
}

Ref<Mesh> Cylinder() {
  Builder b;
  constexpr int segments = 24;
  Grid(b, segments, 1, [](float u, float v) {
    const float phi = u * 2.0f * kPi;
    return Vector3(0.5f * std::cos(phi), 2.0f * v - 1.0f, 0.5f * std::sin(phi));
  }, [](Vector3 p) { return Vector3(p.x, 0.0f, p.z); });
  for (const float y : {-1.0f, 1.0f}) {
    // Each cap has its own centre and rim vertices rather than the side's, since its texture
    // coordinates form a disc around (0.5, 0.5).
    const int centre = b.Add(Vector3(0.0f, y, 0.0f), Vector2(0.5f, 0.5f));
    const int first = static_cast<int>(b.vertices.size());
    // The rim has 25 vertices, the last on top of the first, so first + i + 1 needs no
    // wrap-around.
    for (int i = 0; i <= segments; ++i) {
      const float phi = static_cast<float>(i) / segments * 2.0f * kPi;
      b.Add(Vector3(0.5f * std::cos(phi), y, 0.5f * std::sin(phi)),
            Vector2(0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)));
    }
    for (int i = 0; i < segments; ++i) b.Triangle(centre, first + i, first + i + 1, Vector3(0.0f, y, 0.0f));
  }
  return b.Build(u"Cylinder");
}

Ref<Mesh> Cube() {
  Builder b;
  const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
  for (int axis = 0; axis < 3; ++axis)
    for (const float side : {-1.0f, 1.0f}) {
      // Each face is its own 1 x 1 grid, 24 vertices in all, so no vertex is shared between faces.
      // The other two axes span the face; for forward they are right and up.
      const Vector3 n = axes[axis] * side;
      const Vector3 u = axes[(axis + 1) % 3];
      const Vector3 v = axes[(axis + 2) % 3];
      Grid(b, 1, 1, [&](float s, float t) { return n * 0.5f + u * (s - 0.5f) + v * (t - 0.5f); },
           [&](Vector3) { return n; });
    }
  return b.Build(u"Cube");
}

Ref<Mesh> Plane() {
  Builder b;
  Grid(b, 10, 10, [](float u, float v) { return Vector3(5.0f - 10.0f * u, 0.0f, 5.0f - 10.0f * v); },
       [](Vector3) { return Vector3::up; });
  // Positions run from +5 down to -5 as u and v rise. Turning the coordinates round gives (1, 1)
  // at x = z = 5 and (0, 0) at x = z = -5, so they grow with x and z.
  for (auto& t : b.uv) t = Vector2(1.0f - t.x, 1.0f - t.y);
  return b.Build(u"Plane");
}

Ref<Mesh> Quad() {
  Builder b;
  Grid(b, 1, 1, [](float u, float v) { return Vector3(u - 0.5f, v - 0.5f, 0.0f); },
       [](Vector3) { return Vector3::back; });
  return b.Build(u"Quad");
}

}  // namespace

Ref<Mesh> Primitives::GetMesh(PrimitiveType type) {
  // A reference into the module state, so the assignments below fill the cache. The array has one
  // slot per enumerator; a new type needs a larger array, a case here and a name in
  // CreatePrimitive.
  Ref<Mesh>& slot = detail::ModuleState<detail::RenderState>().primitiveMeshes[static_cast<std::size_t>(type)];
  if (!slot) {
    const detail::AssetLifeScope life(detail::AssetLife::Engine);  // built-ins outlive scene loads
    switch (type) {
      case PrimitiveType::Sphere: slot = Sphere(); break;
      case PrimitiveType::Capsule: slot = Capsule(); break;
      case PrimitiveType::Cylinder: slot = Cylinder(); break;
      case PrimitiveType::Cube: slot = Cube(); break;
      case PrimitiveType::Plane: slot = Plane(); break;
      case PrimitiveType::Quad: slot = Quad(); break;
    }
  }
  return slot;
}

Ref<Material> Primitives::DefaultMaterial() {
  Ref<Material>& material = detail::ModuleState<detail::RenderState>().defaultMaterial;
  if (!material) {
    const detail::AssetLifeScope life(detail::AssetLife::Engine);
    material = MakeRef<Material>(u"Default-Material");
  }
  return material;
}

Ref<SceneObject> Primitives::CreatePrimitive(PrimitiveType type) {
  // Indexed by the enum's value, so the order must match PrimitiveType.
  static const char16_t* const names[] = {u"Sphere", u"Capsule", u"Cylinder", u"Cube", u"Plane", u"Quad"};
  auto object = SceneObject::Create(names[static_cast<int>(type)]);
  object->AddComponent<MeshHolder>()->SetSharedMesh(GetMesh(type));
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
  // Runs last, so the hook sees the object with its mesh and renderer already attached.
  if (const auto& hook = detail::ModuleState<detail::RenderState>().colliderHook) hook(*object, type);
  return object;
}

// Replaces the previous hook; an empty function removes it. Objects made earlier are unaffected.
void Primitives::SetColliderHook(ColliderHook hook) {
  detail::ModuleState<detail::RenderState>().colliderHook = std::move(hook);
}

}  // namespace eng
