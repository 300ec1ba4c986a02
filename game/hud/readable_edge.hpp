#pragma once
// Keeps a text readable whatever lies behind it: its outline takes black or white, whichever contrasts more with
// the text's colour (at least 4.5:1 for any colour).
#include "engine/math/color.hpp"
#include "engine/ui/text.hpp"

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
float RelativeLuminance(eng::Color c);
// (lighter + 0.05) / (darker + 0.05), 1 to 21.
float ContrastRatio(eng::Color a, eng::Color b);
// Opaque black or white, whichever contrasts more with c.
eng::Color EdgeFor(eng::Color c);
// Sets the text's outline, when it has one, to the edge colour of the text's colour.
void ShadeText(const eng::Ref<eng::Text>& text);
