#pragma once
// Engine internals: the UI module's state, reached through detail::ModuleState<UiState>().
#include "engine/core/component.hpp"
#include "engine/core/modules.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/gui_style.hpp"

#include <optional>

namespace eng::detail {

// The event system's press and selection.
struct UiEventState {
  bool pressing = false;
  Ref<Component> down;
  Ref<Component> click;
  Ref<Component> drag;
  Ref<Component> selected;
  Vector2 pressPosition;
  Vector2 lastPosition;
};

// The immediate-mode GUI's settings, back to these at the start of every GUI pass.
struct GuiState {
  Color color = Color::white;
  Matrix4x4 matrix = Matrix4x4::identity;
  float layoutY = 0.0f;
};

struct UiState {
  UiEventState events;
  GuiState gui;
  Ref<Font> defaultFont;              // Font::Default(), loaded on first use
  std::optional<GuiStyle> boxStyle;  // Gui::DefaultBoxStyle(), made on first use
};

template <>
UiState& ModuleState<UiState>();

}  // namespace eng::detail
