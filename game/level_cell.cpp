/*
 * Turns the text of a level row into cells and works out where a cell's worker stands; Cells
 * splits the row, and Parse reads one piece from both ends.
 */
#include "game/level_cell.hpp"

#include "toolkit/data/string_ops.hpp"

LevelCell LevelCell::Parse(const eng::String& s) {
  LevelCell cell;
  if (s.empty() || s == u"=") return cell;
  cell.isRoom = true;
  cell.isBoss = s[0] == u'b';
  cell.isPc = s.back() == u'p';
  // The spot digit is last, or just before a closing p: in "wood4p" at is 4. A lone "p" gives -1,
  // hence the check below.
  const int at = static_cast<int>(s.size()) - 1 - (cell.isPc ? 1 : 0);
  if (at >= 0 && s[at] >= u'0' && s[at] <= u'9') cell.spot = s[at] - u'0';
  if (cell.isBoss) {
    cell.sides = u"wwww";
  } else {
    cell.sides = s.substr(0, 4);
    // A short text is filled up with o, so sides has four codes for any room.
    cell.sides.resize(4, u'o');
  }
  return cell;
}

std::vector<eng::String> LevelCell::Cells(const eng::String& row) {
  std::vector<eng::String> cells;
  for (auto& item : Velmor::ExtStr::RgxSplit(row, u"\\s+"))
    if (!item.empty()) cells.push_back(std::move(item));
  return cells;
}

eng::Vector3 LevelCell::SpotOffset(eng::Vector3 dp) const {
  // Half the room's side of 4, less the inset: an inset of 0.5 puts the worker 1.5 from the centre
  // on x and z.
  const eng::Vector3 o(4 * 0.5f - dp.x, -dp.y, 4 * 0.5f - dp.z);
  switch (spot) {
    case 0: return {0, 0, 0};
    case 1: return {-o.x, 0, -o.z};
    case 2: return {o.x, 0, -o.z};
    case 3: return {-o.x, 0, o.z};
    default: return o;
  }
}
