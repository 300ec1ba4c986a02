#pragma once
// The game's answers to what the toolkit and the mesh library ask of their host.

// Installs them; the content does so once, where it registers the game.
void InstallToolkitHost();
