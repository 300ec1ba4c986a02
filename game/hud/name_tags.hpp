#pragma once
// Name tags and off-screen pointers: the tag record, the tag component that registers it, the manager that
// draws every registered tag in the GUI pass, the ray that shows dynamic tags, the follower of a world-space
// name, and the screen functions they share. GUI pixels: origin top left, y down.
#include <memory>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/enum_table.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/texture2d.hpp"
#include "engine/ui/gui_style.hpp"
#include "game/game_statics.hpp"
#include "toolkit/scene/mb.hpp"

class Character;

// How the icon scales with the distance to the viewer.
ENG_ENUM(HWPType, None = 0, Inc = 1, Dec = 2);

// One tag: its target, icon, label texts and edge pointer.
struct HWPInfo {
  // The edge pointer.
  struct m_Arrow {
    // When false, the on-screen tag sticks to the screen border instead.
    bool ShowArrow = true;
    eng::Ref<eng::Texture2D> ArrowIcon;
    // Not read by the drawing.
    eng::Vector3 ArrowOffset;
    // Width and height in pixels.
    float size = 30.0f;
  };

  eng::Ref<Character> character;
  eng::String text;
  eng::Ref<eng::Transform> m_Target;
  eng::Ref<eng::Texture2D> m_Icon;
  eng::Color color = eng::Color::white;
  eng::Vector3 Offset;
  HWPType m_TypeHud = HWPType::Dec;
  float m_MaxSize = 50.0f;
  float HideOnCloseDistance = 0.0f;
  float HideOnLargeDistance = 0.0f;
  bool ShowDistance = true;
  bool ShowDynamically = false;
  bool isPalpitin = true;
  m_Arrow arrow;
  // The pulse runs down while set.
  bool tip = false;
  bool Hide = false;
};

using HWPRecord = std::shared_ptr<HWPInfo>;

// The tag component: registers its record with the manager before its first frame.
class HWP : public Mb {
 public:
  HWP() = default;
  // A copy carries a record of its own.
  HWP(const HWP& other) : Mb(other), info(std::make_shared<HWPInfo>(*other.info)) {}

  HWPRecord info = std::make_shared<HWPInfo>();

  void Show();
  void Hide();

  void OnStart() override;
};

// Draws the registered tags in the GUI pass, in list order.
class HWPManager : public Mb {
 public:
  std::vector<HWPRecord> Huds;
  // The viewer: distances are measured from it; on-screen tags are drawn only in front of it.
  eng::Ref<eng::Transform> LocalPlayer;
  float offScreenArrowDis = 0.0f;
  float offScreenNameDis = 100.0f;
  float clampBorder = 12.0f;
  // Editor markers; this engine has no editor selection to draw them for.
  bool useGizmos = true;
  float IconSize = 50.0f;
  float OffScreenIconSize = 25.0f;
  eng::Vector2 m_ReferenceResolution{800, 600};
  float m_MatchWidthOrHeight = 0.0f;
  // The reference size follows the screen every frame, so the resolution scale stays 1.
  bool AutoScale = true;
  eng::GuiStyle TextStyle;

  // The cached manager while present, else the first in the scene (cached); null when there is none.
  static eng::Ref<HWPManager> I();

  void CreateHud(const HWPRecord& info);
  void RemoveHud(int i);
  // Logs when the record is not listed.
  void RemoveHud(const HWPRecord& info);
  void HideStateHud(const HWPRecord& info, bool hide);
  void HideStateHud(int i, bool hide);

  // The icon's scale for a viewer at dist.
  float IconScale(const HWPInfo& info, float dist) const;

  void OnCreate() override;
  void OnFrame() override;
  void OnGui() override;
  void OnDestroyed() override;

 private:
  inline static eng::Ref<HWPManager>& _I = eng::detail::ModuleState<GameStatics>().hwpManager;

  void OnScreen(HWPInfo& info, const eng::Ref<eng::Camera>& cam);
  void OffScreen(HWPInfo& info, const eng::Ref<eng::Camera>& cam);
  // Bounces the record's alpha between 0 and 1 at 0.5 per second.
  static void Palpating(HWPInfo& info);
};

// Shows the dynamic tag its forward ray hits; hides it when the ray hits nothing.
class HWPRayHelper : public Mb {
 public:
  float disCheck = 50.0f;

  void OnFrame() override;

 private:
  eng::Ref<HWP> cacheHud;
};

// Keeps the object at followTf's position.
class Follow : public Mb {
 public:
  eng::Ref<eng::Transform> followTf;

  void OnFrame() override;
};

// Screen functions of the tags. The camera is the main one, else the first enabled one; W and H are its pixel
// size (the screen's without a camera).
namespace HWPUtility {

eng::Ref<eng::Camera> mCam();
// H / W.
float GetScreenSlope();
// Half the pixel width or height, halved as integers.
float MidW();
float MidH();
float HalfSz(float s);
// Degrees of the line from (x1, y1) to (x2, y2); 0 when the points meet.
float GetRot(float x1, float y1, float x2, float y2);
// Where the line from the screen centre toward (x, y) leaves the screen, size / 2 in from the edge; the point
// itself when it is the centre.
eng::Vector2 GetPivot(float x, float y, float size);
eng::Vector2 Marge(eng::Vector2 v, float size);
// The scale from the manager's reference resolution to the screen; 1 when either size is empty.
float RetineAspect();
eng::Rect SclRect(eng::Rect r);
// t's position as screen fractions, with its world z; (0.5, 0.5, 0.5) without a camera.
eng::Vector3 ScreenPos(const eng::Ref<eng::Transform>& t);
// t in front of the camera and pos inside [0.001, 0.999] on both axes.
bool IsOnScreen(eng::Vector3 pos, const eng::Ref<eng::Transform>& t);

}  // namespace HWPUtility
