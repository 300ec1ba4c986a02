#pragma once
// Scene 0 until the game's own scene exists: a lit cube under a camera, with a Latin and a Chinese line of text.
void BuildStandInScene();
