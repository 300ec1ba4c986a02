// Classic 2D gradient noise (Perlin's improved noise restricted to z = 0) with Perlin's
// reference permutation, mapped from [-1, 1] into [0, 1].
#include <cmath>
#include <cstdint>

#include "engine/math/numeric.hpp"
#include "engine/math/scalar.hpp"

namespace eng {

namespace {

constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps any index into the table, so callers may add offsets freely: a cell of 255 plus 1
// reads entry 0.
int Perm(int i) { return kPermutation[i & 255]; }

// The quintic 6t^5 - 15t^4 + 10t^3 runs from 0 to 1 with zero first and second derivatives at both
// ends, so neighbouring cells join without a crease. Fade(0.5) = 0.125 * 4 = 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The 12 edge gradients of improved noise at z = 0 (four of them repeat to fill 16 slots).
float Grad(int hash, float x, float y) {
  switch (hash & 15) {
    case 0: case 12: return x + y;
    case 1: case 14: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: case 6: return x;
    case 5: case 7: return -x;
    case 8: case 10: case 13: return y;
    default: return -y;  // 9, 11, 15
  }
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float Mathf::PerlinNoise(float x, float y) noexcept {
  // Infinity minus its floor would be NaN, so non-finite input gets the middle of the range
  // instead.
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  // Masking also works for negative cells (-1 & 255 = 255), so the pattern runs on across zero and
  // repeats every 256 units.
  const int xi = ToInt(fx) & 255;
  const int yi = ToInt(fy) & 255;
  const float dx = x - fx;
  const float dy = y - fy;
  const float u = Fade(dx);
  const float v = Fade(dy);
  // Hashes of the four cell corners: the first letter is the x side, the second the y side, with b
  // one step further.
  const int aa = Perm(Perm(xi) + yi);
  const int ab = Perm(Perm(xi) + yi + 1);
  const int ba = Perm(Perm(xi + 1) + yi);
  const int bb = Perm(Perm(xi + 1) + yi + 1);
  // Each gradient takes the offset from its own corner, hence the - 1.0f terms. At whole
  // coordinates only the aa corner counts and its offset is zero, so n = 0 and the result is 0.5.
  const float n = Mix(Mix(Grad(aa, dx, dy), Grad(ba, dx - 1.0f, dy), u),
                       Mix(Grad(ab, dx, dy - 1.0f), Grad(bb, dx - 1.0f, dy - 1.0f), u), v);
  return Clamp01((n + 1.0f) * 0.5f);
}

}  // namespace eng
