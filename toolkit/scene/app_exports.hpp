#pragma once
// A: texts for the developer: metric prefixes, a mesh as OBJ-style text, sprite borders. Numbers are written in
// the invariant culture.
#include "engine/core/ref.hpp"
#include "engine/core/text.hpp"
#include "engine/math/vector4.hpp"
#include "engine/render/mesh_holder.hpp"

namespace Velmor::A {

// The SI prefix of 1000^n ("" for 0, "k" for 1, "m" for -1); beyond ±8 "e+" or "e" and 3n.
eng::String MetricPrefix(int n);
// "g", "v", "vn", "vt", then per submesh "usemtl", "usemap" and the faces (indices from 1, shared by position,
// normal and texture coordinate). Needs a mesh and a renderer beside mf with a material per submesh.
eng::String MeshStr(const eng::Ref<eng::MeshHolder>& mf);
// (l, b, r, t): the engine's order of a sprite border.
inline eng::Vector4 SprBorder(float l, float r, float t, float b) noexcept { return {l, b, r, t}; }

}  // namespace Velmor::A
