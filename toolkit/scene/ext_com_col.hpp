#pragma once
// ExtComCol: the catalogue on components and collision records. Every ExtGo operation takes its receiver as an
// ExtGo::Receiver, which a component or a 3D or 2D collision record converts to, so ExtComCol is ExtGo itself.
#include "toolkit/scene/ext_go.hpp"
#include "toolkit/scene/ext_go_colliders.hpp"
#include "toolkit/scene/ext_go_colour_text.hpp"
#include "toolkit/scene/ext_go_materials.hpp"
#include "toolkit/scene/ext_go_particles.hpp"
#include "toolkit/scene/ext_go_receiver.hpp"
#include "toolkit/scene/ext_go_rigid_body.hpp"
#include "toolkit/scene/ext_go_trail.hpp"

namespace Velmor {

namespace ExtComCol = ExtGo;

}  // namespace Velmor
