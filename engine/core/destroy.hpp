#pragma once
// Destruction requests. Destruction takes effect at the end of the frame (or once delay scaled seconds have
// passed); until then the object is present. Null or already destroyed objects are ignored.
#include "engine/core/ref.hpp"

namespace eng {

void Destroy(const Ref<Object>& object, float delay = 0.0f);

}  // namespace eng
