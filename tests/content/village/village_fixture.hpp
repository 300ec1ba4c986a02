#pragma once
// The village stand-ins registered in a fresh engine, a root that collects what a builder lays out, and the placed
// templates read back with their world poses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "catalogue/builders/poly_knights.hpp"
#include "content/village_standins.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "tests/support/test_support.hpp"

// One placed template: its template name without the path, world position and yaw.
struct Placed {
  eng::String name;
  eng::Vector3 pos;
  float yaw;
  eng::Ref<eng::SceneObject> go;
};

class VillageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterVillageStandIns();
    root = eng::SceneObject::Create(u"Village")->GetTransform();
  }
  void Fresh() { root = eng::SceneObject::Create(u"Village")->GetTransform(); }

  // Templates below tf (group objects passed through), in creation order.
  static void Collect(const eng::Ref<eng::Transform>& tf, std::vector<Placed>& out) {
    for (int i = 0; i < tf->ChildCount(); ++i) {
      const auto child = tf->GetChild(i);
      const auto go = child->GetSceneObject();
      if (go->Name().starts_with(u"SM_")) out.push_back({go->Name(), child->Position(), child->EulerAngles().y, go});
      else Collect(child, out);
    }
  }
  std::vector<Placed> Pieces() const {
    std::vector<Placed> out;
    Collect(root, out);
    return out;
  }
  static std::vector<Placed> Named(const std::vector<Placed>& pieces, std::u16string_view name) {
    std::vector<Placed> found;
    std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(found),
                 [&](const Placed& p) { return p.name == name; });
    return found;
  }
  static std::vector<eng::String> Names(const std::vector<Placed>& pieces) {
    std::vector<eng::String> names;
    for (const Placed& p : pieces) names.push_back(p.name);
    return names;
  }
  std::map<eng::String, int> Counts() const {
    std::map<eng::String, int> counts;
    for (const Placed& p : Pieces()) ++counts[p.name];
    return counts;
  }
  // How many direct children of root are named name.
  int Groups(std::u16string_view name) const {
    int n = 0;
    for (int i = 0; i < root->ChildCount(); ++i) n += root->GetChild(i)->GetSceneObject()->Name() == name ? 1 : 0;
    return n;
  }
  // a - b wrapped into [-180, 180).
  static float YawDelta(float a, float b) {
    const float d = std::fmod(a - b, 360.0f);
    return d >= 180.0f ? d - 360.0f : (d < -180.0f ? d + 360.0f : d);
  }
  static void ExpectPose(const Placed& p, eng::Vector3 at, float yaw) {
    testsupport::ExpectNear(p.pos, at, 1e-3f, eng::ToUtf8(p.name).c_str());
    EXPECT_NEAR(YawDelta(p.yaw, yaw), 0, 1e-2f) << eng::ToUtf8(p.name);
  }
  static eng::Ref<eng::Material> MatOf(const eng::Ref<eng::SceneObject>& go) {
    return go->GetComponent<eng::MeshRenderer>()->SharedMaterial();
  }

  eng::Harness harness;
  eng::Ref<eng::Transform> root;
};
