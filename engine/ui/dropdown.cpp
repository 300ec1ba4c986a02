/*
 * Keeps a chosen index within a list of options and shows the options as a temporary list built
 * from ordinary UI objects. Every change of the options or the value goes through Set, which
 * clamps, refreshes the caption and then tells the listeners. Show puts a full-canvas blocker and
 * the list straight under the canvas, and their buttons call back into this object; Hide takes
 * both down again.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/destroy.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace eng {
namespace {

Ref<SceneObject> UiChild(const String& name, const Ref<Transform>& parent) {
  auto object = SceneObject::Create(name);
  object->AddComponent<RectTransform>();
  object->GetTransform()->SetParent(parent, false);
  return object;
}

// Fills the parent, less inset on each side: an inset of (10, 0) gives a size delta of (-20, 0),
// so 10 units stay free at the left and at the right.
void Stretch(RectTransform& rect, Vector2 inset = Vector2::zero) {
  rect.SetAnchorMin(Vector2::zero);
  rect.SetAnchorMax(Vector2::one);
  rect.SetSizeDelta(-2.0f * inset);
  rect.SetAnchoredPosition(Vector2::zero);
}

}  // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
  options_ = std::move(options);
  // Clamps the old value again: with value 4 and only two new options it becomes 1, and the
  // listeners hear of it.
  Set(value_, true);
}

void Dropdown::AddOptions(const std::vector<String>& texts) {
  for (const String& text : texts) options_.push_back({text});
  Set(value_, true);
}

void Dropdown::ClearOptions() { SetOptions({}); }

// The value is stored before the listeners run, so they read the new one from Value(). The caption
// is refreshed even when the index stays the same, since the text behind it may have changed.
void Dropdown::Set(int value, bool notify) {
  const int clamped = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  const bool changed = clamped != value_;
  value_ = clamped;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::SetCaptionText(Ref<Text> caption) {
  caption_ = std::move(caption);
  RefreshShownValue();
}

// The index needs no check here because Set keeps it in range; without options it is 0, which the
// empty test catches.
void Dropdown::RefreshShownValue() const {
  if (!caption_.Present()) return;
  caption_->SetText(options_.empty() ? String() : options_[static_cast<std::size_t>(value_)].text);
}

void Dropdown::Show() {
  // An open list is left as it is, so a second call cannot orphan its objects.
  if (IsExpanded() || options_.empty()) return;
  auto canvas = GetComponentInParent<Canvas>();
  if (canvas.IsNull()) return;
  const Ref<Transform> root = canvas->GetTransform();
  const RectTransform& own = OwnRect();
  const auto corners = own.GetWorldCorners();
  // The list becomes a child of the canvas, so this corner is converted from world space to the
  // canvas's own.
  const Vector3 lowerLeft = root->InverseTransformPoint(corners[0]);
  const Vector2 size = own.Size();

  // A transparent cover of the canvas that closes the list.
  blocker_ = UiChild(u"Blocker", root);
  Stretch(*blocker_->GetComponent<RectTransform>());
  blocker_->AddComponent<Image>()->SetColor(Color::clear);
  blocker_->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });

  // Made after the blocker and so a later child of the canvas: it is drawn over the blocker and
  // hit before it.
  list_ = UiChild(u"Dropdown List", root);
  auto listRect = list_->GetComponent<RectTransform>();
  // With the pivot at its top left, the list hangs down from the dropdown's lower left corner.
  // Three options at a height of 30 make it 90 high.
  listRect->SetPivot(Vector2(0.0f, 1.0f));
  listRect->SetSizeDelta(Vector2(size.x, size.y * static_cast<float>(options_.size())));
  listRect->SetAnchoredPosition(Vector2(lowerLeft.x, lowerLeft.y));
  list_->AddComponent<Image>();
  for (std::size_t i = 0; i < options_.size(); ++i) {
    auto item = UiChild(u"Item", list_->GetTransform());
    auto itemRect = item->GetComponent<RectTransform>();
    // Anchored along the list's top edge: a width delta of 0 means the full width, and item 2 at a
    // height of 30 sits at -60.
    itemRect->SetAnchorMin(Vector2(0.0f, 1.0f));
    itemRect->SetAnchorMax(Vector2(1.0f, 1.0f));
    itemRect->SetPivot(Vector2(0.5f, 1.0f));
    itemRect->SetSizeDelta(Vector2(0.0f, size.y));
    itemRect->SetAnchoredPosition(Vector2(0.0f, -size.y * static_cast<float>(i)));
    item->AddComponent<Image>()->SetColor(static_cast<int>(i) == value_ ? Color(0.8f, 0.8f, 0.8f, 1.0f) : Color::white);
    const int index = static_cast<int>(i);
    item->AddComponent<Button>()->onClick.AddListener([this, index] {
      // Listeners of a changed value run while the list is still open.
      SetValue(index);
      Hide();
    });
    auto label = UiChild(u"Item Label", item->GetTransform());
    Stretch(*label->GetComponent<RectTransform>(), Vector2(10.0f, 0.0f));
    auto text = label->AddComponent<Text>();
    text->SetRaycastTarget(false);
    text->SetText(options_[i].text);
    text->SetAlignment(TextAnchor::MiddleLeft);
    if (caption_.Present()) {
      text->SetFont(caption_->GetFont());
      text->SetFontSize(caption_->FontSize());
      text->SetColor(caption_->GetColor());
    } else {
      text->SetColor(Color::black);
    }
  }
}

void Dropdown::Hide() {
  Destroy(list_);
  Destroy(blocker_);
  // IsExpanded reads list_, so dropping the reference makes it false at once and Show can build a
  // new list.
  list_.Reset();
  blocker_.Reset();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (Interactable()) Show();
}

// The list and blocker hang under the canvas, not under this object, so they would stay on screen,
// with listeners that hold this, if they were not closed here.
void Dropdown::OnDisable() { Hide(); }

}  // namespace eng
