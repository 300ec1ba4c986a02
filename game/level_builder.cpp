/*
 * Builds a level from its text. Init settles the level number, LoadLevel walks the rows and calls
 * CrtRoom for each occupied cell, and CrtRoom adds the trigger, the worker and, through CrtWall,
 * the four sides. The chosen environment e and the dog capsule dogCc are shared state that the
 * room calls read, so LoadLevel sets them before the first room. It also derives the level's
 * bounds and the camera position from the grid's size.
 */
#include "game/level_builder.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/bot.hpp"
#include "game/worker_spawner.hpp"
#include "game/camera_manager.hpp"
#include "game/door.hpp"
#include "game/dog.hpp"
#include "game/game_controller.hpp"
#include "game/leader_board_data.hpp"
#include "game/level_cell.hpp"
#include "game/room.hpp"
#include "game/slide.hpp"
#include "mesh/wall.hpp"
#include "toolkit/data/stored_settings.hpp"

namespace {

// The side of a square room and the grid step. The sides table below holds the same size as plain
// numbers, 2 for half and 4 for the length, so the two must change together.
constexpr float sz = 4;

// The side records of a room: position, turn about the up axis, length.
struct Side {
  eng::Vector3 pos;
  float rotY;
  float length;
};
// In the order of the cell's side letters: +z, +x, -z, -x. Each turn makes the side's own forward
// axis point out of the room.
constexpr Side sides[4] = {
    {{0, 0, 2}, 0, 4}, {{2, 0, 0}, 90, 4}, {{0, 0, -2}, 180, 4}, {{-2, 0, 0}, 270, 4}};

void Colour(const eng::Ref<eng::Transform>& t, eng::Color c) {
  t->GetComponent<eng::MeshRenderer>()->GetMaterial()->SetColor(c);
}

}  // namespace

void Ls::Init() {
  // Set before LoadLevel, which picks the level text from it; the records come last because they
  // go to the characters made while building.
  Gc::Level = StartLvl();
  LoadLevel();
  LeaderBoardData::SetDatas();
}

int Ls::StartLvl() const { return StartLvl(useLvl ? std::optional<int>(lvl) : std::nullopt); }

// A forced level is taken as it is; only the stored one goes through PlayableLvl.
int Ls::StartLvl(std::optional<int> forced) {
  return forced ? *forced : PlayableLvl(Velmor::ExtData::I(Velmor::Data::Level));
}

// Divides the free floor by the rectangle a lying capsule covers, its height times its diameter.
// With height 1 and radius 0.25 that is 0.5, so a PC room holds 13 / 0.5 = 26 and a phone room 30.
int Ls::DogMax(bool isPc, const eng::CapsuleCollider& dogCc) {
  const float area = sz * sz - (isPc ? 3.0f : 1.0f);
  return std::max(1, eng::Mathf::RoundToInt(area / (2 * dogCc.Height() * dogCc.Radius())));
}

void Ls::LoadLevel() {
  eng::Log::Info(u"生成狗");
  dogsTf = tf()->GetChild(1);
  dogCc = dogPf->GetComponent<eng::CapsuleCollider>();
  const int idx = LvlIdx();
  const Level& l = levels[idx];
  // The environments repeat when there are more levels than environments; envs must not be empty.
  e = envs[idx % envs.size()];
  const int rows = static_cast<int>(l.data.size());
  int cols = 0;
  for (int i = 0; i < rows; ++i) {
    const auto cells = LevelCell::Cells(l.data[i]);
    // Rows may differ in length, so the widest one sets the grid's width.
    cols = std::max(cols, static_cast<int>(cells.size()));
    // A "=" cell gets no room but still takes up its column. The first text row lies farthest
    // along z: of 3 rows, row 0 is at z = 8 and row 2 at z = 0.
    for (int j = 0; j < static_cast<int>(cells.size()); ++j)
      if (cells[j] != u"=") CrtRoom({sz * j, 0, sz * (rows - 1 - i)}, cells[j]);
  }
  const eng::Vector3 centre((cols - 1) * 0.5f * sz, 0, (rows - 1) * 0.5f * sz);
  // Half the grid's width plus one room as a margin. With 3 columns and 2 rows the centre is (4,
  // 0, 2) and halfX is 10, so x runs from -6 to 14 and z from -12.4 to 30.8.
  const float halfX = (cols * 0.5f + 1) * sz;
  min = centre - eng::Vector3(halfX, 0, sz * cols * 1.2f);
  max = centre + eng::Vector3(halfX, 0, sz * cols * 2.4f);
  const auto cm = Cm::I();
  cm->Tp(centre + cm->B() * (sz * (cols + 1) * 1.7f));
  CrtEnv();
}

void Ls::CrtRoom(eng::Vector3 pos, const eng::String& s) {
  const LevelCell cell = LevelCell::Parse(s);
  auto room = Ins(roomPf, pos, eng::Quaternion::identity, tf());
  auto trigger = room->go()->AddComponent<eng::BoxCollider>();
  trigger->SetIsTrigger(true);
  // A thin slab lifted by half its height, so it spans y 0 to 0.02 in the room's space.
  trigger->SetSize({sz, 0.02f, sz});
  trigger->SetCentre({0, 0.01f, 0});
  room->tf()->GetChild(0)->SetLocalScale({sz, floorH, sz});
  const eng::Vector3 spot = cell.SpotOffset(cell.isPc ? pcDp : phoneDp);
  // The spot is local to the room, while Create is given a world position.
  auto bot = Bs::I()->Create(room->tf()->TransformPoint(spot), {0, cell.SpotTurn(), 0});
  bot->Upd(cell.isBoss, cell.isPc, room);
  (cell.isBoss ? bosses : bots).push_back(bot);
  // The sides become children of the room before Init runs.
  for (int k = 0; k < 4; ++k) CrtWall(sides[k].pos, sides[k].rotY, sides[k].length, room->tf(), cell.sides[k]);
  room->Init(e.wall, e.door, e.doorOpen, e.floor, DogMax(cell.isPc, *dogCc), bot);
}

// Builds one side from its letter: d is a door, w a wall, s a wall with a slide on it, and any
// other letter leaves the side open.
void Ls::CrtWall(eng::Vector3 pos, float rotY, float length, const eng::Ref<eng::Transform>& par, char16_t c) {
  const auto rot = eng::Quaternion::Euler(0, rotY, 0);
  auto place = [&](const eng::Ref<eng::SceneObject>& pf, eng::Vector3 scale) {
    auto side = eng::Instantiate(pf, par, false);
    side->GetTransform()->SetLocalPosition(pos);
    side->GetTransform()->SetLocalRotation(rot);
    side->GetTransform()->SetLocalScale(scale);
  };
  if (c == u'd') {
    // With the default wallW of 0.5 a door takes 3.5 of the side's 4, leaving room for the
    // neighbouring walls' thickness, while a wall takes 4.5 and so closes the corners.
    place(doorPf->go(), {length - wallW, wallH, doorW});
  } else if (c == u'w' || c == u's') {
    place(wallPf->go(), {length + wallW, wallH, wallW});
  }
  if (c != u's') return;
  const eng::Vector3 at = par->TransformPoint(pos) + eng::Vector3(0, wallH, 0);
  // The slide belongs to the builder and not to the room, so its place on top of the wall and its
  // rotation are worked out in world space, turned half round from the side. The field keeps only
  // the last slide built.
  slide = Ins(slidePf, at, par->Rotation() * rot * eng::Quaternion::Euler(0, 180, 0), tf());
  Colour(slide->tf()->GetChild(1), e.slide);
  Colour(slide->tf()->GetChild(2), e.slideBody);
  Colour(slide->tf()->GetChild(3), e.slideBody);
}
