/*
 * Computes progressions from closed forms, and factorials, Fibonacci numbers, divisors and primes
 * with plain integer loops. Permutation and Combination build on Factorial, Lcm on Gcd and Prime
 * on IsPrime. The integer sums and products go through eng's Wrap helpers.
 */
#include "toolkit/values/scalar_series.hpp"

#include <cstdint>

#include "toolkit/values/scalar_powers.hpp"

namespace Velmor::M {

float Gp(float a1, float r, float n) noexcept { return a1 * Pow(r, n - 1.0f); }
int Gp(int a1, int r, int n) noexcept { return eng::WrapMul(a1, Pow(r, eng::WrapSub(n, 1))); }
// Needs r other than 1, where the form becomes 0 / 0; GpSum(1, 2, 3) = (1 - 8) / (1 - 2) = 7.
float GpSum(float a1, float r, float n) noexcept { return a1 * (1.0f - Pow(r, n)) / (1.0f - r); }
float Agp(float a, float d, float r, float n) noexcept { return (a + (n - 1.0f) * d) * Pow(r, n - 1.0f); }
float AgpSum(float a, float d, float r, float n) noexcept {
  return (a - (a + (n - 1.0f) * d) * Pow(r, n)) / (1.0f - r) +
         d * r * (1.0f - Pow(r, n - 1.0f)) / ((1.0f - r) * (1.0f - r));
}

int Factorial(int n) noexcept {
  int product = 1;
  for (int i = 2; i <= n; ++i) product = eng::WrapMul(product, i);
  return product;
}

float Permutation(int n, int k) noexcept {
  return static_cast<float>(Factorial(n)) / static_cast<float>(Factorial(eng::WrapSub(n, k)));
}

float Combination(int n, int k) noexcept {
  return static_cast<float>(Factorial(n)) /
         static_cast<float>(eng::WrapMul(Factorial(k), Factorial(eng::WrapSub(n, k))));
}

int Fibonacci(int n) noexcept {
  if (n < 2) return n;
  int previous = 0;
  int current = 1;
  for (int i = 2; i <= n; ++i) {
    int next = eng::WrapAdd(previous, current);
    previous = current;
    current = next;
  }
  return current;
}

// Euclid by remainders: 12 and 18 become 12 and 6, then 0 and 6, giving 6.
int Gcd(int a, int b) noexcept {
  // On the magnitudes: the remainder loop never ends for negative arguments.
  std::uint32_t x = static_cast<std::uint32_t>(eng::WrapAbs(a));
  std::uint32_t y = static_cast<std::uint32_t>(eng::WrapAbs(b));
  while (x != 0 && y != 0) {
    if (x > y) {
      x %= y;
    } else {
      y %= x;
    }
  }
  return static_cast<int>(x != 0 ? x : y);
}

int Lcm(int a, int b) {
  int gcd = Gcd(a, b);
  if (gcd == 0) return 0;
  return eng::CheckedDiv(eng::WrapMul(eng::WrapAbs(a), eng::WrapAbs(b)), gcd);
}

// The bound k <= n / k means k * k <= n without a product that could overflow; 49 is still tested
// by 7.
bool IsPrime(int n) noexcept {
  if (n < 4) return n > 1;
  // Trial division; a divisor up to n / 2 exists exactly when one up to sqrt(n) does.
  for (int k = 2; k <= n / k; ++k) {
    if (n % k == 0) return false;
  }
  return true;
}

int Prime(int n) noexcept {
  if (n < 0) return 2;
  // Starts at -1 so that the first prime, 2, gets index 0.
  int found = -1;
  for (int i = 2;; ++i) {
    if (IsPrime(i) && ++found == n) return i;
  }
}

}  // namespace Velmor::M
