#pragma once
// Test: a developer tool that prints PolyFXDic rows for the effect objects placed as its children, from the start
// colours of their particle systems.
#include <string_view>

#include "engine/core/scene_object.hpp"
#include "engine/core/text.hpp"
#include "toolkit/scene/mb.hpp"

namespace Polygon {

class Test : public Mb {
 public:
  // The last text printed.
  eng::String s;

  // Rows under the prefix "VantorGameArt".
  void PrintPsData();
  // One row per child, "{ PolyFX.<pack>_<child name>, ... Pfd.C.Set(<tree>) },", sorted; kept in s and logged.
  void PrintPs(std::u16string_view packName);
  void Button() {}

  // Appends the colour tree of a (b is the object the description started from) to s.
  static void Do(const eng::Ref<eng::SceneObject>& a, const eng::Ref<eng::SceneObject>& b, eng::String& s, bool isTree);
  // n blanks; none for n of 0 or less.
  static eng::String Spc(int n);
};

}  // namespace Polygon
