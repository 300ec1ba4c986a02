#pragma once
// A: the developer's file exports. Each writes only inside the working folder (see IO).
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/math/vector4.hpp"
#include "engine/render/mesh_holder.hpp"

namespace Velmor::A {

// MeshStr(mf) as the file name, created or replaced.
void MeshFile(const eng::Ref<eng::MeshHolder>& mf, std::u16string_view name);
// Creates the folder path when missing; the engine writes path/name.png once the frame is drawn.
void Screenshot(std::u16string_view path, std::u16string_view name);
// The "spriteBorder" line of the meta file at path (below the project folder) set to the border (x, y, z, w).
void SetSprBorder(std::u16string_view path, eng::Vector4 border);

}  // namespace Velmor::A
