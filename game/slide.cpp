/*
 * Runs two independent timers off the frame time, one for dogs and one for barks. Both stand still
 * until Init has set isSta and while the game is not playing. OnStart must have found dogTf before
 * the first drop.
 */
#include "game/slide.hpp"

#include <string>

#include "engine/math/random.hpp"
#include "game/audio_controller.hpp"
#include "game/dog.hpp"
#include "game/level_builder.hpp"

void Slide::OnStart() { dogTf = tf()->GetChild(0); }

void Slide::OnFrame() {
  if (!IsPlaying() || !isSta) return;
  const auto ls = Ls::I();
  t += Dt();
  if (t > ls->dogCrtTm) {
    // Starting again from 0 drops the overshoot, so at most one dog falls per frame, even after a
    // long one.
    t = 0;
    CrtDog();
  }
  t2 += Dt();
  if (t2 > ls->dogBarkTm) {
    t2 = 0;
    const int k = eng::Random::Range(1, 6);
    Ac::I()->Play(u"Bark" + eng::FromUtf8(std::to_string(k)));
  }
}

void Slide::CrtDog() {
  const auto ls = Ls::I();
  const float u = eng::Random::Range(-1.0f, 1.0f);
  // The offset of up to 0.2 to either side is in dogTf's local space, so the spread follows the
  // slide's turn and scale.
  const eng::Vector3 at = dogTf->TransformPoint({u * 0.2f, 0, 0});
  auto dog = Ins(ls->dogPf, at, dogTf->Rotation(), ls->dogsTf);
  dog->Init();
}
