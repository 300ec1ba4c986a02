/*
 * Assembles houses out of rooms and exterior pieces, in two ways. One CrtHouse works from a floor
 * count and flags and takes its poses from houseDatas; the other reads a string of abbreviations
 * or full records and finds the abbreviations in HouseAbrDic. Both end in CrtHouseRoom, which
 * places a room and fills its window slots, and CrtHouseExt, which places a single door, window,
 * chimney or extension. Poses are multiplied onto the house frame before they are handed on, so
 * these two receive finished poses, not offsets from the parent.
 */
#include <algorithm>
#include <array>

#include "catalogue/builders/poly_knights.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/values/float_text.hpp"

using Polygon::Poly;
using Velmor::Tf;

// Each record is a position with a yaw, then a piece name; a third field, the window string, marks
// the piece as a room. The suffixes _2 and _3 repeat a piece in steps of 4 upward: w1 has y 5,
// w1_2 has 9 and w1_3 has 13.
const std::map<eng::String, eng::String> PolyKnights::HouseAbrDic = {
    {u"d", u"(0,0,1.5,0);Door_03 "},
    {u"f", u"(0,0,0,90);Foundation_07;oooooo "},
    {u"w1_0", u"(1.5,5,4,90);Window_02 "},
    {u"w2_0", u"(-1.5,5,4,-90);Window_02 "},
    {u"d_0", u"(0,0,1.3,0);Door_02 "},
    {u"f_0", u"(0,0,3,0);Foundation_Beams_01;oooooo "},
    {u"rtp_0", u"(0,2.7,3,0);RoomTop_07;oooooo "},
    {u"w1", u"(1.5,5,1.5,0);Window_02 "},
    {u"w2", u"(-1.5,5,1.5,0);Window_02 "},
    {u"w3", u"(1.5,5,-1.5,180);Window_02 "},
    {u"w4", u"(-1.5,5,-1.5,180);Window_02 "},
    {u"rtp", u"(0,2.7,0,90);RoomTop_07;oooooo "},
    {u"rts", u"(0,4,-1.5,90);TopRoomSmall_07;oooooo "},
    {u"rts2", u"(0,5,-1.5,90);TopRoomSmall_07;oooooo "},
    {u"rtl", u"(-1.5,6,0,0);RoomTall_06;oooo "},
    {u"w1_2", u"(1.5,9,0,0);Window_02 "},
    {u"w2_2", u"(-1.5,9,0,0);Window_02 "},
    {u"w3_2", u"(1.5,9,-3,180);Window_02 "},
    {u"w4_2", u"(-1.5,9,-3,180);Window_02 "},
    {u"rtp_2", u"(0,6.7,-1.5,90);RoomTop_07;oooooo "},
    {u"rts_2", u"(0,8,0,90);TopRoomSmall_07;oooooo "},
    {u"rts2_2", u"(0,9,0,90);TopRoomSmall_07;oooooo "},
    {u"rtl_2", u"(-1.5,10,-1.5,0);RoomTall_06;oooooo "},
    {u"w1_3", u"(1.5,13,1.5,0);Window_02 "},
    {u"w2_3", u"(-1.5,13,1.5,0);Window_02 "},
    {u"w3_3", u"(1.5,13,-1.5,180);Window_02 "},
    {u"w4_3", u"(-1.5,13,-1.5,180);Window_02 "},
    {u"rtp_3", u"(0,10.7,0,90);RoomTop_07;oooooo "},
    {u"rts_3", u"(0,12,-1.5,90);TopRoomSmall_07;oooooo "},
    {u"rts2_3", u"(0,13,-1.5,90);TopRoomSmall_07;oooooo "},
    {u"rtl_3", u"(-1.5,14,0,0);RoomTall_06;oooo "},
};

// The first list holds the ground-floor poses, the second those of a storey, as x, y, z and yaw.
// CrtHouse picks the piece by index, so the entries must keep the order of its switch cases.
const std::vector<std::vector<eng::Vector4>> PolyKnights::houseDatas = {
    {{0, 0, 0, 90}, {0, 0, 1.5f, 0}, {0, 0, 1.3f, 0}, {0, 0, 3, 0}, {0, 2.7f, 3, 0}, {1.5f, 5, 4, 90},
     {-1.5f, 5, 4, -90}},
    {{0, 0, 0, 90}, {0, 1.3f, -1.5f, 90}, {0, 2.3f, -1.5f, 90}, {-1.5f, 3.3f, 0, 0}, {1.5f, 2.3f, 1.5f, 0},
     {-1.5f, 2.3f, 1.5f, 0}}};

namespace {

using HouseRoom = PolyKnights::HouseRoom;
using HouseExt = PolyKnights::HouseExt;

// Window slots of a room and the values x, y, z, w that place them.
struct RoomWindows {
  int slots;
  float x, y, z, w;
};

RoomWindows WindowsOf(HouseRoom room) {
  // The room's value is the row number, so rows must follow the order of HouseRoom and a new room
  // needs a row of its own. The second row has no slots, so that room gets no windows.
  static constexpr std::array<RoomWindows, 10> table = {{{6, 1.33f, 1.05f, 0.8f, 2.23f},
                                                        {0, 0, 0, 0, 0},
                                                        {6, 1.33f, 1.05f, 0.8f, 2.23f},
                                                        {6, 1.53f, 1.05f, 0.8f, 2.43f},
                                                        {2, 1.68f, 1.2f, 0, 0},
                                                        {2, 1.43f, 1.1f, 0, 0},
                                                        {4, 1.23f, 2.1f, 1.23f, 0},
                                                        {6, 1.83f, 0.4f, 1, 2.73f},
                                                        {4, 1.33f, 0.85f, 1.75f, 0},
                                                        {2, 0.68f, 2.5f, 0, 0}}};
  return table[static_cast<std::size_t>(room)];
}

// The local position and turn of window slot i (from 1).
std::pair<eng::Vector3, float> Slot(const RoomWindows& r, int i) {
  // Slots count round the room from its +x side. With six, slots 1 and 2 share the +x side, 4 and
  // 5 the -x side, and 3 and 6 sit at z = w and z = -w. The last slot is the fallback case, so i
  // must stay within the slot count.
  if (r.slots == 2) {
    if (i == 1) return {{r.x, r.y, 0}, 90.0f};
    return {{-r.x, r.y, 0}, -90.0f};
  }
  if (r.slots == 4) {
    switch (i) {
      case 1: return {{r.x, r.y, 0}, 90.0f};
      case 2: return {{0, r.y, r.z}, 0.0f};
      case 3: return {{-r.x, r.y, 0}, -90.0f};
      default: return {{0, r.y, -r.z}, 180.0f};
    }
  }
  switch (i) {
    case 1: return {{r.x, r.y, -r.z}, 90.0f};
    case 2: return {{r.x, r.y, r.z}, 90.0f};
    case 3: return {{0, r.y, r.w}, 0.0f};
    case 4: return {{-r.x, r.y, r.z}, -90.0f};
    case 5: return {{-r.x, r.y, -r.z}, -90.0f};
    default: return {{0, r.y, -r.w}, 180.0f};
  }
}

// The shift of an exterior piece from its pose, in its own frame.
eng::Vector3 ExtOffset(HouseExt ext) {
  // Pieces that are not listed, such as Window_02, stay exactly at their pose.
  switch (ext) {
    case HouseExt::Chimney_04: return {0, 0, -0.83f};
    case HouseExt::Chimney_05: return {-0.425f, 0, 0.373f};
    case HouseExt::Door_01: return {0, 0, -0.043f};
    case HouseExt::Door_03: return {0, 0, 0.95f};
    case HouseExt::Door_04: return {0, 0, 0.78f};
    case HouseExt::Extension_01: return {0, 0, 0.95f};
    case HouseExt::Extension_02: return {0, 0, 1.685f};
    case HouseExt::Window_01: return {0, 0, 0.74f};
    case HouseExt::Window_04: return {0, 0, 0.19f};
    case HouseExt::Window_05: return {0, 0, 0.18f};
    default: return {};
  }
}

Tf At(eng::Vector4 rec) { return Tf::PR(eng::Vector3(rec.x, rec.y, rec.z), rec.w); }

}  // namespace

void PolyKnights::CrtHouseRoom(const Tr& parTf, Vector3 p, float ry, HouseRoom room, std::u16string_view window,
                               bool isWindow4, bool isSnow, Mat mt) {
  const Tf tf = Tf::PR(p, ry);
  const eng::String name = eng::EnumName(room);
  // Cuts off the last three characters, so Room_07 gives a group named Room.
  const Tr group = Poly::NewGoTf(name.substr(0, name.size() - 3), tf, parTf);
  const Tr windows = Poly::NewGoTf(u"Window", tf, group);
  const bool isFoundation = room == HouseRoom::Foundation_07 || room == HouseRoom::Foundation_Beams_01 ||
                            room == HouseRoom::FoundationRock_01;
  // Foundations use the plain prefab even in a snowy house.
  const bool snowy = isSnow && !isFoundation;
  Place(BldPf(u"House_" + name + (snowy ? u"_Snow" : u""), snowy),
        Tf::PR(p, room == HouseRoom::RoomRound_02 ? ry + 90.0f : ry), group, GetMat(mt));
  const HouseExt piece = isWindow4 ? HouseExt::Window_04 : HouseExt::Window_05;
  const RoomWindows r = WindowsOf(room);
  // Characters beyond the slot count are ignored and a shorter text leaves the last slots empty,
  // so "oooooo" fills any room.
  const int n = std::min(r.slots, static_cast<int>(window.size()));
  for (int i = 1; i <= n; ++i) {
    if (window[static_cast<std::size_t>(i - 1)] == u'_') continue;
    const auto [at, turn] = Slot(r, i);
    const float tilt =
        room == HouseRoom::Tower_01 ? 5.0f : (room == HouseRoom::TopRoomSmall_07 && i % 2 == 1 ? 15.0f : 0.0f);
    CrtHouseExt(windows, tf * Tf::PR(at, Vector3(tilt, turn, 0)), piece, isSnow, mt);
  }
}

PolyKnights::Go PolyKnights::CrtHouseExt(const Tr& parTf, const Tf& tf, HouseExt ext, bool isSnow, Mat mt) {
  const eng::String name = u"House_" + eng::EnumName(ext) + (isSnow ? u"_Snow" : u"");
  // The offset is multiplied on last, so it follows the piece's own turn.
  return Place(BldPf(name, isSnow), tf * Tf::P(ExtOffset(ext)), parTf, GetMat(mt));
}

// Builds the ground floor from the first pose list, then the storeys from the second. A one-floor
// house has Room_07 in place of the foundation, and its storey loop runs once, for i = 0, to add
// the chimney and the optional windows and upper rooms to the same group.
void PolyKnights::CrtHouse(const Tr& parTf, Vector3 p, float ry, int floorCnt, bool isBeam, bool isWindow,
                           bool isRoomTall, bool isTopRoomSmall, bool isSnow, Mat mt) {
  const Tf house = Tf::PR(p, ry);
  const Tr houseTf = Poly::NewGoTf(u"House", house, parTf);
  const Tr floor1 = Poly::NewGoTf(u"Floor_1", house, houseTf);
  const auto room = [&](const Tr& par, const Tf& pose, HouseRoom r) {
    CrtHouseRoom(par, pose->p, pose->r.y, r, u"oooooo", true, isSnow, mt);
  };
  const bool isOne = floorCnt == 1;
  for (int i = 0; i < 7; ++i) {
    // With a beam only the Door_03 entry is left out; without one only the first two entries are
    // used.
    if (isBeam ? i == 1 : i > 1) continue;
    const Tf pose = house * At(houseDatas[0][static_cast<std::size_t>(i)]);
    switch (i) {
      case 0: room(floor1, pose, isOne ? HouseRoom::Room_07 : HouseRoom::Foundation_07); break;
      case 1: CrtHouseExt(floor1, pose, HouseExt::Door_03, isSnow, mt); break;
      case 2: CrtHouseExt(floor1, pose, HouseExt::Door_02, isSnow, mt); break;
      case 3: room(floor1, pose, HouseRoom::Foundation_Beams_01); break;
      case 4:
        if (!isOne) room(floor1, pose, HouseRoom::RoomTop_07);
        break;
      default:
        if (!isOne) CrtHouseExt(floor1, pose, HouseExt::Window_02, isSnow, mt);
    }
  }
  const int top = floorCnt - 1;
  for (int i = isOne ? 0 : 1; i <= top; ++i) {
    const bool isEven = i % 2 == 0;
    // Storeys rise by 4 from 2.7, and even ones are turned half round and set back: i = 1 gives y
    // 2.7, i = 2 gives y 6.7 with z -1.5, i = 3 gives y 10.7.
    const Tf storey = isOne ? Tf::P(Vector3(0, 0.4f, 0))
                            : Tf::PR(Vector3(0, 4.0f * static_cast<float>(i - 1) + 2.7f, isEven ? -1.5f : 0.0f),
                                     isEven ? 180.0f : 0.0f);
    const Tf frame = house * storey;
    const Tr par = isOne ? floor1 : Poly::NewGoTf(u"Floor_" + Velmor::IntText(i + 1), frame, houseTf);
    if (i == top) {
      Vector3 at = isRoomTall ? Vector3(0, 4, 0) : (isTopRoomSmall ? Vector3(2, 3, -1.5f) : Vector3(2, 1.2f, 0));
      if (floorCnt <= 2) at.y -= 0.4f;
      // The chimney ignores isSnow and mt.
      CrtHouseExt(par, frame * Tf::P(at), HouseExt::Chimney_03, false, Mat::_01);
    }
    for (int j = 0; j < 6; ++j) {
      const Tf pose = frame * At(houseDatas[1][static_cast<std::size_t>(j)]);
      switch (j) {
        case 0:
          if (floorCnt > 1) room(par, pose, HouseRoom::RoomTop_07);
          break;
        case 1:
          // A storey below the top gets the small room in any case, at y 1.3; the top one gets it
          // only by flag, at y 2.3.
          if (i < top) room(par, pose, HouseRoom::TopRoomSmall_07);
          break;
        case 2:
          if (i == top && isTopRoomSmall) room(par, pose, HouseRoom::TopRoomSmall_07);
          break;
        case 3:
          if (i == top && isRoomTall) room(par, pose, HouseRoom::RoomTall_06);
          break;
        default:
          // With a beam, the ground-floor entries have already set two windows at y 5, the height
          // this storey would use (2.7 + 2.3), so the storey with i = 1 adds none.
          if (isWindow && !(i == 1 && isBeam)) CrtHouseExt(par, pose, HouseExt::Window_02, isSnow, mt);
      }
    }
  }
}

void PolyKnights::CrtHouse(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, bool isSnow, Mat mt) {
  const Tf house = Tf::PR(p, ry);
  const Tr houseTf = Poly::NewGoTf(u"House", house, parTf);
  for (const eng::String& token : Velmor::ExtStr::RgxSplitSpc(data)) {
    if (token.empty()) continue;
    const auto abr = HouseAbrDic.find(Velmor::ExtStr::L(token));
    // A token that is no abbreviation is read as a record itself, for example (0,0,1.5,0);Door_03.
    const eng::String record = abr == HouseAbrDic.end() ? token : abr->second;
    const std::vector<eng::String> parts = Velmor::ExtStr::RgxSplit(record, u";");
    const Tf pose = house * At(Velmor::ExtStr::V4(parts[0]));
    // Two fields make an exterior piece and three make a room; any other number places nothing.
    if (parts.size() == 2) {
      CrtHouseExt(houseTf, pose, Velmor::ExtStr::Enum<HouseExt>(parts[1]), isSnow, mt);
    } else if (parts.size() == 3) {
      CrtHouseRoom(houseTf, pose->p, pose->r.y, Velmor::ExtStr::Enum<HouseRoom>(parts[1]), parts[2], true, isSnow, mt);
    }
  }
}
