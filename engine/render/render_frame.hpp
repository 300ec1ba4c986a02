#pragma once
// What one frame draws, gathered from the scene by the render system and handed to a backend.
#include <cstdint>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace eng {

struct MeshDraw {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  Matrix4x4 model;
  Vector3 centre;  // world centre of the mesh bounds, for sorting
};

// World-space triangles built for one camera (lines, trails, particles), drawn unlit.
struct DynamicVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

struct DynamicDraw {
  const Material* material = nullptr;  // null: white
  std::vector<DynamicVertex> vertices;  // 3 per triangle
  Vector3 centre;
  bool depthTest = true;
};

struct LightDraw {
  LightType type = LightType::Directional;
  Vector3 position;
  Vector3 direction;  // forward axis
  Color color;  // times intensity
  float range = 10.0f;
};

struct CameraView {
  Matrix4x4 view;
  Matrix4x4 projection;
  Vector3 position;
  Rect pixelRect;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color background;
  std::vector<DynamicDraw> dynamic;
  std::vector<DynamicDraw> lines;  // debug lines, 2 vertices per line
};

struct RenderFrame {
  int width = 0;
  int height = 0;
  std::vector<CameraView> cameras;
  std::vector<MeshDraw> meshes;
  std::vector<LightDraw> lights;
  Color ambient;
};

}  // namespace eng
