#pragma once
// Connects the engine's parts to the frame driver: input first in every frame, then physics, rendering and
// the GUI pass at their places. Run after every Engine::Reset.
namespace eng {

void InstallFrameServices();

}  // namespace eng
