/*
 * Drives a worker's look and mood. Upd has to run before the rest, as it fills the room, materials
 * and animator they use. OnFrame then eases the colour toward the mood's and, during play, lets
 * Mood raise isHappy and isHappy2 as the room fills and EmojiTick show emojis at random intervals.
 * Nothing here clears the two flags, so a mood only rises.
 */
#include "game/bot.hpp"

#include <array>

#include "engine/core/enum_table.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture2d.hpp"
#include "game/camera_manager.hpp"
#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/level_builder.hpp"
#include "game/room.hpp"
#include "toolkit/scene/ext_go_paths.hpp"
#include "toolkit/values/colour_table.hpp"
#include "toolkit/values/random_picks.hpp"

namespace {

namespace ExtGo = Velmor::ExtGo;

constexpr std::array calmEmojis{EmojiTp::Sad, EmojiTp::Hurt};
constexpr std::array happyEmojis{EmojiTp::Happy1, EmojiTp::Happy2, EmojiTp::Smile, EmojiTp::Love};
constexpr std::array happy2Emojis{EmojiTp::Hearts, EmojiTp::Stars};

template <std::size_t N>
EmojiTp Pick(const std::array<EmojiTp, N>& tps) {
  return tps[static_cast<std::size_t>(Velmor::Rnd::Idx(static_cast<int>(N)))];
}

}  // namespace

void Bot::Upd(bool isBoss_, bool isPc_, const eng::Ref<Room>& room_) {
  room = room_;
  isBoss = isBoss_;
  isPc = isPc_;
  mats = ExtGo::Child<eng::MeshRenderer>(go(), 0, 0)->Materials();
  an = ExtGo::Child<eng::Animator>(go(), 0);
  if (isBoss) {
    // Builds on the present value, so Upd belongs once per boss: two calls would give 1.3 * 1.3 =
    // 1.69 times.
    Tls(Tls() * 1.3f);
    mats[0]->SetColor(Velmor::C::black);
    mats[1]->SetColor(Velmor::C::white);
    ExtGo::ChildShow(go(), 0, 1, 2, 0, 0, 1, 0, 0);
  } else {
    UpdCol(Ls::I()->botDefC);
  }
  if (isPc) {
    an->Play(u"Type");
    ExtGo::ChildShow(go(), 1);
  } else {
    an->Play(u"Talk");
    ExtGo::ChildShow(go(), 0, 1, 2, 0, 0, 0, 0, 0, 0, 0);
  }
}

void Bot::UpdCol(eng::Color col) {
  c = col;
  for (const auto& mat : mats) mat->SetColor(col);
}

void Bot::Happy() { an->Play(u"Dance"); }

void Bot::Death() { an->Play(u"Death"); }

void Bot::Angry() {
  an->Play(u"Angry");
  Emoji(EmojiTp::Angry);
}

void Bot::Emoji(EmojiTp tp) {
  auto emoji = Ins(eng::Resources::Load<eng::SceneObject>(u"Emoji"), Tp(), eng::Quaternion::identity, tf());
  const auto face = emoji->GetTransform()->GetChild(0);
  face->SetRotation(Cm::I()->Tr());
  auto texture = eng::Resources::Load<eng::Texture2D>(u"Emoji/" + eng::EnumName(tp));
  face->GetComponent<eng::MeshRenderer>()->GetMaterial()->SetMainTexture(texture);
  Dst(emoji, 2);
}

void Bot::OnStart() {
  Init();
  const float minTm = Ls::I()->emojiMinTm;
  // The first wait may be shorter than later ones: with emojiMinTm at 10 it is drawn from 3 to 10.
  tm = Velmor::Rnd::Rng(minTm * 0.3f, minTm);
  t = 0;
}

void Bot::OnFrame() {
  if (isBoss) return;
  const auto ls = Ls::I();
  const eng::Color target = isHappy2 ? ls->botHappy2C : isHappy ? ls->botHappyC : ls->botDefC;
  // Each frame covers a share of the colour distance still left, a fifth when Dt() is 0.02, so the
  // change slows as it nears the target.
  UpdCol(eng::Color::Lerp(c, target, Dt() * 10));
  if (!IsPlaying()) return;
  Mood();
  EmojiTick();
}

void Bot::Mood() {
  const auto ls = Ls::I();
  const float fill = room->t();
  // The flag lets the dance start once instead of restarting every frame.
  if (!isHappy && fill > ls->botHappyPct) {
    isHappy = true;
    Happy();
  }
  // Past this line a worker is counted exactly once, which the comparison with count below relies
  // on.
  if (isHappy2 || fill <= ls->botHappy2Pct) return;
  isHappy2 = true;
  ls->happCnt += 1;
  const int count = static_cast<int>(ls->bots.size());
  Cc::I()->LevelBar(Gc::Level, static_cast<float>(ls->happCnt) / static_cast<float>(count), 0, u"", 1, true);
  // With 4 entries in ls->bots the third happy worker sets the bar to 0.75 and stops here; the
  // fourth sets it to 1 and completes the level.
  if (ls->happCnt != count) return;
  for (const auto& boss : ls->bosses) boss->Happy();
  Gc::I()->LevelCompleted();
}

void Bot::EmojiTick() {
  t += Dt();
  if (t <= tm) return;
  const auto ls = Ls::I();
  t = 0;
  tm = Velmor::Rnd::Rng(ls->emojiMinTm, ls->emojiMaxTm);
  Emoji(isHappy2 ? Pick(happy2Emojis) : isHappy ? Pick(happyEmojis) : Pick(calmEmojis));
}
