#pragma once
// Stand-ins for the city pack: low-poly boxes at the pack's template and material paths, shaped so that a laid-out
// block reads at a glance (roads dark, sidewalks light, grass green, water blue, buildings as boxes of their
// footprint and height).
void RegisterCityStandIns();
