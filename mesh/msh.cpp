/*
 * Turns a build buffer of vertices, triangle indices and texture coordinates into an engine mesh,
 * and edits finished meshes in place. A build fills the lists, often in the buffer that Kept hands
 * out, and Upd then writes them into the mesh. Upd and DelVer both drop unused vertices by
 * renumbering: mark the referenced ones, number them in order, then rewrite the triangles. Indices
 * are used unchecked, so each must lie within the vertex list.
 */
#include "mesh/msh.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "mesh/tf_frame.hpp"
#include "toolkit/scene/ext_go_getters.hpp"

namespace Velmor {

namespace {

// Kept between uploads: the new index of every buffer vertex, the buffer vertex of every mesh vertex.
struct UploadScratch {
  // Holds old sizes between uploads; both lists are refilled in the shared-vertex branch of Upd
  // before being read.
  std::vector<int> newIndex, source;
};

UploadScratch& Scratch() {
  thread_local UploadScratch scratch;
  return scratch;
}

}  // namespace

Msh::Msh(std::vector<eng::Vector3> vs_, std::vector<int> ts_, bool isVerNor_)
    : vs(std::move(vs_)), ts(std::move(ts_)), isVerNor(isVerNor_) {}

Msh::Msh(std::vector<eng::Vector3> vs_, std::vector<int> ts_, std::vector<eng::Vector2> uv_, bool isVerNor_)
    : vs(std::move(vs_)), ts(std::move(ts_)), uv(std::move(uv_)), isVerNor(isVerNor_) {}

// Every call on a thread returns the same object, so a second call empties a build still in
// progress.
Msh& Msh::Kept(bool isVerNor) {
  thread_local Msh kept;
  kept.vs.clear();
  kept.ts.clear();
  kept.uv.clear();
  kept.isVerNor = isVerNor;
  return kept;
}

// Changes the buffer as well as the mesh: uv stays padded, and isPrvUpdRn leaves isVerNor false
// for later uploads.
void Msh::Upd(MeshRef& mesh, std::optional<std::vector<eng::Vector3>> ns, bool isRn, bool isPrvUpdRn) {
  eng::Mesh& target = *mesh;
  if (uv.size() < vs.size()) uv.resize(vs.size(), eng::Vector2(0, 0));
  // Uploads with shared vertices just to get smooth normals, one per entry of vs. They replace any
  // ns passed in, and isRn is turned off so that the flat split keeps them.
  if (isPrvUpdRn) {
    target.Clear();
    target.SetVertices(vs);
    target.SetTriangles(ts);
    target.RecalculateNormals();
    ns = target.Normals();
    isVerNor = false;
    isRn = false;
  }

  // Straight into the mesh's kept buffers: one vertex per triangle corner when flat, else the vertices some
  // triangle uses, in their order (what the upload and DelVer leave).
  const eng::Mesh::Lists out = target.Rewrite();
  UploadScratch& scratch = Scratch();
  if (isVerNor) {
    std::vector<int>& newIndex = scratch.newIndex;
    newIndex.assign(vs.size(), -1);
    // Zero is only a mark for "used"; the loop below puts the real number in its place.
    for (const int t : ts) newIndex[static_cast<std::size_t>(t)] = 0;
    scratch.source.clear();
    for (std::size_t k = 0; k < vs.size(); ++k) {
      if (newIndex[k] < 0) continue;
      // With five vertices and ts 4, 1, 2, newIndex becomes -1, 0, 1, -1, 2, source 1, 2, 4 and
      // the triangles 2, 0, 1.
      newIndex[k] = static_cast<int>(scratch.source.size());
      scratch.source.push_back(static_cast<int>(k));
    }
    out.triangles.resize(ts.size());
    for (std::size_t i = 0; i < ts.size(); ++i) out.triangles[i] = newIndex[static_cast<std::size_t>(ts[i])];
  } else {
    out.triangles.resize(ts.size());
    for (std::size_t i = 0; i < ts.size(); ++i) out.triangles[i] = static_cast<int>(i);
  }
  // source gives the old vertex behind each new one. When flat it is ts itself, so a vertex used
  // by three corners is written three times.
  const std::span<const int> source = isVerNor ? std::span<const int>(scratch.source) : std::span<const int>(ts);
  const std::size_t count = source.size();
  out.vertices.resize(count);
  out.uv.resize(count);
  // The bounds as Mesh::RecalculateBounds finds them, during the copy.
  eng::Vector3 lo = count > 0 ? vs[static_cast<std::size_t>(source[0])] : eng::Vector3::zero, hi = lo;
  for (std::size_t i = 0; i < count; ++i) {
    const auto k = static_cast<std::size_t>(source[i]);
    out.vertices[i] = vs[k];
    out.uv[i] = uv[k];
    lo = eng::Vector3::Min(lo, vs[k]);
    hi = eng::Vector3::Max(hi, vs[k]);
  }
  if (ns) {
    out.normals.resize(count);
    // ns is indexed by the old vertex number, like vs; at() throws if it is too short for a used
    // vertex.
    for (std::size_t i = 0; i < count; ++i) out.normals[i] = ns->at(static_cast<std::size_t>(source[i]));
  }
  target.Commit(lo, hi);
  if (isRn) target.RecalculateNormals();
}

void Msh::Init(MeshRef& mesh, const eng::Ref<eng::SceneObject>& go) {
  if (mesh.Present()) return;
  eng::MeshHolder& holder = *ExtGo::Mf(go);  // looked up, not added
  mesh = eng::MakeRef<eng::Mesh>();
  holder.SetSharedMesh(mesh);
}

// The transform is baked into the vertices, so calling this twice applies tf twice.
void Msh::UpdTf(MeshRef& mesh, const Tf& tf) {
  eng::Mesh& target = *mesh;
  std::vector<eng::Vector3> vertices = target.Vertices();
  std::vector<eng::Vector3> normals = target.Normals();
  const TfFrame frame(tf);
  for (eng::Vector3& v : vertices) v = frame.Pnt(v);
  for (eng::Vector3& n : normals) n = frame.Dir(n).normalized();
  target.SetVertices(std::move(vertices));
  target.SetNormals(std::move(normals));
}

// Sources are read in full before the target is cleared, so mesh may itself be among meshes.
// Texture coordinates are not carried over.
void Msh::Add(MeshRef& mesh, std::span<const MeshRef> meshes) {
  std::vector<eng::Vector3> vertices;
  std::vector<int> triangles;
  for (const MeshRef& source : meshes) {
    // Shifts the source's indices past the vertices already gathered: after a mesh of 4 vertices,
    // index 2 becomes 6.
    const int offset = static_cast<int>(vertices.size());
    const std::vector<eng::Vector3>& sourceVs = source->Vertices();
    vertices.insert(vertices.end(), sourceVs.begin(), sourceVs.end());
    for (const int t : source->Triangles()) triangles.push_back(t + offset);
  }
  eng::Mesh& target = *mesh;
  target.Clear();
  target.SetVertices(std::move(vertices));
  target.SetTriangles(std::move(triangles));
  target.RecalculateNormals();
}

void Msh::DelVer(MeshRef& mesh) {
  eng::Mesh& target = *mesh;
  std::vector<int> triangles = target.Triangles();
  // New index of every referenced vertex, -1 for the others; the lists keep their order.
  const std::size_t count = static_cast<std::size_t>(target.VertexCount());
  std::vector<int> newIndex(count, -1);
  for (const int t : triangles) newIndex[static_cast<std::size_t>(t)] = 0;
  // Every vertex in use (every flat upload): nothing to move.
  if (std::find(newIndex.begin(), newIndex.end(), -1) == newIndex.end()) return;

  std::vector<eng::Vector3> vertices = target.Vertices();
  std::vector<eng::Vector3> normals = target.Normals();
  std::vector<eng::Vector2> uv = target.Uv();
  target.Clear();

  // A list that does not match the vertex count, such as an empty one, is handed back as it was.
  const bool hasNormals = normals.size() == count, hasUv = uv.size() == count;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (newIndex[i] < 0) continue;
    newIndex[i] = static_cast<int>(kept);
    // Compacts in place: kept never exceeds i, so no entry is overwritten before it is read.
    vertices[kept] = vertices[i];
    if (hasNormals) normals[kept] = normals[i];
    if (hasUv) uv[kept] = uv[i];
    ++kept;
  }
  vertices.resize(kept);
  if (hasNormals) normals.resize(kept);
  if (hasUv) uv.resize(kept);
  // Needs the finished numbering: with four vertices and triangles 3, 1, 0, vertex 2 goes and the
  // indices become 2, 1, 0.
  for (int& t : triangles) t = newIndex[static_cast<std::size_t>(t)];

  target.SetVertices(std::move(vertices));
  target.SetTriangles(std::move(triangles));
  target.SetNormals(std::move(normals));
  target.SetUv(std::move(uv));
}

}  // namespace Velmor
