/*
 * Takes a door through two one-way stages. OnFrame blends the colour and sets isCol at the end,
 * and only then can Open start the sinking sequence.
 */
#include "game/door.hpp"

#include "engine/core/wait.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/level_builder.hpp"
#include "game/room.hpp"

void Door::Init(eng::Color c_, eng::Color openC_, const eng::Ref<Room>& room_) {
  c = c_;
  openC = openC_;
  room = room_;
  mat = tf()->GetChild(0)->GetComponent<eng::MeshRenderer>()->GetMaterial();
  mat->SetColor(c);
}

void Door::OnFrame() {
  if (!IsPlaying() || isCol || room.IsNull()) return;
  const auto ls = Ls::I();
  if (room->t() <= ls->doorOpenPct) return;
  // Time adds up only while the room is over the threshold, so the blend pauses if the room drops
  // back.
  t += Dt();
  mat->SetColor(eng::Color::Lerp(c, openC, t / ls->doorColTm));
  if (t > ls->doorColTm) isCol = true;
}

void Door::Open() {
  if (!isOpen && isCol) StaCor(OpenCor());
}

eng::Sequence Door::OpenCor() {
  const auto ls = Ls::I();
  // Set before the first wait, so another Open during the sinking starts nothing.
  isOpen = true;
  const eng::Vector3 p = Tp();
  Tp({p.x, -0.01f, p.z});
  float elapsed = 0;
  while (elapsed < ls->doorOpenTm) {
    const eng::Vector3 s = Tls();
    Tls({s.x, ls->wallH + (0 - ls->wallH) * elapsed / ls->doorOpenTm, s.z});
    co_await eng::Wait::NextFrame();
    elapsed += Dt();
  }
  const eng::Vector3 s = Tls();
  Tls({s.x, 0.001f, s.z});
}
