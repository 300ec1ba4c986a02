#pragma once
// A: editor hooks. Outside the editor they do nothing and the lists are empty.
#include <vector>

#include "engine/core/text.hpp"

namespace Velmor::A {

// No game view, open scenes or player settings to act on here: they do nothing.
inline void SetGameViewScale() {}
inline void SaveOpenScenes() {}
inline void PlayerSettingsChange() {}
// Inside the editor: the named layers in number order, and the project's tags.
std::vector<eng::String> Layers();
std::vector<eng::String> Tags();

}  // namespace Velmor::A
