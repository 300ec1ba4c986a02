#pragma once
// ExtOther: anchor and pivot presets of a rectangle transform, and the point-in-rectangle test.
#include "engine/core/enum_table.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Velmor {

ENG_ENUM(AnchorPresets, TopLeft = 0, TopCenter = 1, TopRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
         BottomLeft = 6, BottonCenter = 7, BottomRight = 8, BottomStretch = 9, VerStretchLeft = 10,
         VerStretchRight = 11, VerStretchCenter = 12, HorStretchTop = 13, HorStretchMiddle = 14,
         HorStretchBottom = 15, StretchAll = 16);
ENG_ENUM(PivotPresets, TopLeft = 0, TopCenter = 1, TopRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
         BottomLeft = 6, BottomCenter = 7, BottomRight = 8);

namespace ExtOther {

// mp, taken into a's local space, lies in a's rectangle (left and bottom edges included); z is ignored.
bool IsRt(const eng::Ref<eng::RectTransform>& a, eng::Vector3 mp);
// Sets the anchored position to (x, y), then the preset's anchors; BottomStretch and values outside the
// presets leave the anchors as they are.
void Anchor(const eng::Ref<eng::RectTransform>& a, AnchorPresets anchors, float x = 0, float y = 0);
// Values outside the presets change nothing.
void Pivot(const eng::Ref<eng::RectTransform>& a, PivotPresets pivot);

}  // namespace ExtOther

}  // namespace Velmor
