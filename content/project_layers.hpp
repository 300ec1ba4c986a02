#pragma once
// The project's physics layers, named in the engine's layer table at start-up.

void RegisterProjectLayers();
