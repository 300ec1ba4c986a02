#pragma once
// Keeps a text readable whatever lies behind it: its outline is the preferred edge colour where that gives the
// text's colour at least 3:1, else the other of black and white, set after the text's colour was set in the frame.
// White (the default) is a halo that stands out on the dark HUD rows; black suits texts over the light scene.
#include "engine/math/color.hpp"
#include "engine/ui/text.hpp"
#include "toolkit/scene/mb.hpp"

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
float RelativeLuminance(eng::Color c);
// (lighter + 0.05) / (darker + 0.05), 1 to 21.
float ContrastRatio(eng::Color a, eng::Color b);
// preferred (opaque black or white) when it contrasts at least 3:1 with c, else the other one.
eng::Color EdgeFor(eng::Color c, eng::Color preferred = eng::Color::white);

// Sits on a text with an outline and gives the outline the edge colour of the text's colour each frame.
class ReadableEdge : public Mb {
 public:
  eng::Color preferred = eng::Color::white;

  void OnLateFrame() override;
};

// An outline of the given width, kept readable, on the text of go.
void AddReadableEdge(const eng::Ref<eng::SceneObject>& go, float width, eng::Color preferred = eng::Color::white);
// The edge of a text over the scene, whose grounds and plants are light: black unless the text is dark, a
// twentieth of its font size wide, from 1 to 2.
void AddEdgeOverScene(const eng::Ref<eng::SceneObject>& go);
