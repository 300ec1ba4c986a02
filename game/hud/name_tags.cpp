/*
 * Draws an icon and label over tagged targets, and an arrow at the screen edge for targets out of
 * view. A tag component hands its shared record to the manager at start, so later changes to the
 * record, such as hiding or a pulsing alpha, reach the drawing without registering again. In the
 * GUI pass the manager walks its list, drops records whose target is gone, filters by the hidden
 * flag and distance, and then offers the tag to both drawing paths, which decide for themselves
 * whether it applies. The ray helper shows and hides dynamic tags through the component, which
 * calls back into the manager.
 */
#include "game/hud/name_tags.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/finders.hpp"
#include "engine/core/platform.hpp"
#include "engine/math/numeric.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/gui.hpp"
#include "game/worker_spawner.hpp"
#include "game/character.hpp"
#include "game/game_controller.hpp"
#include "toolkit/scene/debug_lines.hpp"
#include "toolkit/scene/debug_log.hpp"
#include "toolkit/values/checked_index.hpp"

namespace {

using eng::Mathf;
using eng::Rect;
using eng::Vector2;
using eng::Vector3;

float ScreenW() { return static_cast<float>(eng::Platform::ScreenWidth()); }
float ScreenH() { return static_cast<float>(eng::Platform::ScreenHeight()); }

// "1,234": the distance rounded to whole metres with groups of three.
eng::String Metres(float dist) {
  std::string digits = std::to_string(eng::FloorToIntSaturated(dist + 0.5f));
  // Commas go in from the right, so positions still to come do not shift: 1234567 becomes 1234,567
  // and then 1,234,567. The index is signed so it can drop below zero and end the loop.
  for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return eng::FromUtf8(digits) + u"m";
}

// The label: the name, the distance, or the name over the distance; empty for no label.
eng::String LabelText(const HWPInfo& info, float dist, std::u16string_view lineBreak) {
  if (!info.ShowDistance) return info.text;
  const eng::String distance = u"<color=whitte>[" + Metres(dist) + u"]</color>";
  return info.text.empty() ? distance : info.text + eng::String(lineBreak) + distance;
}

// A rectangle of the given size centred on c.
Rect Centred(Vector2 c, Vector2 size) { return Rect(c.x - size.x / 2, c.y - size.y / 2, size.x, size.y); }

// True only for points strictly ahead of the plane through the viewer; a point at the viewer's own
// position gives 0 and fails.
bool InFront(const eng::Transform& viewer, Vector3 p) {
  return Vector3::Dot(viewer.Forward(), p - viewer.Position()) > 0.0f;
}

}  // namespace

void HWP::Show() {
  if (auto manager = HWPManager::I(); manager.Present()) {
    manager->HideStateHud(info, false);
  } else {
    Velmor::Dbg::LogWar(u"HWPManager instance was not found in the scene");
  }
}

void HWP::Hide() {
  if (auto manager = HWPManager::I(); manager.Present()) {
    manager->HideStateHud(info, true);
  } else {
    Velmor::Dbg::LogWar(u"HWPManager instance was not found in the scene");
  }
}

void HWP::OnStart() {
  auto manager = HWPManager::I();
  if (!manager.Present()) {
    Velmor::Dbg::LogErr(u"Need have a Hud Manager in scene");
    return;
  }
  if (info->m_Target.IsNull()) info->m_Target = tf();
  // A dynamic tag starts hidden and stays so until something calls Show, as the ray helper does.
  if (info->ShowDynamically) info->Hide = true;
  manager->CreateHud(info);
}

eng::Ref<HWPManager> HWPManager::I() {
  // Searches again once the cached manager is gone, so a replacement in the scene is found.
  if (!_I.Present()) _I = eng::FindObjectOfType<HWPManager>();
  return _I;
}

void HWPManager::CreateHud(const HWPRecord& info) { Huds.push_back(info); }

void HWPManager::RemoveHud(int i) {
  Velmor::CheckIndex(i, Huds.size());
  Huds.erase(Huds.begin() + i);
}

void HWPManager::RemoveHud(const HWPRecord& info) {
  // Compares pointers, not contents: two records with equal fields are still different tags.
  const auto it = std::find(Huds.begin(), Huds.end(), info);
  if (it == Huds.end()) {
    Velmor::Dbg::Log(u"Huds list don't contain this hud!");
    return;
  }
  Huds.erase(it);
}

void HWPManager::HideStateHud(const HWPRecord& info, bool hide) {
  for (const HWPRecord& hud : Huds)
    if (hud == info) hud->Hide = hide;
}

void HWPManager::HideStateHud(int i, bool hide) {
  if (const HWPRecord& hud = Velmor::ItemAt(Huds, i); hud) hud->Hide = hide;
}

float HWPManager::IconScale(const HWPInfo& info, float dist) const {
  // Distances above m_MaxSize count as 50. With m_MaxSize at 50, Dec gives 1.9 at distance 0, 2.8
  // at 25 and 3.7 at 50, while Inc gives 1.9, 1.0 and 0.1.
  const float l = dist > info.m_MaxSize ? 50.0f : dist;
  switch (info.m_TypeHud) {
    case HWPType::Dec:
      return (l + 50) / 25 * 0.9f + 0.1f;
    case HWPType::Inc:
      return (50 - l) / 25 * 0.9f + 0.1f;
    case HWPType::None:
      break;
  }
  return IconSize;
}

void HWPManager::OnCreate() { _I = eng::Ref<HWPManager>::FromThis(this); }

void HWPManager::OnDestroyed() {
  // Clears the cache only if it still points here, so a newer manager that has taken the slot is
  // kept.
  if (_I.Raw() == this) _I = nullptr;
}

void HWPManager::OnFrame() {
  if (AutoScale) m_ReferenceResolution = Vector2(ScreenW(), ScreenH());
}

void HWPManager::OnGui() {
  const auto cam = HWPUtility::mCam();
  if (!cam.Present() || !LocalPlayer.Present() || Gc::I()->followType == FollowType::None) return;
  // A minimised window has no pixels to place anything on.
  if (eng::Platform::ScreenWidth() <= 0 || eng::Platform::ScreenHeight() <= 0) return;
  // Both drawing paths change the GUI colour, so it is saved here and put back after the loop.
  const eng::Color tint = eng::Gui::GetColor();
  for (std::size_t i = 0; i < Huds.size();) {
    // Holding a copy of the shared pointer keeps the record alive while it is drawn, whatever
    // happens to the list.
    const HWPRecord info = Huds[i];
    if (info && !info->m_Target.Present()) {
      // Erasing moves the next record into slot i, so the index stays put here and advances only
      // for records that are kept.
      Huds.erase(Huds.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
    if (!info || info->Hide) continue;
    const float dist = Vector3::Distance(LocalPlayer->Position(), info->m_Target->Position() + info->Offset);
    // A limit of 0 switches that distance check off.
    if (info->HideOnCloseDistance > 0 && dist < info->HideOnCloseDistance) continue;
    if (info->HideOnLargeDistance > 0 && dist > info->HideOnLargeDistance) continue;
    OnScreen(*info, cam);
    OffScreen(*info, cam);
  }
  eng::Gui::SetColor(tint);
}

void HWPManager::OnScreen(HWPInfo& info, const eng::Ref<eng::Camera>& cam) {
  const auto target = info.m_Target;
  // Tags of a character depend on it being alive and on the follow mode, with no on-screen test;
  // other tags need a running game and a target in view.
  if (info.character.Present()) {
    const FollowType mode = Gc::I()->followType;
    const bool hudMode =
        mode == FollowType::Hud || mode == FollowType::HudPointer || mode == FollowType::HudPointerOff;
    if (!info.character->data.isLive || !hudMode) return;
  } else if (!IsPlaying() || !HWPUtility::IsOnScreen(HWPUtility::ScreenPos(target), target)) {
    return;
  }
  const Vector3 p = target->Position() + info.Offset;
  // Points behind a camera can project to valid-looking screen positions, so they are dropped
  // before projection. The test uses the viewer's transform, not the camera's.
  if (!InFront(*LocalPlayer, p)) return;
  const Vector3 vp = cam->WorldToViewportPoint(p);
  float x = vp.x * ScreenW();
  // Viewport y runs upward and GUI y downward: 0.75 on a screen 800 high becomes 200.
  float y = (1 - vp.y) * ScreenH();
  // A point at the camera's own depth has no place on the screen.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (!info.arrow.ShowArrow) {
    x = Mathf::Clamp(x, clampBorder, ScreenW() - clampBorder);
    y = Mathf::Clamp(y, clampBorder, ScreenH() - clampBorder);
  }
  const float dist = Vector3::Distance(LocalPlayer->Position(), p);
  const float s = IconScale(info, dist);
  float w = 0;
  float h = 0;
  if (info.m_Icon.Present()) {
    // Width and height are capped separately: a 64 by 32 icon at scale 2.8 would be about 179 by
    // 90, and with a maximum of 50 it is drawn 50 by 50.
    w = std::min(s * static_cast<float>(info.m_Icon->Width()), info.m_MaxSize);
    h = std::min(s * static_cast<float>(info.m_Icon->Height()), info.m_MaxSize);
  }
  // Pulsing comes before the colour is set, so this draw already uses the new alpha.
  if (info.isPalpitin) Palpating(info);
  eng::Gui::SetColor(info.color);
  eng::Gui::DrawTexture(Centred({x, y}, {w, h}), info.m_Icon);
  const eng::String label = LabelText(info, dist, u"\n");
  if (label.empty()) return;
  // Lifts the label's centre by half the icon plus 5 pixels: 30 above the point for an icon 50
  // high, and 5 when there is no icon.
  const float k = h / 2 + 5;
  const Vector2 size = TextStyle.CalcSize(label);
  eng::Gui::Label(Rect(x - size.x / 2 + 10, y - size.y / 2 - k, size.x, size.y), label, TextStyle);
}

void HWPManager::OffScreen(HWPInfo& info, const eng::Ref<eng::Camera>& cam) {
  const auto target = info.m_Target;
  const auto gc = Gc::I();
  if (info.character.Present()) {
    const FollowType mode = gc->followType;
    // Character pointers wait until few opponents are left: with 10 characters and showFollowLive
    // at 3, they appear from 7 kills on.
    const bool counted = Gc::Kills + gc->showFollowLive >= static_cast<int>(Bs::I()->characters.size());
    if (!info.character->data.isLive || !counted || mode == FollowType::Follow || mode == FollowType::Hud) return;
  } else if (info.arrow.ArrowIcon.IsNull() || !info.arrow.ShowArrow || !IsPlaying()) {
    return;
  }
  if (HWPUtility::IsOnScreen(HWPUtility::ScreenPos(target), target)) return;
  const auto camTf = cam->GetTransform();
  const Vector3 n = camTf->InverseTransformDirection(target->Position() - camTf->Position()).normalized();
  const float a = cam->Aspect();
  const auto W = static_cast<float>(cam->PixelWidth());
  const auto H = static_cast<float>(cam->PixelHeight());
  // Turns the direction in camera space into a point far along the same line from the centre. A
  // target exactly to the right, with aspect 2 and W at 1000, gives x = 2500 and y at half height;
  // only the direction counts, since GetPivot brings the point back to the edge.
  const float x = (n.x / 5 * 20 / a + 0.5f) * W;
  const float y = (1 - (n.y / 5 * 20 + 0.5f)) * H;
  // Straight ahead or behind along the view axis (or at the camera): no way to point.
  if (x == W / 2 && y == H / 2) return;
  eng::Gui::SetColor(info.color);
  if (info.isPalpitin) Palpating(info);
  const float rot = HWPUtility::GetRot(HWPUtility::MidW(), HWPUtility::MidH(), x, y);
  const Vector2 e = HWPUtility::GetPivot(x, y, info.arrow.size);
  const Vector2 dir(std::cos(rot * Mathf::Deg2Rad), std::sin(rot * Mathf::Deg2Rad));

  // Rotation changes the GUI matrix for all later drawing, so the matrix is saved here and
  // restored after each rotated item.
  const eng::Matrix4x4 matrix = eng::Gui::GetMatrix();
  const Vector2 c = e - dir * offScreenArrowDis;
  // An angle of 90, straight down in GUI space, leaves the arrow texture unrotated.
  eng::Gui::RotateAroundPivot(rot - 90, c);
  eng::Gui::DrawTexture(Centred(c, {info.arrow.size, info.arrow.size}), info.arrow.ArrowIcon);
  eng::Gui::SetMatrix(matrix);

  const float iconSize = OffScreenIconSize;
  // Keeps the whole icon at least 20 pixels inside the screen: on a width of 1920 with size 25, x
  // stays between 20 and 1875. It is drawn upright, as the matrix is already restored.
  const Vector2 corner(Mathf::Clamp(e.x, 20.0f, ScreenW() - iconSize - 20),
                      Mathf::Clamp(e.y, 20.0f, ScreenH() - iconSize - 20));
  eng::Gui::DrawTexture(HWPUtility::SclRect(Rect(corner.x, corner.y, iconSize, iconSize)), info.m_Icon);

  const FollowType mode = gc->followType;
  // These two modes keep the arrow and icon but drop the text.
  if (mode != FollowType::FollowPointerOff && mode != FollowType::HudPointerOff) {
    if (info.ShowDistance) {
      const eng::String label = LabelText(info, Vector3::Distance(LocalPlayer->Position(), target->Position()), u"\n ");
      const Vector2 size = TextStyle.CalcSize(label);
      // The bounds leave room for the label's size plus the icon, so the text keeps clear of the
      // border when the edge point is in a corner.
      const Vector2 centre(Mathf::Clamp(e.x, size.x + iconSize + 30, ScreenW() - iconSize - 10 - size.x),
                           Mathf::Clamp(e.y, size.y + iconSize + 35, ScreenH() - size.y - iconSize - 20));
      eng::Gui::Label(HWPUtility::SclRect(Centred(centre, size)), label, TextStyle);
    } else if (!info.text.empty()) {
      const Vector2 size = TextStyle.CalcSize(info.text);
      // Without a distance, the name turns with the arrow and sits offScreenNameDis in from the
      // edge point toward the centre.
      const Vector2 c2 = e - dir * offScreenNameDis;
      eng::Gui::RotateAroundPivot(rot - 90, c2);
      eng::Gui::Label(HWPUtility::SclRect(Centred(c2, size)), info.text, TextStyle);
      eng::Gui::SetMatrix(matrix);
    }
  }
  eng::Gui::SetColor(eng::Color::white);
}

void HWPManager::Palpating(HWPInfo& info) {
  const float step = 0.5f * Dt();
  float& alpha = info.color.a;
  // Alpha may overshoot a limit by one step; the next call then flips the direction and steps
  // back. From 0.995 with a step of 0.01 it goes to 1.005, then 0.995, and keeps falling until it
  // reaches 0.
  if (alpha <= 0) {
    info.tip = false;
    alpha += step;
  } else if (alpha >= 1) {
    info.tip = true;
    alpha -= step;
  } else {
    alpha += info.tip ? -step : step;
  }
}

void HWPRayHelper::OnFrame() {
  Velmor::Dbg::Ray(Tp(), F() * disCheck, eng::Color(0, 1, 0, 1));
  eng::RaycastHit hit;
  if (eng::Physics::Raycast(eng::Ray(Tp(), F()), hit, disCheck)) {
    auto hwp = hit.collider->GetComponent<HWP>();
    if (hwp.Present() && hwp->info->ShowDynamically) {
      // Remembered so that a later miss knows which tag to hide.
      cacheHud = hwp;
      hwp->Show();
    }
  } else if (cacheHud.Present()) {
    cacheHud->Hide();
    // Cleared so the hide is sent once, not on every frame without a hit.
    cacheHud = nullptr;
  }
}

void Follow::OnFrame() {
  // Copies the position alone, leaving rotation and scale as they are; with no target the object
  // stays where it was.
  if (followTf.Present()) Tp(followTf->Position());
}
