#include "mesh/outline/maths2d.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace Velmor::Geometry {

namespace {

// x + y as the rounded sum and its exact error (Knuth's two-sum; exact in round-to-nearest
// without overflow, also where the sum is subnormal).
struct TwoSum {
  double sum, error;
  TwoSum(double x, double y) noexcept : sum(x + y) {
    const double yVirtual = sum - x, xVirtual = sum - yVirtual;
    error = (x - xVirtual) + (y - yVirtual);
  }
};

// The significant bits of d = to - from in double, or 54 when d is not exact. A difference of
// floats is a normal double or 0.
int ExactBits(float to, float from, double d) noexcept {
  // Fast two-sum's error term, taken with the larger operand first either way round.
  if (!(static_cast<double>(to) - d == from && static_cast<double>(from) + d == to)) return 54;
  constexpr std::uint64_t kImplicit = std::uint64_t{1} << 52;
  return 53 - std::countr_zero((std::bit_cast<std::uint64_t>(d) & (kImplicit - 1)) | kImplicit);
}

}  // namespace

int Maths2D::OrientExactly(Vector2 a, Vector2 b, Vector2 c) noexcept {
  // Exact differences short enough that their products are exact too (points on a coarse grid,
  // the common case of collinear points): the double determinant's sign is exact.
  const double bax = static_cast<double>(b.x) - a.x, bay = static_cast<double>(b.y) - a.y;
  const double cax = static_cast<double>(c.x) - a.x, cay = static_cast<double>(c.y) - a.y;
  if (ExactBits(b.x, a.x, bax) + ExactBits(c.y, a.y, cay) <= 53 && ExactBits(b.y, a.y, bay) + ExactBits(c.x, a.x, cax) <= 53) {
    const double det = bax * cay - bay * cax;
    return (det > 0.0) - (det < 0.0);
  }
  // (b - a) x (c - a) = ax by - ay bx + bx cy - by cx + cx ay - cy ax. A product of two floats has
  // at most 48 significant bits and lies between 2^-298 and 2^256, so each is exact in double.
  const std::array<double, 6> products{
      static_cast<double>(a.x) * b.y, -(static_cast<double>(a.y) * b.x), static_cast<double>(b.x) * c.y,
      -(static_cast<double>(b.y) * c.x), static_cast<double>(c.x) * a.y, -(static_cast<double>(c.y) * a.x)};
  // Their sum as an expansion: terms of increasing magnitude that do not overlap, whose exact sum
  // is the determinant (Shewchuk's grow-expansion), so the last term that is not 0 carries its sign.
  std::array<double, 6> terms{};
  std::size_t size = 0;
  for (const double product : products) {
    double carry = product;
    for (std::size_t i = 0; i < size; ++i) {
      const TwoSum s(carry, terms[i]);
      terms[i] = s.error;
      carry = s.sum;
    }
    terms[size++] = carry;
  }
  for (std::size_t i = size; i-- > 0;) {
    if (terms[i] != 0.0) return terms[i] > 0.0 ? 1 : -1;
  }
  return 0;
}

}  // namespace Velmor::Geometry
