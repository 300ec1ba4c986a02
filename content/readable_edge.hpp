#pragma once
// Keeps a text readable whatever lies behind it: its outline is white where white gives the text's colour at
// least 3:1 (a halo that stands out on the dark HUD rows), else black (then at least 7:1), set after the text's
// colour was set in the frame.
#include "engine/math/color.hpp"
#include "engine/ui/text.hpp"
#include "toolkit/scene/mb.hpp"

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
float RelativeLuminance(eng::Color c);
// (lighter + 0.05) / (darker + 0.05), 1 to 21.
float ContrastRatio(eng::Color a, eng::Color b);
// Opaque white when it contrasts at least 3:1 with c, else opaque black.
eng::Color EdgeFor(eng::Color c);

// Sits on a text with an outline and gives the outline the edge colour of the text's colour each frame.
class ReadableEdge : public Mb {
 public:
  void OnLateFrame() override;
};
