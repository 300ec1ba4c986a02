/*
 * Lays road pieces cell by cell, either from a given list of kinds or by a random depth-first
 * search. A piece's kind decides where the following piece lies, not where it lies itself, so each
 * step carries the previous kind and the last two cells, whose difference gives the heading.
 * Before a piece is kept, the search tests it and two straight pieces after it against the road so
 * far.
 */
#include "toolkit/scene/app_road.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "toolkit/data/list_ops.hpp"
#include "toolkit/data/transform_record.hpp"
#include "toolkit/values/quaternion_helpers.hpp"
#include "toolkit/values/vector3_extensions.hpp"

namespace Velmor::A {

namespace {

using eng::Vector3Int;

// The next cell's offset per kind, in the frame of the road's arrival (x right, y up, z forward).
constexpr std::array<Vector3Int, 9> kOffsets{{{-1, -1, 0},
                                              {0, -1, 1},
                                              {1, -1, 0},
                                              {-1, 0, 0},
                                              {0, 0, 1},
                                              {1, 0, 0},
                                              {-1, 1, 0},
                                              {0, 1, 1},
                                              {1, 1, 0}}};

// Relies on the order of kOffsets: indices 0 to 2 step down and 6 to 8 step up.
bool IsDown(RoadDir d) { return static_cast<int>(d) <= 2; }
bool IsUp(RoadDir d) { return static_cast<int>(d) >= 6; }

// Rounding noise of the rotation (1 - 1e-7 for 1) would truncate to the wrong cell.
float Snap(float f) {
  const float nearest = std::round(f);
  return std::fabs(f - nearest) < 1e-4f ? nearest : f;
}

std::shared_ptr<RoadData> Piece(RoadDir dir, Vector3Int prvPos, Vector3Int pos) {
  return std::make_shared<RoadData>(dir, pos, RoadCurRot(prvPos, pos));
}

// Whether a piece of this kind in cell c collides with t, which matters only in the same column. A
// climbing piece needs the cell above free and no descending piece two above; a descending piece
// needs the mirror of that; a level one allows no descending piece right above and no climbing one
// right below. An up piece at (0, 0, 0) thus rejects anything at (0, 1, 0) and a down piece at (0,
// 2, 0).
bool Rejects(RoadDir kind, Vector3Int c, const RoadData& t) {
  const Vector3Int d = t.pos - c;
  if (d == Vector3Int(0, 0, 0)) return true;
  if (d.x != 0 || d.z != 0) return false;
  if (IsUp(kind)) return d.y == 1 || (d.y == 2 && IsDown(t.dir));
  if (IsDown(kind)) return d.y == -1 || (d.y == -2 && IsUp(t.dir));
  return (d.y == 1 && IsDown(t.dir)) || (d.y == -1 && IsUp(t.dir));
}

}  // namespace

Vector3Int RoadCurPos(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos) {
  // The two cells must differ, or there is no heading. From (0, 0, -2) and (0, 0, -1) it is +Z,
  // and the straight offset (0, 0, 1) then gives (0, 0, 0).
  const eng::Quaternion q = Q::LookRot(eng::Vector3(prvPos - prvPrvPos), eng::Vector3::up);
  const eng::Vector3 p = Tf::Pnt(Tf::PR(prvPos, q), kOffsets[static_cast<std::size_t>(prvDir)]);
  return ExtV3::V3I(eng::Vector3(Snap(p.x), Snap(p.y), Snap(p.z)));
}

eng::Quaternion RoadCurRot(Vector3Int prvPos, Vector3Int curPos) {
  return Q::LookRot(eng::Vector3(curPos - prvPos), eng::Vector3::up);
}

Vector3Int RoadDatasPos(const RoadDatas& datas, int i) {
  return i < 0 ? Vector3Int(0, 0, i) : datas.at(static_cast<std::size_t>(i))->pos;
}

RoadDatas RoadDirs2Datas(const std::vector<RoadDir>& dirs) {
  RoadDatas datas;
  for (std::size_t i = 0; i < dirs.size(); ++i) {
    const int n = static_cast<int>(i);
    const RoadDir prvDir = i == 0 ? RoadDir::F : dirs[i - 1];
    const Vector3Int prvPos = RoadDatasPos(datas, n - 1);
    datas.push_back(Piece(dirs[i], prvPos, RoadCurPos(prvDir, RoadDatasPos(datas, n - 2), prvPos)));
  }
  return datas;
}

RoadDatas RoadCreateDatas(int n, int staF, int endF) {
  RoadDatas datas;
  // A straight piece after the last one, or after the virtual cells while there is none.
  const auto straightOn = [&datas] {
    const int count = static_cast<int>(datas.size());
    const RoadDir prvDir = datas.empty() ? RoadDir::F : datas.back()->dir;
    const Vector3Int prvPos = RoadDatasPos(datas, count - 1);
    datas.push_back(Piece(RoadDir::F, prvPos, RoadCurPos(prvDir, RoadDatasPos(datas, count - 2), prvPos)));
  };
  for (int i = 0; i < staF; ++i) straightOn();
  bool isDone = false;
  int tries = RoadSearchTries;
  const int count = static_cast<int>(datas.size());
  // Every searched piece costs a try, so a longer search could not end otherwise.
  const long long len = static_cast<long long>(n) - staF - endF;
  // The first searched piece is always straight. A negative len clamps to 0, which finishes at
  // once with nothing added.
  RoadCreateData(RoadDir::F, RoadDir::F, RoadDatasPos(datas, count - 2), RoadDatasPos(datas, count - 1), 0,
                 static_cast<int>(std::clamp(len, 0LL, static_cast<long long>(RoadSearchTries))), datas, isDone,
                 tries);
  // Added without a test; the last searched piece has already tested the cells of the first two.
  for (int i = 0; i < endF; ++i) straightOn();
  return datas;
}

void RoadCreateData(RoadDir prvDir, RoadDir curDir, Vector3Int prvPrvPos, Vector3Int prvPos, int iLen, int len,
                    RoadDatas& datas, bool& isDone, int& tries) {
  if (isDone) return;
  if (iLen >= len) {
    isDone = true;
    return;
  }
  if (tries <= 0) return;
  // Counted before the overlap test, so a rejected candidate costs a try too.
  --tries;
  const Vector3Int cand = RoadCurPos(prvDir, prvPrvPos, prvPos);
  if (RoadIsOverlap(prvDir, prvPrvPos, prvPos, {curDir, RoadDir::F, RoadDir::F}, datas)) return;
  datas.push_back(Piece(curDir, prvPos, cand));
  std::vector<RoadDir> kinds;
  for (std::size_t k = 0; k < kOffsets.size(); ++k) kinds.push_back(static_cast<RoadDir>(k));
  ExtList::Shuffle(kinds);
  for (RoadDir d : kinds) RoadCreateData(curDir, d, prvPos, cand, iLen + 1, len, datas, isDone, tries);
  // A failed step leaves datas as it found it; a finished road stays in place while the calls
  // unwind.
  if (!isDone) datas.pop_back();
}

bool RoadIsOverlap(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos, const std::vector<RoadDir>& dirs,
                   const RoadDatas& datas) {
  // dirs must name at least one kind, as dirs[k] is read for each cell. The planned pieces are
  // tested against datas only, not against one another.
  std::vector<Vector3Int> cells{RoadCurPos(prvDir, prvPrvPos, prvPos)};
  for (std::size_t k = 1; k < dirs.size(); ++k) {
    const Vector3Int before = k == 1 ? prvPos : cells[k - 2];
    cells.push_back(RoadCurPos(dirs[k - 1], before, cells[k - 1]));
  }
  for (const auto& t : datas)
    for (std::size_t k = 0; k < cells.size(); ++k)
      if (Rejects(dirs[k], cells[k], *t)) return true;
  return false;
}

// Appends pieces without an overlap test. The three results are the last added piece's kind, the
// cell before it and its own cell, ready to be the next call's prvDir, prvPrvPos and prvPos; an
// empty dirs leaves them unchanged.
void RoadAddDatas(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos, const std::vector<RoadDir>& dirs,
                  RoadDatas& datas, RoadDir& refCurDir, Vector3Int& refPrvPos, Vector3Int& refCurPos) {
  const std::size_t first = datas.size();
  for (std::size_t k = 0; k < dirs.size(); ++k) {
    const Vector3Int before = k == 0 ? prvPos : datas[first + k - 1]->pos;
    const Vector3Int beforeBefore = k == 0 ? prvPrvPos : k == 1 ? prvPos : datas[first + k - 2]->pos;
    const Vector3Int cell = RoadCurPos(k == 0 ? prvDir : dirs[k - 1], beforeBefore, before);
    datas.push_back(Piece(dirs[k], before, cell));
    refCurDir = dirs[k];
    refPrvPos = before;
    refCurPos = cell;
  }
}

}  // namespace Velmor::A
