/*
 * Builds rows of apartment houses and shops from numbered templates, with random variety.
 * CrtRndApartments walks along a heading, draws the options of each house and passes them to
 * CrtApartment with a position and a facing. CrtApartment folds the raw numbers into template
 * numbers, derives one offset from the stairs, and places ground floor, storeys, roof and extras
 * under one group. The placing steps index tables with the folded values, so the folding has to
 * come first.
 */
#include <array>
#include <string>

#include "catalogue/builders/poly_city.hpp"
#include "toolkit/values/checked_index.hpp"
#include "toolkit/values/random_picks.hpp"
#include "toolkit/values/scalar_rounding.hpp"

using Polygon::Poly;
using Velmor::ItemAt;
using Velmor::Tf;

namespace Rnd = Velmor::Rnd;

void PolyCity::CrtRndApartments(const Tr& parTf, Vector3 p, float ry, float len, bool isL, bool isStair) {
  // A row with stairs has two houses fewer, to make up for its longer steps below. A count of zero
  // or less builds nothing.
  const int count = Velmor::M::RoundI(len / Sz) - (isStair ? 2 : 0);
  float c = 0.0f;
  for (int k = 0; k < count; ++k) {
    const int rem = count - k;
    const bool isShop = Rnd::P(0.5f);
    const int floorCnt = Rnd::RngIn(4, 7);
    const Oab atmPoster = Rnd::Enum<Oab>();
    const ShopSign shopSign = Rnd::Enum<ShopSign>();
    const LargeSign largeSign = Rnd::P(0.7f) ? LargeSign::None : Rnd::Enum<LargeSign>();
    const int cover = Rnd::P(0.4f) ? Rnd::RngIn(0, isShop ? 5 : 2) : 0;
    const int stair = isStair ? Rnd::RngIn(1, 3) : 0;
    const int door = Rnd::RngIn(1, 6);
    const int floor = Rnd::RngIn(1, 3);
    const int roof = Rnd::RngIn(1, 3);
    const bool isFireEscape = Rnd::P(0.3f);
    const bool isRoofAccess = Rnd::P(0.4f);
    const Mat mt = Rnd::Enum<Mat>();
    // In an L row the last house faces ry and the others ry + 90; otherwise the first faces ry +
    // 180 and the others ry - 90.
    const float heading = isL ? (rem == 1 ? ry : ry + 90.0f) : (k == 0 ? ry + 180.0f : ry - 90.0f);
    CrtApartment(parTf, Ahead(p, ry, c), heading, floorCnt, atmPoster, shopSign, largeSign, cover, stair, door, floor,
                 roof, k == 0 || rem == 1, isShop, isFireEscape, isRoofAccess, mt);
    // Corner houses are wider, and a stair takes a further tile.
    float d = 5.0f;
    // The step leads to the next house. Five houses stand at 0, 5, 10, 15, 25 in an L row and at
    // 0, 10, 15, 20, 25 otherwise; with stairs at 0, 10, 15, 20, 35 and 0, 15, 20, 25, 35.
    if (isL && !isStair) d = rem == 2 ? 10.0f : 5.0f;
    if (isL && isStair) d = k == 0 ? 10.0f : (rem == 2 ? 15.0f : 5.0f);
    if (!isL && !isStair) d = k == 0 ? 10.0f : 5.0f;
    if (!isL && isStair) d = k == 0 ? 15.0f : (rem == 2 ? 10.0f : 5.0f);
    c += d;
  }
}

namespace {

using LargeSign = PolyCity::LargeSign;
using ShopSign = PolyCity::ShopSign;
using Vector3 = eng::Vector3;

// Callers put a 0 in front to form a two-digit template number, so n has to stay within 0 to 9.
eng::String Digit(int n) { return eng::FromUtf8(std::to_string(n)); }

// Pose of a one-piece large sign relative to the sign frame in CrtApartment. Bowling has no row
// because it is assembled there from four pieces; a sign without a row would get its bracket only.
struct LargeSignPose {
  LargeSign sign;
  Vector3 position;
  Vector3 rotation;
};

constexpr LargeSignPose largeSignPoses[] = {
    {LargeSign::Beer, {0, 0, 1}, {0, 0, 30}},
    {LargeSign::Bottle, {0, 0, 0.9f}, {0, 0, 30}},
    {LargeSign::Burger, {0, 0, 1.8f}, {0, 0, 30}},
    {LargeSign::Coffee, {0.3f, -0.6f, 0.8f}, {0, 0, 30}},
    {LargeSign::Donut, {0, 0, 0.7f}, {90, 0, 0}},
    {LargeSign::Guitar, {0.7f, -1.2f, 0.2f}, {0, 0, 30}},
    {LargeSign::Hotdog, {0, 0, 0}, {60, 90, 90}},
    {LargeSign::Icecream, {0, 0, 0.7f}, {15, 0, 30}},
    {LargeSign::Lollypop, {0, 0, 0.2f}, {0, 0, 30}},
    {LargeSign::Milkshake, {0, 0, 0.8f}, {0, 0, 30}},
    {LargeSign::Noodles, {0.3f, -1, 0.9f}, {10, 0, 30}},
    {LargeSign::Pizza, {0, 0.5f, 0}, {90, 0, 0}},
    {LargeSign::Popcorn, {0, 0.1f, 0.9f}, {5, 0, 30}},
    {LargeSign::Soda, {0, 0, 1}, {0, 0, 30}},
    {LargeSign::Taco, {0.3f, -0.6f, 0.6f}, {-30, 90, 0}},
};

}  // namespace

// Positions are local to the house and get multiplied by its pose before placing. door, floor and
// roof count from 1: a 0 would fold to 0, and a shop's doorN of 0 would put the sign index out of
// step.
void PolyCity::CrtApartment(const Tr& parTf, Vector3 p, float ry, int floorCnt, Oab atmPoster, ShopSign shopSign,
                            LargeSign largeSign, int cover, int stair, int door, int floor, int roof, bool isCorner,
                            bool isShop, bool isFireEscape, bool isRoofAccess, Mat mt) {
  const Tf house = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Apartment", house, parTf);
  const Mtl mat = GetMat(mt);
  const auto place = [&](const eng::String& path, Vector3 at, Vector3 euler = Vector3::zero) {
    Place(path, house * Tf::PR(at, euler), group, mat);
  };
  // The choices brought into each template's range (remainders truncate toward zero).
  int coverN = 0;
  // 0 means no cover. Apartments fold to 1 or 2, corner shops take 5 whatever the number, and
  // other shops use 1 to 4, with 5 becoming 4.
  if (cover != 0) {
    if (!isShop)
      coverN = (cover - 1) % 2 + 1;
    else if (isCorner)
      coverN = 5;
    else
      coverN = cover == 5 ? 4 : (cover - 1) % 4 + 1;
  }
  const int stairN = stair == 0 ? 0 : (isCorner ? 1 : (stair - 1) % 3 + 1);
  int doorN = (door - 1) % 2 + 1;
  // Shops within the row have doors 1, 2, 4, 5 and 6, with 3 folded into 2; all other houses keep
  // 1 or 2.
  if (isShop && !isCorner) {
    doorN = (door - 1) % 6 + 1;
    if (doorN == 3) doorN = 2;
  }
  const int floorN = (floor - 1) % 3 + 1;
  const int roofN = (roof - 1) % 3 + 1;
  const bool isStairUp = stairN == 1 || stairN == 2;
  // Shift of the house body that makes room for the stairs; the stairs themselves are placed
  // without it. A corner house with any stair gets stairN 1 and so (-5, 1.5, -5).
  const Vector3 o(isCorner && stairN > 0 ? -5.0f : 0.0f, isStairUp ? 1.5f : (stairN == 3 ? -1.5f : 0.0f),
                  stairN > 0 ? -5.0f : 0.0f);
  const eng::String tag = isCorner ? u"Corner_" : u"";
  const bool isUnderCover = coverN >= 1 && coverN <= 3;

  if (coverN > 0) {
    static constexpr std::array<float, 5> shopZ = {1.4f, 1.6f, 1.7f, 0, 0};
    const float x = isShop && isCorner ? 0.0f : -Sz / 2;
    const float z = isShop ? ItemAt(shopZ, coverN - 1) : (coverN == 2 && doorN == 1 ? 0.2f : 0.0f);
    place(BldPf((isShop ? u"Shop_" : u"") + eng::String(u"Cover_0") + Digit(coverN)), o + Vector3(x, 3.5f, z));
  }
  if (stairN > 0) {
    place(BldPf(u"Apartment_Stairs_" + tag + u"0" + Digit(stairN)), isCorner ? Vector3(0, 0, -10) : Vector3::zero,
          Vector3(0, isCorner ? 90.0f : 0.0f, 0));
  }
  if (!isShop) {
    // The enumerator's name is data here: its first two letters describe the two slots, O for
    // empty, A for an ATM, anything else for a poster. Renaming a value changes what is built.
    const eng::String slots = eng::EnumName(atmPoster);
    for (int s = 0; s < 2; ++s) {
      const char16_t letter = slots[static_cast<std::size_t>(s)];
      if (letter == u'O') continue;
      // On a floor raised by stairs 1 or 2, an A slot gets a poster instead.
      const bool isPoster = isStairUp || letter != u'A';
      Vector3 v(doorN == 1 ? -0.6f : -0.9f, isPoster ? 1.0f : 1.5f, isPoster ? 0.1f : 0.3f);
      // Mirrors the second slot about x = -Sz / 2.
      if (s == 1) v.x = -v.x - Sz;
      if (isPoster) {
        place(PrpPf(u"Poster_Frame_01"), o + v);
        // The picture is drawn here, so equal arguments can still give different posters.
        place(PrpPf(u"Poster_0" + Digit(Rnd::RngIn(1, 3))), o + v);
      } else {
        place(PrpPf(u"ATM_01"), o + v);
      }
    }
  }
  if (isShop && shopSign != ShopSign::None) {
    const bool isBarber = shopSign == ShopSign::Barber;
    const bool isDeli = shopSign == ShopSign::DeliPizza;
    const bool isHotel = shopSign == ShopSign::Hotel;
    const bool isX = isBarber || isDeli || isHotel;
    // Index into the eight-entry tables: doors 1, 2, 4, 5, 6 within the row give 0, 1, 3, 4, 5,
    // and corner doors 1 and 2 give 6 and 7.
    const int i = isCorner ? doorN + 5 : doorN - 1;
    static constexpr std::array<float, 8> signZ = {0.65f, 0.52f, 0.6f, 0.95f, 0.2f, 0.9f, 0.36f, 0.27f};
    static constexpr std::array<float, 8> xSignX = {-0.4f, -0.15f, -0.25f, -0.11f, -0.11f, -0.15f, 0.14f, 0};
    static constexpr std::array<float, 8> xSignZ = {0.32f, 0.24f, 0.4f, 0.68f, 0, 0.27f, 0.07f, -4.88f};
    const Vector3 s = o + (isX ? Vector3(ItemAt(xSignX, i), 1.4f, ItemAt(xSignZ, i))
                               : Vector3(-Sz / 2, doorN < 3 ? 2.55f : 2.73f, ItemAt(signZ, i)));
    const Vector3 cornerTurn(0, isCorner ? 90.0f : 0.0f, 0);
    const eng::String bracket = PrpPf(u"Sign_Attachment_0" + Digit(isDeli || isHotel ? 2 : 3));
    // An ordinary sign needs a bracket only where no cover from 1 to 3 carries it.
    if (!isX && !isUnderCover) place(bracket, s + Vector3(0, 0, -1.22f));
    if (isDeli) place(bracket, s, cornerTurn);
    if (isHotel) place(bracket, o + Vector3(-0.7f, 6.5f, 0));
    const eng::String sign = PrpPf(u"Sign_" + eng::EnumName(shopSign) + u"_01");
    if (isBarber) {
      Place(sign, house * Tf::PR(s, cornerTurn) * Tf::P(Vector3(0, -0.5f, 0)), group, mat);
    } else if (isDeli) {
      // The second pose applies inside the first, so on a corner the 0.5 offset follows the turned
      // sign.
      Place(sign, house * Tf::PR(s, cornerTurn) * Tf::PR(Vector3(0, 0, 0.5f), 90.0f), group, mat);
    } else if (isHotel) {
      place(sign, o + Vector3(-1, 4.5f, 0.5f));
    } else {
      static constexpr std::array<float, 3> coverY = {3.5f, 3.2f, 3.03f};
      static constexpr std::array<float, 3> coverZ = {2.8f, 3.22f, 3.45f};
      const Vector3 at =
          isUnderCover ? o + Vector3(-Sz / 2, ItemAt(coverY, coverN - 1), ItemAt(coverZ, coverN - 1)) : s;
      // Lowers these signs from their mounting point: Bar under cover 1 hangs at 3.5 - 0.335 =
      // 3.165 above o.
      const float down = shopSign == ShopSign::Bar     ? 0.335f
                         : shopSign == ShopSign::Pizza ? 0.33f
                         : shopSign == ShopSign::XXX   ? 0.35f
                                                       : 0.0f;
      place(sign, at - Vector3(0, down, 0));
    }
  }
  // The caller draws sign and fire escape independently; this test keeps them off the same house.
  if (largeSign != LargeSign::None && !isFireEscape) {
    place(PrpPf(u"Sign_Attachment_03"), o + Vector3(-2.5f, 6, -0.5f));
    const Tf frame = house * Tf::P(o + Vector3(-2.5f, 6, 0.5f));
    if (largeSign == LargeSign::Bowling) {
      static constexpr std::array<Vector3, 4> at = {Vector3(0, 0, 1.8f), Vector3(1.5f, 2.6f, 0.8f),
                                                    Vector3(-0.5f, 2.4f, 0.8f), Vector3(-2.5f, 1.3f, 0.8f)};
      static constexpr std::array<float, 4> turnZ = {0, 0, 20, 60};
      for (std::size_t k = 0; k < at.size(); ++k) {
        Place(PrpPf(k == 0 ? u"LargeSign_BowlingBall_01" : u"LargeSign_BowlingPin_01"),
              frame * Tf::PR(at[k], Vector3(0, 0, turnZ[k])), group, mat);
      }
    } else {
      for (const LargeSignPose& pose : largeSignPoses) {
        if (pose.sign != largeSign) continue;
        Place(PrpPf(u"LargeSign_" + eng::EnumName(largeSign) + u"_01"), frame * Tf::PR(pose.position, pose.rotation),
              group, mat);
      }
    }
  }
  place(BldPf((isShop ? u"Shop_" : u"Apartment_Door_") + tag + u"0" + Digit(doorN)), o);
  // Storeys are 3 high and the door piece is the first: with floorCnt 4, storeys go at 3, 6 and 9
  // and the roof at 12.
  for (int k = 1; k < floorCnt; ++k)
    place(BldPf(u"Apartment_" + tag + u"0" + Digit(floorN)), o + Vector3(0, 3.0f * static_cast<float>(k), 0));
  place(BldPf(u"Apartment_Roof_" + tag + u"0" + Digit(roofN)), o + Vector3(0, 3.0f * static_cast<float>(floorCnt), 0));
  if (isFireEscape) {
    // A corner house gets a second escape, 5 further back and turned by 90 degrees.
    for (int r = 0; r < (isCorner ? 2 : 1); ++r) {
      const Vector3 base = o + Vector3(0, 0, -5.0f * static_cast<float>(r));
      const Vector3 turn(0, 90.0f * static_cast<float>(r), 0);
      if (floorCnt >= 3) place(BldPf(u"FireEscape_03"), base + Vector3(0, 3, 0), turn);
      // Fills the heights between the lowest and highest pieces. With floorCnt 5, piece 03 is at
      // 3, 02 at 6 and 9, and 01 at 12; with floorCnt 2 only 01 is placed, at 3.
      for (int m = 2; m <= floorCnt - 2; ++m)
        place(BldPf(u"FireEscape_02"), base + Vector3(0, 3.0f * static_cast<float>(m), 0), turn);
      if (floorCnt >= 2)
        place(BldPf(u"FireEscape_01"), base + Vector3(0, 3.0f * static_cast<float>(floorCnt - 1), 0), turn);
    }
  }
  if (isRoofAccess)
    place(BldPf(u"Roof_Access_01"), o + Vector3(-2.5f, 3.0f * static_cast<float>(floorCnt) + 0.5f, -2.5f));
}
