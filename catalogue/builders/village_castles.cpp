/*
 * Turns compact castle text into towers and walls placed in the scene. CrtCastle walks the tokens
 * in order, carrying a position, a heading and a count of walls since the last tower, and hands
 * each token to CrtCastleTower or CrtCastleWall with a world pose. Those two open a group of their
 * own and stack template pieces upwards from its frame. CastleRoundStr works ahead of them: it
 * writes the text of an eight-sided ring in the form CrtCastle reads, opening with the gate. Text
 * that cannot be built raises eng::ArgumentOutOfRange, and pieces placed before that are not
 * removed here.
 */
#include <array>
#include <string>
#include <vector>

#include "catalogue/builders/poly_knights.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/values/angles.hpp"
#include "toolkit/values/float_text.hpp"

using Polygon::Poly;
using Velmor::Tf;

namespace {

// The unit step of heading a in the castle frame (0 is +Z).
eng::Vector3 Forward(float a) { return Velmor::Ang::Xz(Velmor::Ang::EngineYaw(a), 1.0f); }

// The semicolon alone marks a tower, so a wall token must not contain one.
bool IsTower(std::u16string_view token) { return token.find(u';') != std::u16string_view::npos; }

bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
char16_t Lower(char16_t c) { return IsUpper(c) ? static_cast<char16_t>(c - u'A' + u'a') : c; }

[[noreturn]] void Unbuildable(std::u16string_view what, std::u16string_view text) {
  throw eng::ArgumentOutOfRange("PolyKnights: " + eng::ToUtf8(what) + " \"" + eng::ToUtf8(text) + "\"");
}

}  // namespace

void PolyKnights::CrtCastle(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, Ct type, Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Castle", frame, parTf);
  std::vector<eng::String> tokens;
  for (eng::String& token : Velmor::ExtStr::RgxSplitSpc(data))
    if (!token.empty()) tokens.push_back(std::move(token));
  if (tokens.empty()) return;
  const bool isTowerStart = IsTower(tokens[0]);
  float a = isTowerStart ? 0.0f : 90.0f;
  // Chosen so that the first piece lands on the origin: a leading tower has k - 1 = 0, and a
  // leading wall is set back from o by the same CastleTowerDis / 2.
  Vector3 o = isTowerStart ? Vector3() : Forward(a) * (CastleTowerDis / 2);
  int k = isTowerStart ? 1 : 0;
  for (const eng::String& token : tokens) {
    if (IsTower(token)) {
      const std::vector<eng::String> parts = Velmor::ExtStr::RgxSplit(token, u";");
      if (parts.size() < 3) Unbuildable(u"tower token without a heading", token);
      const float g = CastleWallDis * static_cast<float>(k - 1);
      // The tower takes the heading of the side that ends at it, so it is placed before a changes.
      // With one wall in between, towers stand 7 apart and the wall at 3.5; each further wall adds
      // 4.1.
      CrtCastleTower(group, frame.Pnt(o + Forward(a) * g), a + ry, parts[1], type, mt);
      const float next = Velmor::ExtStr::F(parts[2]);
      o = o + Forward(a) * g + Forward(next) * CastleTowerDis;
      a = next;
      k = 0;
    } else {
      const float g = CastleWallDis * static_cast<float>(k) - CastleTowerDis / 2;
      // Walls are turned a quarter back from their side: on heading 90 in an unturned castle their
      // yaw is 0.
      CrtCastleWall(group, frame.Pnt(o + Forward(a) * g), a + ry - 90.0f, token, type, mt);
      ++k;
    }
  }
}

void PolyKnights::CrtCastleTower(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, Ct type, Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"CastleTower", frame, parTf);
  const Mtl mat = GetMat(mt);
  const std::vector<eng::String> parts = Velmor::ExtStr::RgxSplit(data, u",");
  if (parts.size() < 2 || parts[1].empty()) Unbuildable(u"tower without level letters", data);
  const bool isRound = !parts[0].empty() && Lower(parts[0][0]) == u'o';
  const eng::String& letters = parts[1];
  const eng::String mask = parts.size() > 2 ? parts[2] : eng::String(u"1111");
  const char16_t last = letters.back();
  const bool isTopW = Lower(last) == u'w';
  const bool isTopV = Lower(last) == u'v';
  // A closing w or v names the topping, not a level. For "o,fFW" n is 2: levels at heights 0 and
  // 3, slits on the second, top piece at 5.95, battlement at 6, flagpole at 8.6 and flag at 11.
  const int n = static_cast<int>(letters.size()) - (isTopW || isTopV ? 1 : 0);
  const float h = CastleTowerH;
  const eng::String tag = isRound ? u"Round_" : u"";
  const eng::String suffix = StyleSuffix(type);
  const bool snow = type == Ct::Snow;
  const Vector3 e = isRound ? Vector3(0, 1.7f, 1.4f) : Vector3(0.3f, 1.7f, 1.25f);
  for (int k = 0; k < n; ++k) {
    const char16_t c = letters[static_cast<std::size_t>(k)];
    const char16_t l = Lower(c);
    const int kind = isRound ? (l == u'f' ? 2 : 1) : (l == u'b' ? 2 : (l == u'f' ? 3 : 1));
    const Tf level = frame * Tf::P(Vector3(0, h * static_cast<float>(k), 0));
    Place(BldPf(u"Castle_Tower_" + tag + u"0" + Velmor::IntText(kind) + LiteSuffix(type), false), level, group, mat);
    if (!IsUpper(c)) continue;
    const float m = static_cast<float>(mask.size());
    for (std::size_t q = 0; q < mask.size(); ++q) {
      if (mask[q] == u'_') continue;
      // The mask's length sets the spacing: 1111 gives steps of 90 degrees, 1_1 gives slits at 0
      // and 240. With an empty mask the loop does not run, so m is never a zero divisor.
      const Tf turned = level * Tf::PR(Vector3(), 360.0f / m * static_cast<float>(q));
      Place(BldPf(u"Castle_Arrow_Slit_01", false), turned * Tf::P(e), group, mat);
      if (!isRound) Place(BldPf(u"Castle_Arrow_Slit_01", false), turned * Tf::P(Vector3(-e.x, e.y, e.z)), group, mat);
    }
  }
  const float top = h * static_cast<float>(n);
  if (!isTopV)
    Place(BldPf(u"Castle_Tower_" + tag + u"Top_01" + suffix, snow),
          frame * Tf::P(Vector3(0, top - (isRound ? 0.05f : 0.4f), 0)), group, mat);
  // Without a topping the last letter is a level, whose capital asks for slits and must not raise
  // a flag.
  if (!isTopW && !isTopV) return;
  Place(BldPf((isTopW ? u"Castle_Wood_Battlement_01" : u"Castle_Roof_Spire_01") + suffix, snow),
        frame * Tf::P(Vector3(0, top, 0)), group, mat);
  if (!IsUpper(last)) return;
  const float t = isTopW ? 2.6f : 5.0f;
  Place(BldPf(u"Castle_Flagpole_01", false), frame * Tf::P(Vector3(0, t + top, 0)), group, mat);
  Place(BldPf(u"Castle_Flag_01", false), frame * Tf::P(Vector3(0, t + top + 2.4f, 0)), group, mat);
}

void PolyKnights::CrtCastleWall(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, Ct type, Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"CastleWall", frame, parTf);
  const Mtl mat = GetMat(mt);
  // The first three characters are read by position, so an unused one needs a filler. "Du_2" gives
  // a door at z 1.3, battlement 4 on the -Z side, no turret, and two segments with the top at 10.
  if (data.size() < 3) Unbuildable(u"wall description shorter than three characters", data);
  const int count = Velmor::ExtStr::I(data.substr(3));
  const eng::String suffix = StyleSuffix(type);
  const bool snow = type == Ct::Snow;
  const char16_t gate = data[0];
  const bool isDoor = Lower(gate) == u'd';
  const bool isIron = Lower(gate) == u'i';
  if (isDoor)
    Place(BldPf(snow ? u"Castle_Door_01_Snow" : u"Castle_Door_01", snow),
          frame * (gate == u'D' ? Tf::P(Vector3(0, 0, 1.3f)) : Tf::PR(Vector3(0, 0, -1.3f), 180.0f)), group, mat);
  if (isIron) Place(BldPf(u"Castle_Iron_Gate_01", false), frame, group, mat);
  for (int i = 0; i < count; ++i) {
    const eng::String name = u"Castle_Wall_" + eng::String(i == 0 && (isDoor || isIron) ? u"Gate_" : u"") + u"01" +
                             LiteSuffix(type);
    Place(BldPf(name, false), frame * Tf::P(Vector3(0, CastleWallH * static_cast<float>(i), 0)), group, mat);
  }
  const float top = CastleWallH * static_cast<float>(count);
  Place(BldPf(u"Castle_Tower_Wall_Top_01" + suffix, snow), frame * Tf::P(Vector3(0, top, 0)), group, mat);
  const char16_t battlement = data[1];
  const int b = Lower(battlement) == u'u' ? 4 : (Lower(battlement) == u'v' ? 2 : (Lower(battlement) == u'w' ? 3 : 0));
  if (b != 0)
    Place(BldPf(u"Castle_Wood_Battlement_0" + Velmor::IntText(b) + suffix, snow),
          frame * (IsUpper(battlement) ? Tf::P(Vector3(0, 2.75f, 1.05f)) : Tf::PR(Vector3(0, 2.75f, -1.05f), 180.0f)),
          group, mat);
  const char16_t turret = data[2];
  const int t = Lower(turret) == u'n' ? 2 : (Lower(turret) == u'm' ? 1 : 0);
  // Unlike the other "_Snow" pieces, the turret's snow variant comes from the plain folder.
  if (t != 0)
    Place(BldPf(u"Castle_Tower_Mini_0" + Velmor::IntText(t) + (snow ? u"_Snow" : u""), false),
          frame * Tf::P(Vector3(0, top + 1, IsUpper(turret) ? 1.1f : -1.1f)), group, mat);
}

// Opposite sides share a count. Each count adds a tower or wall and then a wall, so a side of n
// holds 2n tokens. t1 and t2 must end with the semicolon that precedes a heading, since the
// heading is appended directly.
eng::String PolyKnights::CastleRoundStr(int n, int d, int m, float r, std::u16string_view w, std::u16string_view t1,
                                        std::u16string_view t2, bool isIronGate) {
  const std::array<int, 8> counts = {n, d, m, d, n, d, m, d};
  const std::array<float, 8> headings = {90, 180 - r, 180, r + 180, 270, 360 - r, 0, r};
  std::array<std::vector<eng::String>, 8> sides;
  for (std::size_t s = 0; s < 8; ++s) {
    const eng::String heading = Velmor::FloatText(headings[s]);
    for (int j = 0; j < counts[s]; ++j) {
      if (j == 0) sides[s].push_back(eng::String(t1) + heading);
      else sides[s].push_back(t2.empty() ? eng::String(w) : eng::String(t2) + heading);
      sides[s].push_back(eng::String(w));
    }
  }
  std::vector<eng::String>& side0 = sides[0];
  if (n <= 0 || static_cast<std::size_t>(n) >= side0.size() || w.empty())
    throw eng::ArgumentOutOfRange("PolyKnights.CastleRoundStr: no wall for the gate at " + std::to_string(n));
  // Index n lies midway between this side's corner tower and the next one. The gate keeps w's
  // battlement, turret and count and replaces only its first character.
  side0[static_cast<std::size_t>(n)] = eng::String(isIronGate ? u"i" : u"d") + eng::String(w.substr(1));
  // Moves the tokens before the gate to the end of the ring, so the text opens with a wall.
  // CrtCastle then starts at the origin on heading 90, which is side 0's heading, and the gate
  // stands at the castle's position. The copy must come before the erase.
  sides[7].insert(sides[7].end(), side0.begin(), side0.begin() + n);
  side0.erase(side0.begin(), side0.begin() + n);
  eng::String text;
  for (const auto& side : sides) {
    for (const eng::String& token : side) {
      if (!text.empty()) text += u' ';
      text += token;
    }
  }
  return text;
}
