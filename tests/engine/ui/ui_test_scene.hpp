#pragma once
// A scene with an overlay canvas for the UI tests; frames run with the input and UI hooks of Engine::Reset.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"

namespace eng {

class UiTestScene : public ::testing::Test {
 public:
  void SetUp() override {
    Engine::Reset();
    Platform::SetScreenSize(800, 600);
    canvasObject = SceneObject::Create(u"Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override { Engine::Reset(); }

  // A child of parent with a rectangle of size at anchoredPosition (anchors and pivot at the centre).
  static Ref<SceneObject> Child(const Ref<SceneObject>& parent, Vector2 size, Vector2 anchoredPosition = {}) {
    auto object = SceneObject::Create(u"Element");
    auto rect = object->AddComponent<RectTransform>();
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchoredPosition);
    return object;
  }

  static void Frame() { Engine::Step(1.0f / 60.0f); }
  static void Press(Vector2 at) {
    Input::Global().PressPointer(at);
    Frame();
  }
  static void Move(Vector2 to) {
    Input::Global().MovePointer(to);
    Frame();
  }
  static void Release() {
    Input::Global().ReleasePointer();
    Frame();
  }
  static void Tap(Vector2 at) {
    Press(at);
    Release();
  }

  Ref<SceneObject> canvasObject;
  Ref<Canvas> canvas;
};

}  // namespace eng
