#pragma once
// Dbg, lines: the engine's debug lines and rays in short forms, and wireframe outlines made of them (a
// polyline, a lathe wireframe, four solids from lathe profiles and a road grid). dur 0 lasts one frame.
#include <span>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/data/transform_record.hpp"
#include "toolkit/scene/curves.hpp"

namespace Velmor::Dbg {

void Line(eng::Vector3 a, eng::Vector3 b, eng::Color c = eng::Color::white, float dur = 0.0f, bool depthTest = true);
// From a along dir; the ray is as long as dir.
void Ray(eng::Vector3 a, eng::Vector3 dir, eng::Color c = eng::Color::white, float dur = 0.0f,
         bool depthTest = true);

// The open polyline through the points mapped by tf.
void Crv(const Tf& tf, std::span<const eng::Vector3> pnts, eng::Color c, float dur = 0.0f);
// Lathe wireframe of a profile (x radius, y height): closed rings of seg points and meridians between rings.
void Rm(const Tf& tf, std::span<const eng::Vector2> pnts, int seg, eng::Color c, float dur = 0.0f);
// Radius 0.5, ring + 1 profile points pole to pole. Needs ring >= 1.
void Sphere(const Tf& tf, int seg, int ring, eng::Color c, float dur = 0.0f);
// Radius r, total height h: two quarter circles of ring steps each. Needs ring >= 1.
void Capsule(const Tf& tf, int seg, int ring, float r, float h, eng::Color c, float dur = 0.0f);
// Bottom radius rd, top radius ru, height h, with spokes on the end faces.
void Cylinder(const Tf& tf, int seg, float rd, float ru, float h, eng::Color c, float dur = 0.0f);
// A box of size sz in tf's frame: two square rings and four vertical edges.
void Cube(const Tf& tf, eng::Vector3 sz, eng::Color c, float dur = 0.0f);
// One closed cross-section per path point and the lines along the road (closed when isLoop).
void Road(const Tf& tf, std::span<const eng::Vector3> pnts, std::span<const eng::Vector2> data, bool isLoop,
          RoadCrtDirTp tp, eng::Color c, float dur = 0.0f);

}  // namespace Velmor::Dbg
