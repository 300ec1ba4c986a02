#pragma once
// Connects the UI to the frame driver: pointer events after input, canvases drawn with the render hooks, GUI
// state reset at the start of the GUI pass. Call after InstallFrameServices's input hook, and again after every
// Engine::Reset.
namespace eng {

void InstallUi();

}  // namespace eng
