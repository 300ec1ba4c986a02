/*
 * Switches a material between render modes through a small table of settings, and looks up the
 * length of an animation clip by name. The two functions share no state.
 */
#include "toolkit/data/render_modes.hpp"

#include "engine/errors/error_kinds.hpp"
#include "engine/render/animator_controller.hpp"

namespace Velmor::ExtOther {

namespace {

// Filled by position in RenMode, so the field order must match the rows there.
struct ModeSettings {
  int srcBlend;
  int dstBlend;
  int zWrite;
  bool alphaTest;
  bool alphaBlend;
  bool alphaPremultiply;
  int queue;
};

void Keyword(eng::Material& m, std::string_view keyword, bool on) {
  if (on) m.EnableKeyword(keyword);
  else m.DisableKeyword(keyword);
}

}  // namespace

void RenMode(const eng::Ref<eng::Material>& a, RenMd rm) {
  eng::Material& m = *a;
  ModeSettings s{};
  switch (rm) {
    case RenMd::Opaque: s = {1, 0, 1, false, false, false, -1}; break;
    case RenMd::Cutout: s = {1, 0, 1, true, false, false, 2450}; break;
    case RenMd::Fade: s = {5, 10, 0, false, true, false, 3000}; break;
    case RenMd::Transparent: s = {1, 10, 0, false, false, true, 3000}; break;
    // Returns before the first write, so an unknown mode leaves the material untouched.
    default: return;
  }
  m.SetInt("_SrcBlend", s.srcBlend);
  m.SetInt("_DstBlend", s.dstBlend);
  m.SetInt("_ZWrite", s.zWrite);
  // All three keywords are set or cleared each time; going from Fade to Opaque thus turns
  // "_ALPHABLEND_ON" off again.
  Keyword(m, "_ALPHATEST_ON", s.alphaTest);
  Keyword(m, "_ALPHABLEND_ON", s.alphaBlend);
  Keyword(m, "_ALPHAPREMULTIPLY_ON", s.alphaPremultiply);
  m.SetRenderQueue(s.queue);
}

// Searches the clips anew on each call.
float Len(const eng::Ref<eng::Animator>& a, std::u16string_view name) {
  for (const auto& clip : a->Controller()->Clips())
    if (clip.name == name) return clip.length;
  throw eng::NullReference("ExtOther.Len: no clip named " + eng::ToUtf8(name));
}

}  // namespace Velmor::ExtOther
