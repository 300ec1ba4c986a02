/*
 * Paints small textures in code and assembles the overlays of scene 0. BuildOverlayScene registers
 * the following-name template first, then creates the tag manager, the exception handler and the
 * frame counter, each on its own root object except the counter's text, which hangs under the HUD,
 * so cc->hud must exist by then. AddNameTag works apart from it, on one worker at a time, and
 * paints a fresh icon and arrow for each call.
 */
#include "content/overlay_scene.hpp"

#include <algorithm>
#include <cmath>

#include "content/parts.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/texture2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/world_text.hpp"
#include "game/hud/exception_handler.hpp"
#include "game/hud/fps_counter.hpp"
#include "game/hud/name_tags.hpp"
#include "game/movers.hpp"

namespace {

using eng::Color;
using eng::Ref;

// Soft multiplies by this too, so edges stay one pixel wide if the size changes.
constexpr int textureSize = 32;

// A white picture of textureSize pixels: the coverage of each pixel centre by inside(x, y), both from 0 to 1
// with y up, softened over one pixel.
template <class Inside>
Ref<eng::Texture2D> Paint(Inside inside) {
  auto texture = eng::MakeRef<eng::Texture2D>(textureSize, textureSize);
  for (int y = 0; y < textureSize; ++y)
    for (int x = 0; x < textureSize; ++x) {
      // The half samples at the pixel centre: x = 0 gives 0.016 and x = 31 gives 0.984, symmetric
      // about 0.5.
      const float u = (static_cast<float>(x) + 0.5f) / textureSize;
      const float v = (static_cast<float>(y) + 0.5f) / textureSize;
      texture->SetPixel(x, y, Color(1, 1, 1, inside(u, v)));
    }
  texture->Apply();
  return texture;
}

// Takes a signed distance in texture widths, positive inside. On the edge it gives 0.5; half a
// pixel (1/64) inside gives 1, and half a pixel outside gives 0.
float Soft(float distanceInside) { return std::clamp(distanceInside * textureSize + 0.5f, 0.0f, 1.0f); }

// A disc.
Ref<eng::Texture2D> TagIcon() {
  return Paint([](float u, float v) { return Soft(0.45f - std::hypot(u - 0.5f, v - 0.5f)); });
}

// A triangle pointing down the texture (toward the rotated edge point).
Ref<eng::Texture2D> TagArrow() {
  return Paint([](float u, float v) {
    // The width shrinks to nothing at v = 0, which is the tip. The smaller of the two coverages
    // keeps what lies both between the slanted sides and below the flat edge at 0.95.
    const float halfWidth = 0.45f * v;
    return std::min(Soft(halfWidth - std::abs(u - 0.5f)), Soft(0.95f - v));
  });
}

Ref<eng::SceneObject> BuildFollowName() {
  auto root = Child(nullptr, u"FollowName");
  root->AddComponent<Follow>();
  auto name = Child(root, u"Name", {0, 2.2f, 0});
  auto text = name->AddComponent<eng::TextMesh>();
  text->SetFontSize(32);
  text->SetCharacterSize(0.02f);
  text->SetAnchor(eng::TextAnchor::MiddleCenter);
  text->SetAlignment(eng::TextAnchor::MiddleCenter);
  // CamRot sits on the child and Follow on the root, so turning the text leaves its 2.2 offset
  // alone.
  name->AddComponent<CamRot>();
  return root;
}

// The frame counter's text under the HUD, at the bottom left; left off until someone wants to see it.
void BuildFpsCounter(const Ref<Cc>& cc) {
  auto go = Child(cc->hud, u"Fps");
  auto rect = go->AddComponent<eng::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({160, 36});
  rect->SetAnchoredPosition({8, 8});
  auto txt = go->AddComponent<eng::Text>();
  txt->SetFontSize(24);
  txt->SetRaycastTarget(false);
  auto fps = go->AddComponent<FormatTxt>();
  fps->txt = txt;
  go->SetActive(false);
  // The counter lives on a separate root object, so switching off the text object does not switch
  // it off as well.
  Child(nullptr, u"FpsCounter")->AddComponent<FpsCounter>()->fps = fps;
}

}  // namespace

void RegisterFollowNameTemplate() { eng::Resources::AddTemplate(u"Main/FollowName", BuildFollowName); }

void BuildOverlayScene(const Ref<eng::SceneObject>& camera, const Ref<Cc>& cc) {
  RegisterFollowNameTemplate();
  auto tags = Child(nullptr, u"HWPManager")->AddComponent<HWPManager>();
  tags->LocalPlayer = camera->GetTransform();
  tags->TextStyle.fontSize = 24;
  tags->TextStyle.normal.textColor = Color::white;
  Child(nullptr, u"ExceptionHandler")->AddComponent<ExceptionHandler>();
  BuildFpsCounter(cc);
}

void AddNameTag(const Ref<eng::SceneObject>& worker) {
  // The info is dereferenced at once, so HWP must have it ready when AddComponent returns. The
  // reference makes the writes below land in the component's own info.
  HWPInfo& info = *worker->AddComponent<HWP>()->info;
  info.m_Icon = TagIcon();
  info.arrow.ArrowIcon = TagArrow();
}
