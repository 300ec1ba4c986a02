/*
 * Derives an effect's resource path from its enumerator's name and loads the template found there.
 * The text before the first underscore names the pack, the rest becomes the asset name once
 * ReplaceName has undone its escapes, and the pack then selects a folder rule. The names thus act
 * as data: renaming an enumerator changes the path that is looked up. The colour trees built at
 * the end are the kind that PsCol applies to such effects.
 */
#include "catalogue/poly.hpp"

#include "toolkit/data/string_ops.hpp"
#include "toolkit/scene/app_loading.hpp"

namespace Polygon {

namespace {

using eng::String;
using namespace Velmor::ExtStr;

String ExplosionColour(std::u16string_view fire) {
  if (fire == u"demonFire") return u"blue";
  if (fire == u"jokerFire") return u"funkyMix";
  if (fire == u"wildFire") return u"green";
  if (fire == u"darkFire") return u"purple";
  if (fire == u"originalFire") return u"red";
  return u"red_originalFire";
}

// The pieces between the underscores of a name, empty ones kept (what a split on "_" gives).
std::vector<String> Pieces(std::u16string_view name) {
  std::vector<String> pieces;
  std::size_t start = 0;
  for (std::size_t at = name.find(u'_'); at != std::u16string_view::npos; at = name.find(u'_', start)) {
    pieces.emplace_back(name.substr(start, at - start));
    start = at + 1;
  }
  // The last piece is added even when empty, so the result has at least one element and FxPath may
  // call front and back. "A__B" gives "A", "" and "B".
  pieces.emplace_back(name.substr(start));
  return pieces;
}

}  // namespace

std::optional<String> Poly::FxPath(PolyFX fx) {
  const String name = eng::EnumName(fx);
  // Without an underscore there is no pack to read, so there is no path either.
  if (Idx(name, u'_') < 0) return std::nullopt;
  const std::vector<String> tokens = Pieces(name);
  // A piece past the end reads as empty, so short names fall through to the default folders
  // instead of indexing out of range.
  const auto token = [&tokens](std::size_t i) { return i < tokens.size() ? tokens[i] : String(); };
  // Only asset has its escapes undone; the pieces in tokens keep the enumerator's spelling.
  const String asset = ReplaceName(Split0(name, u"_").second);
  const String& pack = tokens.front();
  if (pack == u"EpicToonVFX") return u"VantorGameArt/Epic toon VFX/Prefabs/" + asset;
  if (pack == u"GlowingOrbsPack") {
    // "Glowing orb2.1" matches and goes to the bonus folder, while "Glowing orb1.1" stays in the
    // main one.
    const bool bonus = RgxIsMatch(asset, u"Glowing orb[234]\\..") || asset == u"FireworksEpic";
    return u"VantorGameArt/Glowing orbs pack/Prefabs/" + String(bonus ? u"Bonus (update v2)/" : u"") + asset;
  }
  if (pack == u"AAAProjectiles") {
    // The tests run in order, so Flash and Hit win over Speed.
    const String kind = IsS(asset, u"Flash")  ? u"Flash"
                        : IsS(asset, u"Hit")  ? u"Hits"
                        : IsE(asset, u"Speed") ? u"Projectiles(Speed)"
                                               : u"Projectiles(transform)";
    // The folder already tells the speed variant apart, so "_Speed" is dropped from the file name.
    return u"VantorGameArt/AAA Projectiles/Prefabs/" + kind + u"/" + Rmv(asset, u"_Speed");
  }
  if (pack == u"LasersPack") return u"VantorGameArt/3D Lasers Pack/Prefabs/" + asset;
  if (pack == u"UniqueProjectilesVolume") {
    // The third piece picks the folder and a final "Mobile" adds a subfolder: third piece "Hit"
    // with last piece "Mobile" gives "Hits/Mobile/".
    const String kind = token(2) == u"Hit" ? u"Hits" : token(2) == u"Muzzle" ? u"Muzzle" : u"Projectiles";
    const String mobile = tokens.back() == u"Mobile" ? u"/Mobile" : u"";
    return u"ZentharProductions/Unique_Projectiles_Volume_1/Prefabs/" + kind + mobile + u"/" + asset;
  }
  // The last piece is used twice: "demonFire" gives the folder "blue_demonFire".
  if (pack == u"StylizedExplosionPack")
    return u"StylizedExplosionPack/explosions/" + ExplosionColour(tokens.back()) + u"_" + tokens.back() + u"/" + asset;
  if (pack == u"StylizedProjectilePack") {
    // Pieces 2 and 3 swap places in the inner folder: with a, b and c after the pack, the group is
    // "a_b/a_c_b".
    const String group = asset == u"bulletShell_ParticleSystem"
                             ? String(u"shells")
                             : token(1) + u"_" + token(2) + u"/" + token(1) + u"_" + token(3) + u"_" + token(2);
    return u"StylizedProjectilePack1/prefabs/" + token(1) + u"/" + group + u"/" + asset;
  }
  return pack + u"/Prefabs/" + asset;
}

eng::Ref<eng::SceneObject> Poly::GetFxPf(PolyFX fx) {
  const std::optional<String> path = FxPath(fx);
  return path ? Velmor::A::LoadGo(*path) : nullptr;
}

ColourTree Poly::TdCol(std::u16string_view hex) { return std::make_shared<Velmor::TreeData<String>>(String(hex)); }

ColourTree Poly::TdPowerBeam(std::u16string_view hex) {
  const String h(hex);
  // PsCols matches these seven entries to the node's children by position, so their order has to
  // follow the effect's child order.
  return std::make_shared<Velmor::TreeData<String>>(h, std::vector<String>{h, u"FFFFFF", h, h + u"32", h, h, h});
}

}  // namespace Polygon
