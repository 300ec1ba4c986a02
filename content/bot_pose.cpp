/*
 * Poses the bot's model by formula instead of by stored keyframes. OnStart finds the joints; each
 * late frame Current turns the animator's state name and time into a Pose, and OnLateFrame writes
 * it to the model and joints. Poses are absolute, so nothing builds up between frames, and an
 * unknown state gives the zero pose.
 */
#include "content/bot_pose.hpp"

#include <cmath>

#include "content/bot_rig.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/scalar.hpp"

namespace {

using eng::Quaternion;
using eng::Vector3;

constexpr float tau = 6.2831853f;

// Model offset and turn, then shoulder and forearm turns (right, left) and the head's nod.
struct Pose {
  Vector3 pos;
  Vector3 turn;
  Vector3 shoulderR;
  Vector3 shoulderL;
  Vector3 forearmR;
  Vector3 forearmL;
  float nod = 0;
};

Pose Type(float s) {
  // Four taps per unit of s; the forearms move in opposition, one at -12 while the other is at
  // -28.
  const float tap = std::sin(s * tau * 4) * 8;
  return {{}, {}, {-70, 0, 8}, {-70, 0, -8}, {-20 + tap, 0, 0}, {-20 - tap, 0, 0}, 10};
}

Pose Talk(float s) {
  const float wave = std::sin(s * tau * 0.5f);
  return {{}, {0, wave * 8, 0}, {-20, 0, 25}, {-30 - wave * 25, 0, -10}, {-150, 0, 0}, {-40, 0, 0},
          std::sin(s * tau) * 6};
}

Pose Dance(float s) {
  // Two cycles of beat give four hops, because the height uses its absolute value.
  const float beat = std::sin(s * tau * 2);
  const float wave = std::sin(s * tau) * 25;
  return {{0, std::abs(beat) * 0.18f, 0}, {0, wave, beat * 6}, {0, 0, 150 + wave}, {0, 0, -150 + wave},
          {-30, 0, 0}, {-30, 0, 0}, beat * 10};
}

Pose Death(float k) {
  // Squaring makes the fall start slowly: halfway through, the turn is -22.5 of the final -90.
  const float fall = k * k;
  return {{0, 0.12f * fall, -0.3f * fall}, {-90 * fall, 0, 0}, {0, 0, 60 * fall}, {0, 0, -60 * fall}, {}, {}, 0};
}

Pose Angry(float s) {
  const float stamp = std::abs(std::sin(s * tau * 3));
  const float fist = std::sin(s * tau * 6) * 20;
  return {{0, stamp * 0.1f, 0}, {0, std::sin(s * tau * 3) * 10, 0}, {-150 + fist, 0, 20},
          {-150 - fist, 0, -20}, {-60, 0, 0}, {-60, 0, 0}, -15};
}

Pose Current(const eng::AnimatorStateInfo& state) {
  const float s = state.normalizedTime * state.length;
  if (state.IsName(u"Type")) return Type(s);
  if (state.IsName(u"Talk")) return Talk(s);
  if (state.IsName(u"Dance")) return Dance(s);
  // Clamped so that the body stays down once the clip has run out.
  if (state.IsName(u"Death")) return Death(eng::Mathf::Clamp01(state.normalizedTime));
  if (state.IsName(u"Angry")) return Angry(s);
  return {};
}

}  // namespace

void BotPose::OnStart() {
  an = GetComponent<eng::Animator>();
  const auto chest = BotRig::Chest(tf());
  head = chest->GetChild(BotRig::chestHead);
  shoulderR = chest->GetChild(BotRig::chestShoulderR);
  shoulderL = chest->GetChild(BotRig::chestShoulderL);
  // The forearm is the shoulder's grandchild, so the rig must keep that nesting.
  forearmR = shoulderR->GetChild(0)->GetChild(0);
  forearmL = shoulderL->GetChild(0)->GetChild(0);
}

void BotPose::OnLateFrame() {
  const Pose p = Current(an->GetCurrentStateInfo());
  Tlp(p.pos);
  Tlr(Quaternion::Euler(p.turn));
  shoulderR->SetLocalRotation(Quaternion::Euler(p.shoulderR));
  shoulderL->SetLocalRotation(Quaternion::Euler(p.shoulderL));
  forearmR->SetLocalRotation(Quaternion::Euler(p.forearmR));
  forearmL->SetLocalRotation(Quaternion::Euler(p.forearmL));
  head->SetLocalRotation(Quaternion::Euler(p.nod, 0, 0));
}
