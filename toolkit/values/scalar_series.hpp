#pragma once
// M's progressions (n counts terms from 1) and small number theory. Int arithmetic wraps.
#include "engine/math/numeric.hpp"
#include "toolkit/values/number_forms.hpp"

namespace Velmor::M {

inline float Ap(float a, float d, float n) noexcept { return a + (n - 1.0f) * d; }
inline int Ap(int a, int d, int n) noexcept { return eng::WrapAdd(a, eng::WrapMul(eng::WrapSub(n, 1), d)); }
VELMOR_NUMBER_FORMS(Ap)
inline float ApSum(float a1, float an, float n) noexcept { return (a1 + an) * n * 0.5f; }
float Gp(float a1, float r, float n) noexcept;
// a1 times the int power r^(n - 1).
int Gp(int a1, int r, int n) noexcept;
VELMOR_NUMBER_FORMS(Gp)
float GpSum(float a1, float r, float n) noexcept;
float Agp(float a, float d, float r, float n) noexcept;
float AgpSum(float a, float d, float r, float n) noexcept;
inline float Hp(float a, float d, float n) noexcept { return 1.0f / (a + (n - 1.0f) * d); }

// 2 * 3 * ... * n, wrapping; n < 2 gives 1.
int Factorial(int n) noexcept;
float Permutation(int n, int k) noexcept;
float Combination(int n, int k) noexcept;
int Fibonacci(int n) noexcept;
// Of the absolute values; Gcd(0, 0) = 0 and Lcm with a zero gcd is 0.
int Gcd(int a, int b) noexcept;
int Lcm(int a, int b);
bool IsPrime(int n) noexcept;
// The (n + 1)-th prime: Prime(0) = 2; n < 0 gives 2.
int Prime(int n) noexcept;

}  // namespace Velmor::M
