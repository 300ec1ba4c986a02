/*
 * Compile-time float constants: limits and special values, common fractions, square roots, and
 * factors that convert by multiplication. Being inline constexpr, they can be included from many
 * sources and used in constant expressions.
 */
#pragma once
// The named constants of M, the toolkit's scalar math.
#include <limits>

namespace Velmor::M {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float e = 2.71828182845904523536f;
// The smallest positive single-precision value (a subnormal), 1.4E-45.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float MaxVal = std::numeric_limits<float>::max();
// The lowest finite value, not the smallest positive one that std::numeric_limits<float>::min()
// gives.
inline constexpr float MinVal = -std::numeric_limits<float>::max();
// Compares unequal to everything, itself included, so test for it with std::isnan rather than ==.
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float NegInf = -std::numeric_limits<float>::infinity();
inline constexpr float PosInf = std::numeric_limits<float>::infinity();
inline constexpr float GoldenRatio = 1.61803398874989484820f;

// The f suffixes matter: integer 1 / 3 would be 0.
inline constexpr float _1_3 = 1.0f / 3.0f;
inline constexpr float _2_3 = 2.0f / 3.0f;
inline constexpr float _1_6 = 1.0f / 6.0f;
inline constexpr float _5_6 = 5.0f / 6.0f;
inline constexpr float _1_7 = 1.0f / 7.0f;
inline constexpr float _2_7 = 2.0f / 7.0f;
inline constexpr float _3_7 = 3.0f / 7.0f;
inline constexpr float _4_7 = 4.0f / 7.0f;
inline constexpr float _5_7 = 5.0f / 7.0f;
inline constexpr float _6_7 = 6.0f / 7.0f;
inline constexpr float _1_9 = 1.0f / 9.0f;
inline constexpr float _2_9 = 2.0f / 9.0f;
inline constexpr float _4_9 = 4.0f / 9.0f;
inline constexpr float _5_9 = 5.0f / 9.0f;
inline constexpr float _7_9 = 7.0f / 9.0f;
inline constexpr float _8_9 = 8.0f / 9.0f;

// The literals carry more digits than a float holds; each is rounded to float precision.
inline constexpr float Sqrt2 = 1.41421356237309504880f;
inline constexpr float Sqrt3 = 1.73205080756887729353f;
inline constexpr float Sqrt5 = 2.23606797749978969641f;
inline constexpr float Sqrt6 = 2.44948974278317809820f;
inline constexpr float Sqrt7 = 2.64575131106459059050f;
inline constexpr float Sqrt8 = 2.82842712474619009760f;

// Multiply degrees by this to get radians: 180 * DegRad is about PI.
inline constexpr float DegRad = 0.017453292f;
inline constexpr float RadDeg = 57.29578f;
// From here on each pair holds approximate reciprocals, so a conversion there and back may differ
// in the last digits: 10 * KmMi is 6.213712, and that times MiKm is about 10.
inline constexpr float KmMi = 0.6213712f;
inline constexpr float MiKm = 1.609344f;
inline constexpr float MFt = 3.28084f;
inline constexpr float FtM = 0.3048f;
inline constexpr float CmIn = 0.39370078f;
inline constexpr float InCm = 2.54f;
inline constexpr float KgLbs = 2.2046225f;
inline constexpr float LbsKg = 0.45359236f;
inline constexpr float LOz = 33.814022f;
inline constexpr float OzL = 0.02957353f;

}  // namespace Velmor::M
