/*
 * Holds vertices, optional normals and texture coordinates, and one triangle list per submesh, and
 * checks that they fit together. Vertices come first, since triangles and per-vertex data are
 * checked against their count. Bulk edits go through Rewrite, which empties the mesh and gives out
 * its lists, and then Commit, which runs the checks and sets the bounds. There is at least one
 * submesh at all times after a resize here, which code reading the first list depends on. Data
 * changes end in Touch; RecalculateBounds by itself doesn't call it.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/errors/error_kinds.hpp"

namespace eng {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  // A highest index of 3 needs at least 4 vertices. Without triangles MaxIndex is -1, so even an
  // empty list passes.
  if (static_cast<long long>(vertices.size()) <= MaxIndex())
    throw ArgumentError("mesh triangles reference vertex " + std::to_string(MaxIndex()) + " but only " +
                        std::to_string(vertices.size()) + " vertices are given");
  vertices_ = std::move(vertices);
  // Per-vertex data of another length no longer fits and is dropped; with an equal count it is
  // kept, even if the positions moved.
  if (!normals_.empty() && normals_.size() != vertices_.size()) normals_.clear();
  if (!uv_.empty() && uv_.size() != vertices_.size()) uv_.clear();
  RecalculateBounds();
  Touch();
}

void Mesh::CheckPerVertex(std::size_t given, const char* what) const {
  // An empty list is accepted and means the mesh has no such data.
  if (given != 0 && given != vertices_.size())
    throw ArgumentError(std::string("mesh needs one ") + what + " per vertex (" + std::to_string(vertices_.size()) +
                        "), got " + std::to_string(given));
}

void Mesh::CheckTriangles(const std::vector<int>& triangles) const {
  if (triangles.size() % 3 != 0)
    throw ArgumentError("triangle list length " + std::to_string(triangles.size()) + " is not a multiple of 3");
  const auto count = static_cast<unsigned>(VertexCount());
  // A negative index becomes a huge unsigned number, so one comparison catches both ends.
  for (int index : triangles)
    if (static_cast<unsigned>(index) >= count)
      throw ArgumentError("triangle index " + std::to_string(index) + " outside " + std::to_string(VertexCount()) +
                          " vertices");
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  CheckPerVertex(normals.size(), "normal");
  normals_ = std::move(normals);
  Touch();
}

void Mesh::SetUv(std::vector<Vector2> uv) {
  CheckPerVertex(uv.size(), "texture coordinate");
  uv_ = std::move(uv);
  Touch();
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 1) throw ArgumentOutOfRange("submesh count must be at least 1, got " + std::to_string(count));
  // Added submeshes are empty; a smaller count drops the last ones with their triangles.
  submeshes_.resize(static_cast<std::size_t>(count));
  Touch();
}

std::vector<int> Mesh::Triangles() const {
  std::vector<int> all;
  for (const auto& list : submeshes_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  // Leaves a single submesh, whatever the count was.
  submeshes_.assign(1, {});
  SetTriangles(std::move(triangles), 0);
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
  if (submesh < 0 || submesh >= SubMeshCount())
    throw ArgumentOutOfRange("submesh " + std::to_string(submesh) + " of " + std::to_string(SubMeshCount()));
  return submeshes_[static_cast<std::size_t>(submesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
  if (submesh < 0) throw ArgumentOutOfRange("submesh " + std::to_string(submesh));
  CheckTriangles(triangles);
  // Setting submesh 3 on a mesh with one also creates 1 and 2, both empty.
  if (submesh >= SubMeshCount()) submeshes_.resize(static_cast<std::size_t>(submesh) + 1);
  submeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
  Touch();
}

namespace {

// Vector3::normalized(), inlined.
Vector3 Unit(Vector3 v) noexcept {
  const float mag = std::sqrt(v.sqrMagnitude());
  // Sums of 1e-5 or shorter become zero, so opposite faces that cancel out don't blow up in the
  // division.
  return mag > 1e-5f ? v / mag : Vector3::zero;
}

}  // namespace

// Adds each face's unit normal to its three vertices, then normalises the sums, so shared vertices
// are smoothed. The sums are built in normals_ itself.
void Mesh::RecalculateNormals() {
  std::vector<Vector3>& sums = normals_;
  sums.assign(vertices_.size(), Vector3::zero);
  // Every corner its own vertex, in order (a flat upload): each vertex's sum is its one face's normal, so
  // one normalisation per face serves its three corners.
  const std::vector<int>& first = submeshes_.front();
  bool corners = submeshes_.size() == 1 && first.size() == vertices_.size();
  for (std::size_t i = 0; corners && i < first.size(); ++i) corners = first[i] == static_cast<int>(i);
  for (const auto& list : submeshes_) {
    // Written as i + 2 because size() - 2 would wrap around for an empty list.
    for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
      const auto a = static_cast<std::size_t>(list[i]);
      const auto b = static_cast<std::size_t>(list[i + 1]);
      const auto c = static_cast<std::size_t>(list[i + 2]);
      // The order of the three indices decides which way the normal points.
      const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      const float length = std::sqrt(face.sqrMagnitude());  // magnitude(), inlined
      if (!(length > 0.0f)) continue;  // degenerate (or not finite)
      // Unit length makes large and small faces weigh the same.
      const Vector3 unit = face / length;
      sums[a] += unit;
      if (corners) {
        // Normalised a second time, as the shared path does with its sums.
        sums[a] = Unit(sums[a]);
        sums[b] = sums[c] = sums[a];
        continue;
      }
      sums[b] += unit;
      sums[c] += unit;
    }
  }
  if (!corners) {
    for (auto& n : sums) n = Unit(n);
  } else {
    // Degenerate faces kept their zero sums; the others are done.
    for (std::size_t i = 0; i + 2 < first.size(); i += 3)
      if (Vector3::ExactlyEqual(sums[i], Vector3::zero)) sums[i] = sums[i + 1] = sums[i + 2] = Vector3::zero.normalized();
  }
  Touch();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex rather than zero keeps the origin out of the box.
  Vector3 lo = vertices_.front();
  Vector3 hi = vertices_.front();
  for (const auto& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  // Keeps one empty submesh, so front() stays valid.
  submeshes_.resize(1);
  submeshes_.front().clear();
  bounds_ = Bounds();
  Touch();
}

Mesh::Lists Mesh::Rewrite() {
  Clear();
  return {vertices_, normals_, uv_, submeshes_.front()};
}

void Mesh::Commit() {
  CheckPerVertex(normals_.size(), "normal");
  CheckPerVertex(uv_.size(), "texture coordinate");
  CheckTriangles(submeshes_.front());
  RecalculateBounds();
  Touch();
}

// Takes the caller's bounds without comparing them to the vertices, which saves the scan; an empty
// mesh ignores them.
void Mesh::Commit(Vector3 lo, Vector3 hi) {
  CheckPerVertex(normals_.size(), "normal");
  CheckPerVertex(uv_.size(), "texture coordinate");
  CheckTriangles(submeshes_.front());
  if (vertices_.empty())
    bounds_ = Bounds();
  else
    bounds_.SetMinMax(lo, hi);
  Touch();
}

int Mesh::MaxIndex() const noexcept {
  // Stays -1 when there are no triangles, which SetVertices relies on.
  int most = -1;
  for (const auto& list : submeshes_)
    for (int index : list) most = std::max(most, index);
  return most;
}

}  // namespace eng
