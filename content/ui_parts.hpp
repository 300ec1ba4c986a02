#pragma once
// Building blocks of the canvas UI (defined with the HUD): placed rectangles, colours, texts, buttons, panels.
#include "engine/core/scene_object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_anchor.hpp"
#include "game/hud/ui_button.hpp"

// A UI object under parent, anchored and pivoted at the same point of the parent's and its own rectangle.
eng::Ref<eng::SceneObject> Ui(const eng::Ref<eng::SceneObject>& parent, eng::String name, eng::Vector2 size,
                              eng::Vector2 pos, eng::Vector2 at = {0.5f, 0.5f});
// A UI object covering its parent.
eng::Ref<eng::SceneObject> Cover(const eng::Ref<eng::SceneObject>& parent, eng::String name);
eng::Ref<eng::Image> Paint(const eng::Ref<eng::SceneObject>& go, eng::Color color);
eng::Ref<eng::Text> Write(const eng::Ref<eng::SceneObject>& go, eng::String text, int size, eng::Color color,
                          eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
eng::Ref<eng::Text> Label(const eng::Ref<eng::SceneObject>& parent, eng::String text, int size, eng::Color color,
                          eng::Vector2 boxSize, eng::Vector2 pos, eng::Vector2 at = {0.5f, 0.5f});
// A coloured button with a caption whose click runs the UIButton of that type.
eng::Ref<eng::Image> Btn(const eng::Ref<eng::SceneObject>& parent, eng::String name, eng::String caption,
                         UIButtonType type, eng::Color color, eng::Vector2 size, eng::Vector2 pos,
                         eng::Vector2 at = {0.5f, 0.5f});
// A one-line text entry on go: its text in ink, a caret and a highlight over the selected text.
eng::Ref<eng::InputField> Entry(const eng::Ref<eng::SceneObject>& go, int fontSize, eng::Color ink);
// A full-screen dimmed panel with a centred card; the card is the panel's first child.
eng::Ref<eng::SceneObject> Panel(const eng::Ref<eng::SceneObject>& canvas, eng::String name, eng::Vector2 cardSize);
