#pragma once
// Where the level's camera stands: as close as it can while every room and worker lies in the part of the view
// the HUD leaves free, tilted further down where a front wall would hide a worker's head.
#include <span>

#include "engine/core/transform.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

// The part of the view, in viewport fractions (origin at the lower left), that the HUD leaves free during play:
// the level bar, the countdown and the leaderboard take the top.
struct FreeView {
  float xMin = 0.04f;
  float yMin = 0.03f;
  float xMax = 0.96f;
  float yMax = 0.66f;
};

struct CameraPlace {
  eng::Vector3 position;
  eng::Quaternion rotation;
};

// The world box of every mesh under t (t's position alone when it has none).
eng::Bounds MeshBounds(const eng::Ref<eng::Transform>& t);

// The nearest position of a camera of this rotation, vertical field of view (degrees) and aspect that shows every
// point inside the free view.
eng::Vector3 FitPosition(eng::Quaternion rotation, float fov, float aspect, std::span<const eng::Vector3> points,
                         const FreeView& view = {});

// The point of a worker's box that must show: the top of its head.
inline eng::Vector3 WorkerHead(const eng::Bounds& box) { return box.center + eng::Vector3(0, box.extents.y, 0); }

// True when the segment from eye to point crosses none of the boxes.
bool InSight(eng::Vector3 eye, eng::Vector3 point, std::span<const eng::Bounds> walls);

// The rotation turned down about its right axis, a degree at a time up to straight down, until every head is in
// sight over the walls in front of it from the fitted position; that position with it.
CameraPlace FrameLevel(eng::Quaternion rotation, float fov, float aspect, std::span<const eng::Vector3> points,
                       std::span<const eng::Vector3> heads, std::span<const eng::Bounds> walls,
                       const FreeView& view = {});
