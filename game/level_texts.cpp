/*
 * Holds the built-in data: the level texts, and two tables that tell the environment builder which
 * prefabs to load and how many variants there are.
 */
#include "game/level_builder.hpp"

// Each string is a row of cells parted by spaces, and "=" is an empty cell. In "wood4p" the sides
// are w, o, o, d, the spot is 4 and p sets isPc; a leading b makes a boss room.
std::vector<Level> Ls::BuiltInLevels() {
  return {
      {u"b0 wowo4 swwd3"},
      {u"wsdw1", u"odww3 wwoo4p", u"= b0"},
      {u"= wwds4", u"woww1p oowd2 b0"},
      {u"woww3p wood4p b0", u"= dwow2", u"= dwws4"},
      {u"b0p = wwow4p", u"owow3 = dwow4", u"doww1 sdwd2 dwwo1"},
      {u"b0 wwoo1p", u"= dsdw3p", u"= odww1 wwwo2"},
      {u"swdw4 = wwow4", u"odww1p wdoo2p dwwo1p", u"= b0"},
      {u"wwow3p = wwow4p", u"doow2 sdwd1 dwdo4", u"b0p = owww2p"},
      {u"sddw2 wdwo1 wwdo4p", u"owdw4 = owow0p", u"odww1p wowo2p b0p"},
      {u"= b0p", u"woww3p odod3 wwwo4p", u"= dsww1p"},
      {u"wsdw1p", u"oddw3p wdwo4 wwoo4", u"owww1p = b0p"},
      {u"woow3 b0p", u"dwow1", u"doww3p wowd1p swwd2p"},
      {u"woww2 wdod1p wwwo4", u"= dsdw3", u"= owdw1", u"b0 odwo3p wwwo2"},
      {u"wwow3p = wwow4p", u"dwow3 = dwow4", u"doww1p sdwd2 dwdo2", u"= = owdw4", u"b0p wowo3p owwd2p"},
      {u"= = wsdw3p", u"= = owdw0", u"b0p wowo1p oddd0 wdwo0 wwwo4p", u"= = owdw0", u"= = owww2p"},
  };
}

// Path beginnings by level index modulo 10; a three-digit number is appended to form the full
// path.
const std::array<eng::String, 10> Ls::EnvPaths{
    u"Bush/Bush_temp_climate_", u"Desert plant/Desert_plant_", u"Bush winter/Bush_winter_",
    u"Stone/Middle/Stone_mid_", u"",  u"Tree/Tree_temp_climate_", u"Desert plant/Desert_plant_",
    u"Tree winter/Tree_Winter_", u"Stone/Big/Stone_big_", u""};

// The highest number for the path at the same position, so the two arrays must change together.
// Entry 5 allows 001 to 021.
const std::array<int, 10> Ls::EnvNums{13, 20, 20, 10, 0, 21, 20, 20, 10, 0};
