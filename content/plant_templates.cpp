/*
 * Registers one builder for each plant variant, under the path made from the level builder's table
 * and a padded number. A family picks the shape, colours and base size, and the variant number k
 * varies scale and rotation without randomness, so the same path gives the same plant each time.
 * BuildPlant stacks a few primitives under an empty root whose origin is at ground level.
 */
#include <string>

#include "content/parts.hpp"
#include "content/templates.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "game/level_builder.hpp"

namespace {

using eng::PrimitiveType;
using eng::Vector3;

enum class Kind { Bush, Desert, Tree, Stone };

// env indexes both Ls::EnvNums and Ls::EnvPaths, so it must be valid in both. What the colours
// cover depends on kind: a tree has its crown in main and its trunk in second.
struct Family {
  int env;
  Kind kind;
  eng::Color main;
  eng::Color second;
  float size;
};

// One family per plant path of the level builder's table.
constexpr Family families[] = {
    {0, Kind::Bush, {0.3f, 0.6f, 0.25f, 1}, {0.4f, 0.7f, 0.3f, 1}, 1.0f},
    {1, Kind::Desert, {0.45f, 0.6f, 0.3f, 1}, {0.85f, 0.75f, 0.5f, 1}, 1.0f},
    {2, Kind::Bush, {0.8f, 0.88f, 0.9f, 1}, {0.35f, 0.5f, 0.4f, 1}, 1.0f},
    {3, Kind::Stone, {0.55f, 0.55f, 0.58f, 1}, {0.45f, 0.45f, 0.48f, 1}, 1.0f},
    {5, Kind::Tree, {0.25f, 0.55f, 0.2f, 1}, {0.45f, 0.3f, 0.15f, 1}, 1.6f},
    {7, Kind::Tree, {0.85f, 0.92f, 0.95f, 1}, {0.4f, 0.3f, 0.2f, 1}, 1.6f},
    {8, Kind::Stone, {0.5f, 0.5f, 0.52f, 1}, {0.4f, 0.4f, 0.42f, 1}, 2.2f},
};

// Variant k of the family: sizes and proportions step with k so the variants differ.
eng::Ref<eng::SceneObject> BuildPlant(const Family& f, int k) {
  auto plant = Child(nullptr, u"Plant");
  // Runs from 0.75 to 1.05 and repeats after seven variants: k = 1 gives 0.8, k = 6 gives 1.05, k
  // = 7 gives 0.75. The angles below use k itself, so they go on changing.
  const float v = 0.75f + 0.05f * static_cast<float>(k % 7);
  const float s = f.size * v;
  switch (f.kind) {
    case Kind::Bush:
      // A box 0.8 * s high centred at 0.4 * s stands on the ground; the second one starts at 0.45
      // * s, inside it, so no gap shows.
      Part(plant, PrimitiveType::Cube, {0, 0.4f * s, 0}, Vector3(1.2f, 0.8f, 1.1f) * s, f.main, {0, 20.0f * k, 0});
      Part(plant, PrimitiveType::Cube, {0.3f * s, 0.75f * s, 0.1f * s}, Vector3(0.7f, 0.6f, 0.7f) * s, f.second,
           {0, 45.0f + 10.0f * k, 0});
      break;
    case Kind::Desert:
      Part(plant, PrimitiveType::Cylinder, {0, 0.8f * s, 0}, Vector3(0.35f, 0.8f, 0.35f) * s, f.main);
      Part(plant, PrimitiveType::Cylinder, {0.3f * s, 1.0f * s, 0}, Vector3(0.2f, 0.35f, 0.2f) * s, f.main,
           {0, 0, -40});
      Part(plant, PrimitiveType::Cube, {0, 0.05f, 0}, Vector3(0.9f, 0.1f, 0.9f) * s, f.second);
      break;
    case Kind::Tree:
      Part(plant, PrimitiveType::Cylinder, {0, 0.8f * s, 0}, Vector3(0.25f, 0.8f, 0.25f) * s, f.second);
      // The crown boxes span 1.4 to 2.6 and 2.4 to 3.2 times s, overlapping by 0.2, and turn at
      // different rates with k.
      Part(plant, PrimitiveType::Cube, {0, 2.0f * s, 0}, Vector3(1.4f, 1.2f, 1.4f) * s, f.main, {0, 15.0f * k, 0});
      Part(plant, PrimitiveType::Cube, {0, 2.8f * s, 0}, Vector3(0.9f, 0.8f, 0.9f) * s, f.main, {0, 40.0f * k, 0});
      break;
    case Kind::Stone:
      Part(plant, PrimitiveType::Cube, {0, 0.3f * s, 0}, Vector3(1.0f, 0.6f, 0.8f) * s, f.main, {10, 25.0f * k, 5});
      Part(plant, PrimitiveType::Cube, {0.35f * s, 0.2f * s, 0.2f * s}, Vector3(0.5f, 0.4f, 0.5f) * s, f.second,
           {0, 30.0f * k, 12});
      break;
  }
  return plant;
}

}  // namespace

void RegisterPlantTemplates() {
  for (const Family& f : families) {
    for (int k = 1; k <= Ls::EnvNums[f.env]; ++k) {
      // Pads to three digits for k up to 99: 7 becomes "007" and 12 becomes "012".
      const eng::String path = Ls::EnvPaths[f.env] + eng::FromUtf8((k < 10 ? "00" : "0") + std::to_string(k));
      // Captures copies, because the builder can run after the loop has ended and k is gone.
      eng::Resources::AddTemplate(path, [f, k] { return BuildPlant(f, k); });
    }
  }
}
