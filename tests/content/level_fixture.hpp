/*
 * Gives tests a loaded and built level, and ways to find its rooms. Load comes first, since the
 * room lookups read the live scene.
 */
#pragma once
// Scene 0 loaded in the harness with a chosen level, built by its first frame.
#include <algorithm>
#include <vector>

#include "content/content.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/transform.hpp"
#include "game/game_controller.hpp"
#include "game/level_builder.hpp"
#include "game/room.hpp"
#include "game/slide.hpp"

class LevelScene : public ::testing::Test {
 protected:
  void Load(int level, bool headless = false) {
    eng::AppOptions options;
    options.level = level;
    options.headless = headless;
    RegisterContent(options);
    eng::Scenes::LoadNow(0);
    harness.Step(1);
  }
  static std::vector<eng::Ref<Room>> Rooms() {
    auto rooms = eng::FindObjectsOfType<Room>();
    // Rows run from the largest z down, and within a row x grows, so an index names the same room
    // on each run. Rooms of one row must have exactly equal z.
    std::sort(rooms.begin(), rooms.end(), [](const auto& a, const auto& b) {
      const auto pa = a->Tp();
      const auto pb = b->Tp();
      return pa.z != pb.z ? pa.z > pb.z : pa.x < pb.x;
    });
    return rooms;
  }
  // The room under the slide.
  static eng::Ref<Room> SlideRoom() {
    const auto at = Ls::I()->slide->Tp();
    for (const auto& room : Rooms()) {
      const auto p = room->Tp();
      // The slide stands on the room's edge, 2 from its centre, and 0.01 allows for rounding. In
      // level 1 the slide at (8, 2) matches the room at (8, 0), while the one at x 4 is 4 away.
      if (std::abs(p.x - at.x) <= 2.01f && std::abs(p.z - at.z) <= 2.01f) return room;
    }
    // No room under the slide gives a null reference, which callers can test with IsNull.
    return nullptr;
  }
  eng::Harness harness;
};
