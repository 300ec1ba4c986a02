#pragma once
// The city stand-ins registered in a fresh engine, a root that collects what a builder lays out, and the placed
// templates read back with their world poses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "catalogue/builders/poly_city.hpp"
#include "content/city_standins.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"

// One placed template: its template name without the path, world position, yaw, and the world centre of its own
// box (for a tile, the cell it covers).
struct Piece {
  eng::String name;
  eng::Vector3 pos;
  float yaw;
  eng::Vector3 centre;
  eng::Ref<eng::SceneObject> go;
};

class CityFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCityStandIns();
    PolyCity::TilePfDicInit();
    root = eng::SceneObject::Create(u"City")->GetTransform();
  }

  // Templates below tf (group objects passed through), in creation order.
  static void Collect(const eng::Ref<eng::Transform>& tf, std::vector<Piece>& pieces) {
    for (int i = 0; i < tf->ChildCount(); ++i) {
      const auto child = tf->GetChild(i);
      const auto go = child->GetSceneObject();
      if (!go->Name().starts_with(u"SM_")) {
        Collect(child, pieces);
        continue;
      }
      const auto& vertices = go->GetComponent<eng::MeshHolder>()->SharedMesh()->Vertices();
      eng::Vector3 lo = vertices.front();
      eng::Vector3 hi = vertices.front();
      for (const eng::Vector3 v : vertices) {
        lo = eng::Vector3::Min(lo, v);
        hi = eng::Vector3::Max(hi, v);
      }
      pieces.push_back(
          {go->Name(), child->Position(), child->EulerAngles().y, child->TransformPoint((lo + hi) * 0.5f), go});
    }
  }
  std::vector<Piece> Pieces() const {
    std::vector<Piece> pieces;
    Collect(root, pieces);
    return pieces;
  }
  static std::vector<Piece> Named(const std::vector<Piece>& pieces, std::u16string_view name) {
    std::vector<Piece> found;
    std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(found),
                 [&](const Piece& p) { return p.name == name; });
    return found;
  }
  std::map<eng::String, int> Counts() const {
    std::map<eng::String, int> counts;
    for (const Piece& p : Pieces()) ++counts[p.name];
    return counts;
  }
  // The direct children of root named name.
  std::vector<eng::Ref<eng::Transform>> Groups(std::u16string_view name) const {
    std::vector<eng::Ref<eng::Transform>> groups;
    for (int i = 0; i < root->ChildCount(); ++i)
      if (root->GetChild(i)->GetSceneObject()->Name() == name) groups.push_back(root->GetChild(i));
    return groups;
  }
  // a - b wrapped into [-180, 180).
  static float YawDelta(float a, float b) {
    const float d = std::fmod(a - b, 360.0f);
    return d >= 180.0f ? d - 360.0f : (d < -180.0f ? d + 360.0f : d);
  }
  static eng::Color ColorOf(const Piece& p) {
    return p.go->GetComponent<eng::MeshRenderer>()->SharedMaterial()->GetColor();
  }

  eng::Harness harness;
  eng::Ref<eng::Transform> root;
};
