#pragma once
// ExtGo: the catalogue of operations on a scene object, whose first argument is the object.
#include "toolkit/scene/ext_go_activation.hpp"
#include "toolkit/scene/ext_go_children.hpp"
#include "toolkit/scene/ext_go_colliders.hpp"
#include "toolkit/scene/ext_go_colour_text.hpp"
#include "toolkit/scene/ext_go_components.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/ext_go_materials.hpp"
#include "toolkit/scene/ext_go_particles.hpp"
#include "toolkit/scene/ext_go_paths.hpp"
#include "toolkit/scene/ext_go_rigid_body.hpp"
#include "toolkit/scene/ext_go_trail.hpp"
#include "toolkit/scene/ext_go_transforms.hpp"
