#pragma once
// A horizontal slider from left (minimum) to right (maximum). A press or a drag sets the value from the
// pointer's place along the track: the handle's parent rectangle, else the fill's parent, else the slider's own.
// The fill's right anchor and the handle's anchors follow the value. Every change calls the listeners.
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class Slider : public Selectable, public PointerDownHandler, public DragHandler {
 public:
  Slider() = default;
  // A copy has no listeners.
  Slider(const Slider& other)
      : Selectable(other), fillRect_(other.fillRect_), handleRect_(other.handleRect_), minValue_(other.minValue_),
        maxValue_(other.maxValue_), wholeNumbers_(other.wholeNumbers_), value_(other.value_) {}

  UiEvent<float> onValueChanged;

  float Value() const noexcept { return value_; }
  // Clamped into the range (and rounded with whole numbers).
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const noexcept { return minValue_; }
  float MaxValue() const noexcept { return maxValue_; }
  // The value is clamped into the new range (listeners called when it changes).
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const noexcept { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  // The value as a fraction of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  const Ref<RectTransform>& FillRect() const noexcept { return fillRect_; }
  void SetFillRect(Ref<RectTransform> rect);
  const Ref<RectTransform>& HandleRect() const noexcept { return handleRect_; }
  void SetHandleRect(Ref<RectTransform> rect);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals() const;
  void SetFromPointer(Vector2 screenPoint);

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace eng
