#pragma once
// The game's answers to what the toolkit and the mesh library ask of their host.

// Installs them, with the registry of stored keys (Gc::Datas), unless they are installed; the game controller and
// the level builder do so when they come up.
void InstallToolkitHost();
