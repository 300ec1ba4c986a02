#pragma once
// A room wall: a finely subdivided box on its first child that bulges along +z with the room's fill (always
// from the rest shape) and whose own material is tinted.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector_int.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "toolkit/scene/mb.hpp"

class Wall : public Mb {
 public:
  float t = 0;
  bool isUpd = false;
  eng::Ref<eng::Mesh> mesh;
  eng::Ref<eng::SceneObject> cGo;

  // Builds the mesh on first use, bulges the rest shape by t and tints with c unless c is all zero.
  void Upd(float t_, eng::Color c);
  void OnFrame() override;

 private:
  // The box of edge 1 with n cells along each axis, each face its own grid.
  static void Cube(eng::Ref<eng::Mesh>& mesh, eng::Vector3Int n);

  // The distinct values of one rest coordinate and, per vertex, which of them it has: the grid has few, so
  // the curves are evaluated once per value instead of once per vertex.
  struct Axis {
    std::vector<float> values;
    std::vector<std::size_t> at;
  };
  static Axis AxisOf(const std::vector<eng::Vector3>& points, float eng::Vector3::*coordinate);

  std::vector<eng::Vector3> vs;
  Axis xAxis;
  Axis yAxis;
  eng::Ref<eng::Material> mat;
};
