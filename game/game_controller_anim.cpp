/*
 * Plays keyframe records on an object and its descendants. AnimCor groups the records by child
 * path, completes each one from the key before it or from the object itself, and works out the
 * poses of all frames before it applies the first. From then on each step only writes ready poses
 * and waits. The text variant wraps the same sequence: it sets the word first and destroys the
 * object at the end. Of, Current, Filled and Apply share one channel order (position, angles,
 * scale, colour), so a change to it must be made in all four.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "game/game_controller.hpp"
#include "toolkit/scene/app_words.hpp"
#include "toolkit/scene/ext_go_colour_text.hpp"
#include "toolkit/scene/ext_go_paths.hpp"
#include "toolkit/scene/ext_go_transforms.hpp"
#include "toolkit/scene/mb.hpp"
#include "toolkit/scene/waits.hpp"
#include "toolkit/values/angles.hpp"
#include "toolkit/values/random_picks.hpp"
#include "toolkit/values/scalar_easing.hpp"

namespace {

using Velmor::Fo;
using Channels = std::array<float, 13>;

Channels Of(const Fo& f) {
  return {f.px, f.py, f.pz, f.rx, f.ry, f.rz, f.sx, f.sy, f.sz, f.cr, f.cg, f.cb, f.ca};
}

// Values above 9999 mark a channel as not given, so a real coordinate has to stay at or below
// that.
bool IsUnset(float v) { return v > 9999.0f; }

// The target's local position, Euler angles, scale and colour ((0, 0, 0, 0) without a colour component).
Channels Current(const eng::Ref<eng::SceneObject>& go) {
  const eng::Vector3 p = Velmor::ExtGo::Tlp(go);
  const eng::Vector3 r = Velmor::ExtGo::Tle(go);
  const eng::Vector3 s = Velmor::ExtGo::Tls(go);
  const eng::Color c = Velmor::ExtGo::GetCol(go);
  return {p.x, p.y, p.z, r.x, r.y, r.z, s.x, s.y, s.z, c.r, c.g, c.b, c.a};
}

// b with each unset channel taken from v.
Fo Filled(Fo b, const Channels& v) {
  // Pointers into the by-value copy b, so the caller's record keeps its unset marks.
  float* const channels[] = {&b.px, &b.py, &b.pz, &b.rx, &b.ry, &b.rz, &b.sx,
                             &b.sy, &b.sz, &b.cr, &b.cg, &b.cb, &b.ca};
  for (std::size_t k = 0; k < v.size(); ++k) {
    if (IsUnset(*channels[k])) *channels[k] = v[k];
  }
  return b;
}

struct Key {
  int frm;
  Channels v;
};

// Channels 3 to 5 are angles.
Channels Blend(const Channels& a, const Channels& b, float t, bool isSmt) {
  Channels out{};
  for (std::size_t k = 0; k < out.size(); ++k) {
    const bool isAngle = k >= 3 && k < 6;
    if (isAngle) out[k] = isSmt ? Velmor::Ang::Smt(a[k], b[k], t) : Velmor::Ang::Lerp(a[k], b[k], t);
    else out[k] = isSmt ? Velmor::M::Smt(a[k], b[k], t) : Velmor::M::Lerp(a[k], b[k], t);
  }
  return out;
}

// The pose at frame f of keys sorted by frame, the first at frame 0. Keys sharing a frame give the later one.
Channels PoseAt(const std::vector<Key>& keys, int f, bool isSmt) {
  // With keys at frames 0, 10, 10 and 20, frame 4 blends the first pair at t = 0.4. Frame 10 skips
  // the empty 10-to-10 span, which also keeps the divisor above zero, and starts the last pair at
  // t = 0.
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    if (a.frm <= f && f < b.frm) {
      const float t = static_cast<float>(f - a.frm) / static_cast<float>(b.frm - a.frm);
      return Blend(a.v, b.v, t, isSmt);
    }
  }
  // Reached from the last key's frame onwards, and for a single key; keys must not be empty.
  return f < keys.front().frm ? keys.front().v : keys.back().v;
}

struct Group {
  eng::String path;
  eng::Ref<eng::SceneObject> target;
  std::vector<Fo> records;
  // Indexed by frame number, from 0 to the largest frame in the whole list.
  std::vector<Channels> poses;
};

void Apply(const eng::Ref<eng::SceneObject>& go, const Channels& v) {
  Velmor::ExtGo::Tlp(go, {v[0], v[1], v[2]});
  Velmor::ExtGo::Tle(go, {v[3], v[4], v[5]});
  Velmor::ExtGo::Tls(go, {v[6], v[7], v[8]});
  Velmor::ExtGo::SetCol(go, eng::Color(v[9], v[10], v[11], v[12]));
}

}  // namespace

Velmor::Fo Gc::GoFo(const eng::Ref<eng::SceneObject>& a, int frm, eng::String path) {
  return Filled(Fo(frm, std::move(path)), Current(a));
}

Velmor::Fo Gc::GoFo(const eng::Ref<eng::SceneObject>& a, const Velmor::Fo& b) { return Filled(b, Current(a)); }

Velmor::Fo Gc::FoFo(const Velmor::Fo& a, const Velmor::Fo& b) { return Filled(b, Of(a)); }

eng::Sequence Gc::AnimCor(eng::Ref<eng::SceneObject> go, std::vector<Velmor::Fo> lis, bool isSmt) {
  std::vector<Group> groups;
  int maxFrm = 0;
  for (const Fo& f : lis) {
    maxFrm = std::max(maxFrm, f.frm);
    auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.path == f.childs; });
    if (it == groups.end()) it = groups.insert(groups.end(), Group{f.childs, {}, {}, {}});
    it->records.push_back(f);
  }
  for (Group& g : groups) {
    // Stability keeps records of one frame in list order, so the one listed later wins in PoseAt.
    std::stable_sort(g.records.begin(), g.records.end(), [](const Fo& a, const Fo& b) { return a.frm < b.frm; });
    g.target = Velmor::ExtGo::ChildGo(go, g.path);
    // The pose at frame 0 is the object's own unless the first key is there; unset channels carry forward.
    const bool isLate = g.records.front().frm != 0;
    // If the first record is at frame 10, a key with the object's present pose is put at frame 0
    // and the motion starts from there. If it is at frame 0, that record becomes the first key and
    // the loop below starts at 1.
    Fo prev = isLate ? GoFo(g.target, 0, g.path) : GoFo(g.target, g.records.front());
    std::vector<Key> keys{{prev.frm, Of(prev)}};
    for (std::size_t i = isLate ? 0 : 1; i < g.records.size(); ++i) {
      prev = FoFo(prev, g.records[i]);
      keys.push_back({prev.frm, Of(prev)});
    }
    // Runs to the longest group's end, not this group's own: with maxFrm 30 each group gets 31
    // poses, and one whose keys end at 20 holds its last pose. The playback loop relies on these
    // equal lengths.
    for (int frame = 0; frame <= maxFrm; ++frame) g.poses.push_back(PoseAt(keys, frame, isSmt));
  }
  for (int frame = 0; frame <= maxFrm; ++frame) {
    for (const Group& g : groups) Apply(g.target, g.poses[static_cast<std::size_t>(frame)]);
    // The wait follows the final pose too, so that pose gets its turn before an awaiting sequence
    // goes on.
    co_await Velmor::Wf::f1;
  }
}

void Gc::Anim(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt) {
  StaCor(AnimCor(go, std::move(lis), isSmt));
}

eng::Sequence Gc::AnimTxtDstCor(eng::Ref<eng::SceneObject> go, std::vector<Velmor::Fo> lis, bool isSmt,
                                eng::String word, bool isPerfect) {
  if (word.empty()) word = Velmor::Rnd::List(isPerfect ? Velmor::A::PerfectWords() : Velmor::A::GoodWords());
  Velmor::ExtGo::SetText(Velmor::ExtGo::ChildGo(go, 0), word);
  // Awaited rather than started separately, so the object is destroyed only after the last pose.
  co_await AnimCor(go, std::move(lis), isSmt);
  Mb::Dst(go);
}

void Gc::AnimTxtDst(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt,
                    eng::String word, bool isPerfect) {
  StaCor(AnimTxtDstCor(go, std::move(lis), isSmt, std::move(word), isPerfect));
}
