#pragma once
// A: roads of pieces on an integer grid, from a list of kinds or searched at random (depth first with
// backtracking) so that no piece runs into another. Two virtual cells, (0, 0, -2) and (0, 0, -1), stand before
// the first piece, so a road starts at (0, 0, 0) heading +Z. Random draws come from the global source.
#include <memory>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/data/road_data.hpp"

namespace Velmor::A {

using RoadDatas = std::vector<std::shared_ptr<RoadData>>;

// Candidates the search tries before it gives up as when no road exists.
inline constexpr int RoadSearchTries = 20000;

RoadDatas RoadDirs2Datas(const std::vector<RoadDir>& dirs);
// staF straight pieces, n - staF - endF searched ones, endF straight ones. Without a road of that length the
// searched part is empty and the end pieces run straight on.
RoadDatas RoadCreateDatas(int n, int staF, int endF);

// The steps of both.
eng::Vector3Int RoadCurPos(RoadDir prvDir, eng::Vector3Int prvPrvPos, eng::Vector3Int prvPos);
eng::Quaternion RoadCurRot(eng::Vector3Int prvPos, eng::Vector3Int curPos);
// Piece i's cell; (0, 0, i) for i < 0.
eng::Vector3Int RoadDatasPos(const RoadDatas& datas, int i);
// One search step; tries counts down the candidates left. With none left a step fails, but a road that has
// reached len pieces is done, its last piece's try included.
void RoadCreateData(RoadDir prvDir, RoadDir curDir, eng::Vector3Int prvPrvPos, eng::Vector3Int prvPos, int iLen,
                    int len, RoadDatas& datas, bool& isDone, int& tries);
bool RoadIsOverlap(RoadDir prvDir, eng::Vector3Int prvPrvPos, eng::Vector3Int prvPos, const std::vector<RoadDir>& dirs,
                   const RoadDatas& datas);
void RoadAddDatas(RoadDir prvDir, eng::Vector3Int prvPrvPos, eng::Vector3Int prvPos, const std::vector<RoadDir>& dirs,
                  RoadDatas& datas, RoadDir& refCurDir, eng::Vector3Int& refPrvPos, eng::Vector3Int& refCurPos);

}  // namespace Velmor::A
