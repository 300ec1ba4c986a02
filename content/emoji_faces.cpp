/*
 * Paints an emoji's face pixel by pixel into a small texture. Shapes are functions that tell
 * whether a point lies inside them, and Canvas::Fill colours each pixel whose centre passes the
 * test. PaintEmoji starts with a clear canvas, lets Paint lay down the face disc and then the
 * features of the given mood, and copies the pixels into a new texture. Later fills replace
 * earlier ones without blending, so the order of the calls decides what stays visible.
 */
#include "content/emoji_faces.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/scalar.hpp"
#include "engine/math/vector2.hpp"

namespace {

using eng::Color32;
using eng::Vector2;

constexpr int size = 64;
constexpr float pi = eng::Mathf::PI;

constexpr Color32 outline{200, 120, 20, 255};
constexpr Color32 yellow{255, 205, 60, 255};
constexpr Color32 angryRed{235, 80, 50, 255};
constexpr Color32 ink{70, 40, 20, 255};
constexpr Color32 heartRed{230, 40, 70, 255};
constexpr Color32 pink{255, 110, 160, 255};
constexpr Color32 gold{255, 240, 120, 255};
constexpr Color32 tear{90, 170, 240, 255};

// Pixels in face space: x right and y up, both in [-1, 1].
class Canvas {
 public:
  // Zero alpha everywhere: whatever no shape covers, such as the corners round the face, stays
  // clear.
  Canvas() : pixels(size * size, Color32{0, 0, 0, 0}) {}

  template <class Inside>
  void Fill(Color32 c, Inside inside) {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Samples the pixel's centre: x = 0 gives 0.5 / 64 * 2 - 1 = -0.984 and x = 63 gives
        // 0.984, so the grid is symmetric about 0. Row 0 is the bottom of the face.
        const Vector2 p((x + 0.5f) / size * 2 - 1, (y + 0.5f) / size * 2 - 1);
        if (inside(p)) pixels[static_cast<std::size_t>(y * size + x)] = c;
      }
  }

  eng::Ref<eng::Texture2D> Texture(EmojiTp tp) const {
    auto texture = eng::MakeRef<eng::Texture2D>(size, size);
    texture->SetName(eng::EnumName(tp));
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
  }

 private:
  std::vector<Color32> pixels;
};

float Dist(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

// Captures by value, as the other shapes do, because the returned function outlives the
// parameters.
auto Disc(Vector2 c, float r) {
  return [=](Vector2 p) { return Dist(p, c) <= r; };
}

// The band of width w along the circle of radius r round c, between the angles from and to (radians).
auto Arc(Vector2 c, float r, float w, float from, float to) {
  return [=](Vector2 p) {
    // atan2 yields angles from -pi to pi, so from and to must lie in that range with from <= to;
    // an arc can't cross the leftward direction, where the angle jumps. Negative angles are the
    // lower half.
    const float a = std::atan2(p.y - c.y, p.x - c.x);
    return std::abs(Dist(p, c) - r) <= w * 0.5f && a >= from && a <= to;
  };
}

// A stroke of width w from a to b.
auto Line(Vector2 a, Vector2 b, float w) {
  return [=](Vector2 p) {
    const Vector2 ab = b - a;
    // The nearest point of the segment, as a fraction of its length; clamping it rounds the
    // stroke's ends. The points a and b must differ, or this divides zero by zero.
    const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
    return Dist(p, a + ab * t) <= w * 0.5f;
  };
}

auto Heart(Vector2 c, float s) {
  return [=](Vector2 p) {
    const float x = (p.x - c.x) / s;
    // The shift sets the curve about c: on its axis the heart reaches from 1.25 * s below c to
    // 0.75 * s above it, which for s = 0.2 is 0.25 down and 0.15 up.
    const float y = (p.y - c.y) / s + 0.25f;
    const float k = x * x + y * y - 1;
    return k * k * k - x * x * y * y * y <= 0;
  };
}

// A five-pointed star, one point up, outer radius r.
auto Star(Vector2 c, float r) {
  return [=](Vector2 p) {
    const Vector2 d = p - c;
    const float len = d.magnitude();
    if (len > r) return false;
    const float sector = 2 * pi / 5;
    // Folds the angle, measured from straight up, into one 72-degree sector. Adding 4 * pi,
    // exactly ten sectors, keeps the argument of fmod positive without changing the remainder.
    float a = std::fmod(std::atan2(d.y, d.x) - pi / 2 + 4 * pi, sector);
    if (a > sector / 2) a = sector - a;
    const Vector2 q(len * std::cos(a), len * std::sin(a));
    const Vector2 outer(r, 0);
    const Vector2 inner(r * 0.45f * std::cos(sector / 2), r * 0.45f * std::sin(sector / 2));
    const Vector2 edge = inner - outer;
    const Vector2 to = q - outer;
    return edge.x * to.y - edge.y * to.x <= 0;
  };
}

// The smaller skin disc covers the middle of the outline disc and leaves a ring 0.09 wide, about 3
// pixels.
void Face(Canvas& canvas, Color32 skin) {
  canvas.Fill(outline, Disc({0, 0}, 0.95f));
  canvas.Fill(skin, Disc({0, 0}, 0.86f));
}

void DotEyes(Canvas& canvas) {
  canvas.Fill(ink, Disc({-0.32f, 0.22f}, 0.11f));
  canvas.Fill(ink, Disc({0.32f, 0.22f}, 0.11f));
}

// An arc of the lower half: with r = 0.5 its lowest point is at y = 0.05 - 0.5 = -0.45.
void Smile(Canvas& canvas, float r) { canvas.Fill(ink, Arc({0, 0.05f}, r, 0.1f, -pi * 0.85f, -pi * 0.15f)); }

// The upper part of a circle centred below the mouth, so the ends hang down: the top is at y =
// -0.25, the ends near -0.39.
void Frown(Canvas& canvas) { canvas.Fill(ink, Arc({0, -0.6f}, 0.35f, 0.1f, pi * 0.2f, pi * 0.8f)); }

// The face has to come first, since its discs would cover any feature painted before them.
void Paint(Canvas& canvas, EmojiTp tp) {
  Face(canvas, tp == EmojiTp::Angry ? angryRed : yellow);
  switch (tp) {
    case EmojiTp::Happy1:
      DotEyes(canvas);
      Smile(canvas, 0.5f);
      break;
    case EmojiTp::Happy2:
      canvas.Fill(ink, Arc({-0.32f, 0.15f}, 0.15f, 0.09f, pi * 0.1f, pi * 0.9f));
      canvas.Fill(ink, Arc({0.32f, 0.15f}, 0.15f, 0.09f, pi * 0.1f, pi * 0.9f));
      canvas.Fill(ink, [](Vector2 p) { return p.y <= -0.1f && Dist(p, {0, -0.1f}) <= 0.45f; });
      // Painted after the mouth and with a radius 0.09 smaller, so a dark rim stays below it.
      canvas.Fill(heartRed, [](Vector2 p) { return p.y <= -0.38f && Dist(p, {0, -0.1f}) <= 0.36f; });
      break;
    case EmojiTp::Smile:
      DotEyes(canvas);
      canvas.Fill(ink, Arc({0, 0.0f}, 0.35f, 0.09f, -pi * 0.75f, -pi * 0.25f));
      break;
    case EmojiTp::Love:
      canvas.Fill(heartRed, Heart({-0.33f, 0.22f}, 0.2f));
      canvas.Fill(heartRed, Heart({0.33f, 0.22f}, 0.2f));
      Smile(canvas, 0.45f);
      break;
    case EmojiTp::Hearts:
      DotEyes(canvas);
      Smile(canvas, 0.45f);
      canvas.Fill(pink, Heart({-0.62f, 0.62f}, 0.17f));
      canvas.Fill(pink, Heart({0.66f, 0.5f}, 0.14f));
      canvas.Fill(pink, Heart({0.55f, -0.6f}, 0.12f));
      break;
    case EmojiTp::Stars:
      canvas.Fill(gold, Star({-0.32f, 0.22f}, 0.24f));
      canvas.Fill(gold, Star({0.32f, 0.22f}, 0.24f));
      Smile(canvas, 0.45f);
      break;
    case EmojiTp::Sad:
      DotEyes(canvas);
      canvas.Fill(tear, Disc({0.36f, -0.05f}, 0.08f));
      Frown(canvas);
      break;
    case EmojiTp::Hurt:
      // Two crossing strokes per eye, centred at y = 0.22 like the dot eyes.
      for (const float x : {-0.32f, 0.32f}) {
        canvas.Fill(ink, Line({x - 0.12f, 0.1f}, {x + 0.12f, 0.34f}, 0.08f));
        canvas.Fill(ink, Line({x - 0.12f, 0.34f}, {x + 0.12f, 0.1f}, 0.08f));
      }
      canvas.Fill(ink, Line({-0.3f, -0.4f}, {-0.1f, -0.3f}, 0.08f));
      canvas.Fill(ink, Line({-0.1f, -0.3f}, {0.1f, -0.4f}, 0.08f));
      canvas.Fill(ink, Line({0.1f, -0.4f}, {0.3f, -0.3f}, 0.08f));
      break;
    case EmojiTp::Angry:
      // The outer ends are higher than the inner ones, which slants the brows towards the nose.
      canvas.Fill(ink, Line({-0.5f, 0.45f}, {-0.15f, 0.3f}, 0.1f));
      canvas.Fill(ink, Line({0.5f, 0.45f}, {0.15f, 0.3f}, 0.1f));
      canvas.Fill(ink, Disc({-0.3f, 0.12f}, 0.09f));
      canvas.Fill(ink, Disc({0.3f, 0.12f}, 0.09f));
      Frown(canvas);
      break;
  }
}

}  // namespace

eng::Ref<eng::Texture2D> PaintEmoji(EmojiTp tp) {
  Canvas canvas;
  Paint(canvas, tp);
  return canvas.Texture(tp);
}
