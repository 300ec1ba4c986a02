/*
 * Places a rectangle transform by named presets and tests whether a point falls inside it. Anchor
 * and Pivot each look their preset up in a switch that returns an optional, and an empty result
 * leaves that setting of the transform alone. The coordinates are fractions, from 0 at the left or
 * bottom to 1 at the right or top.
 */
#include "toolkit/data/ui_presets.hpp"

#include <optional>
#include <utility>

#include "engine/core/transform.hpp"

namespace Velmor::ExtOther {

namespace {

using Anchors = std::pair<eng::Vector2, eng::Vector2>;

// Each pair is the minimum corner, then the maximum. Equal corners pin to one point; where they
// differ, the anchors span that axis: HorStretchTop gives (0, 1) and (1, 1), the full width along
// the top edge.
std::optional<Anchors> AnchorsOf(AnchorPresets preset) {
  switch (preset) {
    case AnchorPresets::TopLeft: return Anchors{{0, 1}, {0, 1}};
    case AnchorPresets::TopCenter: return Anchors{{0.5f, 1}, {0.5f, 1}};
    case AnchorPresets::TopRight: return Anchors{{1, 1}, {1, 1}};
    case AnchorPresets::MiddleLeft: return Anchors{{0, 0.5f}, {0, 0.5f}};
    case AnchorPresets::MiddleCenter: return Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    case AnchorPresets::MiddleRight: return Anchors{{1, 0.5f}, {1, 0.5f}};
    case AnchorPresets::BottomLeft: return Anchors{{0, 0}, {0, 0}};
    case AnchorPresets::BottonCenter: return Anchors{{0.5f, 0}, {0.5f, 0}};
    case AnchorPresets::BottomRight: return Anchors{{1, 0}, {1, 0}};
    case AnchorPresets::VerStretchLeft: return Anchors{{0, 0}, {0, 1}};
    case AnchorPresets::VerStretchRight: return Anchors{{1, 0}, {1, 1}};
    case AnchorPresets::VerStretchCenter: return Anchors{{0.5f, 0}, {0.5f, 1}};
    case AnchorPresets::HorStretchTop: return Anchors{{0, 1}, {1, 1}};
    case AnchorPresets::HorStretchMiddle: return Anchors{{0, 0.5f}, {1, 0.5f}};
    case AnchorPresets::HorStretchBottom: return Anchors{{0, 0}, {1, 0}};
    case AnchorPresets::StretchAll: return Anchors{{0, 0}, {1, 1}};
    default: return std::nullopt;
  }
}

std::optional<eng::Vector2> PivotOf(PivotPresets preset) {
  switch (preset) {
    case PivotPresets::TopLeft: return eng::Vector2(0, 1);
    case PivotPresets::TopCenter: return eng::Vector2(0.5f, 1);
    case PivotPresets::TopRight: return eng::Vector2(1, 1);
    case PivotPresets::MiddleLeft: return eng::Vector2(0, 0.5f);
    case PivotPresets::MiddleCenter: return eng::Vector2(0.5f, 0.5f);
    case PivotPresets::MiddleRight: return eng::Vector2(1, 0.5f);
    case PivotPresets::BottomLeft: return eng::Vector2(0, 0);
    case PivotPresets::BottomCenter: return eng::Vector2(0.5f, 0);
    case PivotPresets::BottomRight: return eng::Vector2(1, 0);
    default: return std::nullopt;
  }
}

}  // namespace

bool IsRt(const eng::Ref<eng::RectTransform>& a, eng::Vector3 mp) {
  // In local space the rectangle is axis-aligned, so four comparisons are enough even when the
  // transform is turned. With x running from -50 to 50, -50 is inside and 50 is not, so rectangles
  // side by side do not both claim their common edge.
  const eng::Vector3 local = a->GetTransform()->InverseTransformPoint(mp);
  const eng::Rect rect = a->GetRect();
  return local.x >= rect.xMin() && local.x < rect.xMax() && local.y >= rect.yMin() && local.y < rect.yMax();
}

void Anchor(const eng::Ref<eng::RectTransform>& a, AnchorPresets anchors, float x, float y) {
  // The position is written before the lookup, so it changes even when the preset yields no
  // anchors.
  a->SetAnchoredPosition({x, y});
  if (const auto preset = AnchorsOf(anchors)) {
    a->SetAnchorMin(preset->first);
    a->SetAnchorMax(preset->second);
  }
}

void Pivot(const eng::Ref<eng::RectTransform>& a, PivotPresets pivot) {
  eng::RectTransform& rect = *a;
  if (const auto preset = PivotOf(pivot)) rect.SetPivot(*preset);
}

}  // namespace Velmor::ExtOther
