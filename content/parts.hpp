#pragma once
// Building blocks of the templates: a drawn primitive without a collider, under a parent, and colours from
// 0-255 channels.
#include "engine/core/scene_object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/primitives.hpp"

eng::Ref<eng::SceneObject> Part(const eng::Ref<eng::SceneObject>& parent, eng::PrimitiveType type, eng::Vector3 pos,
                                eng::Vector3 scale, eng::Color color, eng::Vector3 euler = eng::Vector3::zero);
// A new object at a local position under parent (at the root for a null parent).
eng::Ref<eng::SceneObject> Child(const eng::Ref<eng::SceneObject>& parent, eng::String name,
                                 eng::Vector3 pos = eng::Vector3::zero);

// A colour from channels 0 to 255 and an alpha 0 to 1.
constexpr eng::Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
