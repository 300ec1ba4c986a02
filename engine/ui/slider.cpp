/*
 * Holds a number and shows it by moving anchors. Pointer events become a fraction of the track in
 * SetFromPointer, then a value in SetNormalizedValue; that path and the setters for value, range
 * and whole numbers all end in Set, which constrains, stores, updates the visuals and then
 * notifies.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

float Slider::Constrain(float value) const {
  // std::clamp needs the lower bound first, so the two ends are ordered here and a reversed range
  // works too.
  value = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float constrained = Constrain(value);
  const bool changed = constrained != value_;
  value_ = constrained;
  // Runs even when the value is unchanged, because a new range moves the handle: 5 sits at 0.5 of
  // 0 to 10 but at 0.25 of 0 to 20.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero.
  if (minValue_ == maxValue_) return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * fraction); }

void Slider::SetFillRect(Ref<RectTransform> rect) {
  fillRect_ = std::move(rect);
  UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
  handleRect_ = std::move(rect);
  UpdateVisuals();
}

void Slider::UpdateVisuals() const {
  const float t = NormalizedValue();
  if (fillRect_.Present()) {
    fillRect_->SetAnchorMin(Vector2(0.0f, fillRect_->AnchorMin().y));
    fillRect_->SetAnchorMax(Vector2(t, fillRect_->AnchorMax().y));
  }
  if (handleRect_.Present()) {
    handleRect_->SetAnchorMin(Vector2(t, handleRect_->AnchorMin().y));
    handleRect_->SetAnchorMax(Vector2(t, handleRect_->AnchorMax().y));
  }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
  const RectTransform* track = &OwnRect();
  if (handleRect_.Present() && handleRect_->ParentRect()) track = handleRect_->ParentRect();
  else if (fillRect_.Present() && fillRect_->ParentRect()) track = fillRect_->ParentRect();
  Vector2 local;
  if (!RectTransform::ScreenPointToLocalPointInRectangle(*track, screenPoint, local)) return;
  const Rect r = track->GetRect();
  // A track without width has no fraction to compute, so the value stays as it is.
  if (r.width <= 0.0f) return;
  SetNormalizedValue(std::clamp((local.x - r.xMin()) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& data) {
  if (Interactable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (Interactable()) SetFromPointer(data.position);
}

}  // namespace eng
