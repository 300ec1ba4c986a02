/*
 * Builds the larger structures beside a street: rows of random offices, single buildings and
 * stations. CrtRndOffices divides a length into whole tiles, picks office widths that use them up,
 * and hands each slot to CrtOffice, which stacks base, storeys and roof under one group.
 * Throughout, isL chooses the side of the street: the frame turns by +90 or -90 degrees from the
 * street heading, and offsets are changed to suit that turn.
 */
#include <algorithm>
#include <string>

#include "catalogue/builders/poly_city.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/values/random_picks.hpp"
#include "toolkit/values/scalar_rounding.hpp"

using Polygon::Poly;
using Velmor::Tf;

namespace Rnd = Velmor::Rnd;

namespace {

// The ways of filling a number of free tiles exactly with office widths and one free tile between offices.
const std::vector<std::vector<std::vector<int>>>& FillChoices() {
  // The index is the number of free tiles, 0 to 8. Each inner list adds up to it once the gaps are
  // counted: for 7, {2, 4} is 2 + 1 + 4 and {3, 3} is 3 + 1 + 3. A new entry must keep that sum,
  // or the row ends short or overruns.
  static const std::vector<std::vector<std::vector<int>>> choices = {
      {}, {}, {{2}}, {{3}}, {{4}}, {{2, 2}}, {{2, 3}, {3, 2}}, {{2, 4}, {3, 3}, {4, 2}}, {{3, 4}, {4, 3}, {2, 2, 2}}};
  return choices;
}

}  // namespace

void PolyCity::CrtRndOffices(const Tr& parTf, Vector3 p, float ry, float len, bool isL, bool isSideWalk,
                             const Tr& sideWalkParTf, Mat mt) {
  using enum PolyCityTypes::Office;
  const int d = Velmor::M::RoundI(len / Sz);
  int sum = 0;
  int widest = 0;
  // Each office advances sum by its width plus one gap, so an exact fill ends at d + 1 and stops
  // the loop. With d = 12, a random width of 3 gives sum 4; the remaining 8 come from the table,
  // say {3, 4}, and sum goes to 8 and then 13.
  while (sum <= d) {
    const int rest = d - sum;
    const auto& choices = FillChoices();
    const bool isTabled = rest < static_cast<int>(choices.size()) && !choices[static_cast<std::size_t>(rest)].empty();
    const std::vector<int> widths =
        isTabled ? Rnd::List(choices[static_cast<std::size_t>(rest)]) : std::vector<int>{Rnd::RngIn(2, 4)};
    for (const int w : widths) {
      // The frames of the two sides face opposite ways, so an office is anchored at the near end
      // of its slot on the left and at the far end, w tiles further on, on the right.
      const Vector3 at = Ahead(p, ry, Sz * static_cast<float>(sum + (isL ? 0 : w)));
      const Office office = w == 2   ? Old_Small
                            : w == 3 ? Rnd::List(std::vector<Office>{Old_Large, Square, Square_2})
                                     : Rnd::List(std::vector<Office>{Octagon, Round, Round_2});
      const int floorCnt = Rnd::RngIn(5, 19);
      const int floor = Rnd::RngIn(1, 2);
      const Mat mat = Rnd::Enum<Mat>();
      CrtOffice(parTf, at, isL ? ry + 90.0f : ry - 90.0f, office, floorCnt, floor, mat);
      sum += w + 1;
      widest = std::max(widest, w);
    }
  }
  // The sidewalk is as deep as the widest office placed, which is why it is laid after the loop.
  if (isSideWalk) {
    CrtSideWalk(sideWalkParTf.IsNull() ? parTf : sideWalkParTf, p, ry,
                static_cast<float>(Velmor::M::RoundI(Sz * static_cast<float>(widest))), len, isL, mt);
  }
}

void PolyCity::CrtOffice(const Tr& parTf, Vector3 p, float ry, Office office, int floorCnt, int /*floor*/, Mat mt) {
  using enum PolyCityTypes::Office;
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Office", frame, parTf);
  const Mtl mat = GetMat(mt);
  const eng::String name = eng::EnumName(office);
  // Both variants of a design share base and roof templates, so the suffix is dropped for those
  // names; the full name still selects the storey piece.
  const eng::String n = Velmor::ExtStr::Rmv(name, u"_2");
  const bool isStacked = n == u"Square" || n == u"Round";
  const eng::String storey = isStacked ? (Velmor::ExtStr::IsE(name, u"_2") ? u"04" : u"02") : u"Floor_01";
  // a is the height of the first storey above the ground and b the step between storeys; both must
  // fit the template heights, or gaps and overlaps appear.
  const float a = Velmor::ExtStr::IsS(n, u"Old") ? 6.0f : n == u"Square" ? 3.52f : n == u"Octagon" ? 3.89f : 6.18f;
  float b = 3.0f;
  if (office == Square || office == Round) b = 9.0f;
  if (office == Square_2) b = 7.5f;
  if (office == Round_2) b = 8.95f;
  const Vector3 v = n == u"Octagon" || n == u"Round" ? Vector3(-10, 0, -10) : Vector3::zero;
  // One stacked piece stands for three floors. For Square with floorCnt 10, c is 9 / 3 + 1 = 4:
  // three pieces at 3.52, 12.52 and 21.52, then the roof at 30.52. For Old_Small c is 9: eight
  // storeys from 6 upwards and the roof at 30. A floorCnt of 2 leaves just base and roof.
  const int c = isStacked ? (floorCnt - 1) / 3 + 1 : floorCnt - 1;
  const auto up = [&](int i) { return frame * Tf::P(v + Vector3(0, a + b * static_cast<float>(i), 0)); };
  Place(BldPf(u"Office" + n + u"_Base_01"), frame * Tf::P(v), group, mat);
  for (int i = 0; i <= c - 2; ++i) Place(BldPf(u"Office" + n + u"_" + storey), up(i), group, mat);
  Place(BldPf(u"Office" + n + u"_Roof_01"), up(c - 1), group, mat);
}

// The offset is applied after the turn, so it runs along the building's own axes. Small and Large
// buildings are moved on the right side alone; the city hall is moved on both.
void PolyCity::CrtBuilding(const Tr& parTf, Vector3 p, float ry, Building building, bool isL, Mat mt) {
  const eng::String name = eng::EnumName(building);
  Vector3 offset;
  if (building == Building::CityHall_01)
    offset = Vector3(isL ? -10.0f : 10.0f, 0, -10);
  else if (!isL && Velmor::ExtStr::Idx(name, u"Small") >= 0)
    offset = Vector3(10, 0, 0);
  else if (!isL && Velmor::ExtStr::Idx(name, u"Large") >= 0)
    offset = Vector3(15, 0, 0);
  Place(BldPf(name), Tf::PR(p, isL ? ry + 90.0f : ry - 90.0f) * Tf::P(offset), parTf, GetMat(mt));
}

void PolyCity::CrtStation(const Tr& parTf, Vector3 p, float ry, StationSign stationSign, bool isStation1,
                          bool isStationL, bool isStationB, bool isStationR, bool isL, Mat mt) {
  // A wing on the near side pushes the main hall 10 units further along. On the left, -15 plus the
  // wing's own 9 puts the wing at -6, close to where a hall without a wing stands.
  const float x = isL ? (isStationL ? -15.0f : -5.0f) : (isStationR ? 15.0f : 5.0f);
  const Tf frame = Tf::PR(p, isL ? ry + 90.0f : ry - 90.0f) * Tf::P(Vector3(x, 0, -5));
  const Tr group = Poly::NewGoTf(u"Station", frame, parTf);
  const Mtl mat = GetMat(mt);
  if (stationSign != StationSign::None)
    Place(PrpPf(u"Sign_" + eng::EnumName(stationSign) + u"_01"), frame * Tf::P(Vector3(0, 5, 3.95f)), group, mat);
  Place(BldPf(isStation1 ? u"Station_01" : u"Station_02"), frame, group, mat);
  if (isStationL) Place(BldPf(u"Station_03"), frame * Tf::P(Vector3(9, 0, 0)), group, mat);
  if (isStationB) Place(BldPf(u"Station_03"), frame * Tf::PR(Vector3(0, 0, -9), 90.0f), group, mat);
  if (isStationR) Place(BldPf(u"Station_03"), frame * Tf::P(Vector3(-9, 0, 0)), group, mat);
}
