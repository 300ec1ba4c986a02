#pragma once
// PolyAnimals: animals of the two animal packs placed by species name under a parent, the second pack's dressed
// with skins, spots, antlers or fangs, a boar's tusk colour and a magic overlay. The copy keeps the offset its
// template carries relative to the parent. A template or material missing from the resources raises
// eng::KeyNotFound naming its path.
#include <vector>

#include "catalogue/builders/poly_grid.hpp"
#include "catalogue/poly_enums.hpp"

namespace Polygon {

struct PolyAnimals {
  using Go = PolyGrid::Go;
  using Tr = PolyGrid::Tr;

  static eng::String PfPath(LowPolyAnimal animal);
  static eng::String PfPath(PolyArtAnimal animal);
  // The name up to its first '_' (the whole name when it has none).
  static eng::String Species(PolyArtAnimal animal);

  static Go CrtAnimal(const Tr& parTf, LowPolyAnimal animal);
  // Attachments in order: a skin on child 1, "Spots" shows child 1/2, "Magic" shows child 1/1 with its material
  // (Magic_Null hides it), "Antlers"/"Fangs" show the one named among the head bone's children, "Boar_Tusk" colours
  // the antlers or fangs shown.
  static Go CrtAnimal(const Tr& parTf, PolyArtAnimal animal, const std::vector<PolyArtAtc>& atcs);
};

}  // namespace Polygon
