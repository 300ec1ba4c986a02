/*
 * Generates constants and small functions by token pasting; the macros declare nothing until a
 * builder is expanded inside the namespace that is to own the names. A builder writes its
 * factories or replacements out in full, then hands a PATTERN or MASK macro to a letter list,
 * which calls it back to define one constant or function per combination. Expand a builder once
 * per namespace, since a second expansion would redefine its names. The definitions are inline or
 * constexpr, so several source files can share them.
 */
#pragma once
// The builders the vector namespaces share, one generator per number of components over the vector type T and
// its component type S: VELMOR_VECTORn_BUILDERS gives V2, V3, V4, V2I and V3I their constants, sign patterns
// and factories; VELMOR_EXT_VECTORn_BUILDERS gives ExtV2, ExtV3, ExtV4, ExtV2I and ExtV3I their component
// replacements and sign masks. The patterns and masks come from the lists of sign_letters.hpp with T passed
// along (after the letters of a pattern, before the letters of a mask).
#include "toolkit/values/sign_letters.hpp"

// Each letter serves twice, in the constant's name and in the VELMOR_SIGN_ macro pasted from it:
// np takes x from VELMOR_SIGN_n and y from VELMOR_SIGN_p. A new letter therefore needs its own
// VELMOR_SIGN_ macro. The semicolon belongs to the macro, as builders are expanded without one.
#define VELMOR_VECTOR_PATTERN2(L1, L2, T) inline constexpr T L1##L2{VELMOR_SIGN_##L1, VELMOR_SIGN_##L2};
#define VELMOR_VECTOR_PATTERN3(L1, L2, L3, T) \
  inline constexpr T L1##L2##L3{VELMOR_SIGN_##L1, VELMOR_SIGN_##L2, VELMOR_SIGN_##L3};
#define VELMOR_VECTOR_PATTERN4(L1, L2, L3, L4, T) \
  inline constexpr T L1##L2##L3##L4{VELMOR_SIGN_##L1, VELMOR_SIGN_##L2, VELMOR_SIGN_##L3, VELMOR_SIGN_##L4};

// Letters are matched to components by position, so NP(v) passes v.x to VELMOR_MASK_N and v.y to
// VELMOR_MASK_P. Unlike the pattern constants, the masks are plain inline functions and can't be
// used in constant expressions.
#define VELMOR_VECTOR_MASK2(T, L1, L2) \
  inline T L1##L2(T v) noexcept { return {VELMOR_MASK_##L1(v.x), VELMOR_MASK_##L2(v.y)}; }
#define VELMOR_VECTOR_MASK3(T, L1, L2, L3) \
  inline T L1##L2##L3(T v) noexcept { return {VELMOR_MASK_##L1(v.x), VELMOR_MASK_##L2(v.y), VELMOR_MASK_##L3(v.z)}; }
#define VELMOR_VECTOR_MASK4(T, L1, L2, L3, L4)                                                           \
  inline T L1##L2##L3##L4(T v) noexcept {                                                                \
    return {VELMOR_MASK_##L1(v.x), VELMOR_MASK_##L2(v.y), VELMOR_MASK_##L3(v.z), VELMOR_MASK_##L4(v.w)}; \
  }

// S has to be the component type of T: the braces reject narrowing, so a float S with an int
// vector wouldn't compile. The literals 0, 1 and -1 suit both float and int because they convert
// exactly. Keep line comments out of the bodies, where the trailing backslash would extend them
// over the next line.
#define VELMOR_VECTOR2_BUILDERS(T, S)                 \
  inline constexpr T O{0, 0};                         \
  inline constexpr T I{1, 1};                         \
  inline constexpr T l{-1, 0};                        \
  inline constexpr T r{1, 0};                         \
  inline constexpr T d{0, -1};                        \
  inline constexpr T u{0, 1};                         \
  VELMOR_PATTERNS_2(VELMOR_VECTOR_PATTERN2, T)        \
  constexpr T X(S x) noexcept { return {x, 0}; }      \
  constexpr T Y(S y) noexcept { return {0, y}; }      \
  constexpr T V(S x, S y) noexcept { return {x, y}; } \
  constexpr T V(S v) noexcept { return {v, v}; }

// The unit constants come in opposite pairs: l and r on x, d and u on y, b and f on z, with the
// second of each pair positive. The one-argument overloads repeat their value on the named axes
// and leave the other at 0, so Xz(5) gives (5, 0, 5) while V(5) gives (5, 5, 5).
#define VELMOR_VECTOR3_BUILDERS(T, S)                         \
  inline constexpr T O{0, 0, 0};                              \
  inline constexpr T I{1, 1, 1};                              \
  inline constexpr T l{-1, 0, 0};                             \
  inline constexpr T r{1, 0, 0};                              \
  inline constexpr T d{0, -1, 0};                             \
  inline constexpr T u{0, 1, 0};                              \
  inline constexpr T b{0, 0, -1};                             \
  inline constexpr T f{0, 0, 1};                              \
  VELMOR_PATTERNS_3(VELMOR_VECTOR_PATTERN3, T)                \
  constexpr T X(S x) noexcept { return {x, 0, 0}; }           \
  constexpr T Y(S y) noexcept { return {0, y, 0}; }           \
  constexpr T Z(S z) noexcept { return {0, 0, z}; }           \
  constexpr T Xy(S x, S y) noexcept { return {x, y, 0}; }     \
  constexpr T Xz(S x, S z) noexcept { return {x, 0, z}; }     \
  constexpr T Yz(S y, S z) noexcept { return {0, y, z}; }     \
  constexpr T Xy(S v) noexcept { return {v, v, 0}; }          \
  constexpr T Xz(S v) noexcept { return {v, 0, v}; }          \
  constexpr T Yz(S v) noexcept { return {0, v, v}; }          \
  constexpr T V(S x, S y, S z) noexcept { return {x, y, z}; } \
  constexpr T V(S v) noexcept { return {v, v, v}; }

// The pattern list supplies three letters, so it is run three times with n, z and p as the extra
// one. Components missing from a factory's name are 0: Xw(9, 8) gives (9, 0, 0, 8). There are no
// unit direction constants and no one-argument pair overloads here, unlike for three components.
#define VELMOR_VECTOR4_BUILDERS(T, S)                                 \
  inline constexpr T O{0, 0, 0, 0};                                   \
  inline constexpr T I{1, 1, 1, 1};                                   \
  VELMOR_PATTERNS_3(VELMOR_VECTOR_PATTERN4, n, T)                     \
  VELMOR_PATTERNS_3(VELMOR_VECTOR_PATTERN4, z, T)                     \
  VELMOR_PATTERNS_3(VELMOR_VECTOR_PATTERN4, p, T)                     \
  constexpr T X(S x) noexcept { return {x, 0, 0, 0}; }                \
  constexpr T Y(S y) noexcept { return {0, y, 0, 0}; }                \
  constexpr T Z(S z) noexcept { return {0, 0, z, 0}; }                \
  constexpr T W(S w) noexcept { return {0, 0, 0, w}; }                \
  constexpr T Xy(S x, S y) noexcept { return {x, y, 0, 0}; }          \
  constexpr T Xz(S x, S z) noexcept { return {x, 0, z, 0}; }          \
  constexpr T Xw(S x, S w) noexcept { return {x, 0, 0, w}; }          \
  constexpr T Yz(S y, S z) noexcept { return {0, y, z, 0}; }          \
  constexpr T Yw(S y, S w) noexcept { return {0, y, 0, w}; }          \
  constexpr T Zw(S z, S w) noexcept { return {0, 0, z, w}; }          \
  constexpr T Xyz(S x, S y, S z) noexcept { return {x, y, z, 0}; }    \
  constexpr T Xyw(S x, S y, S w) noexcept { return {x, y, 0, w}; }    \
  constexpr T Xzw(S x, S z, S w) noexcept { return {x, 0, z, w}; }    \
  constexpr T Yzw(S y, S z, S w) noexcept { return {0, y, z, w}; }    \
  constexpr T V(S x, S y, S z, S w) noexcept { return {x, y, z, w}; } \
  constexpr T V(S v) noexcept { return {v, v, v, v}; }

// v is taken by value and a new vector is returned, so the caller's vector stays as it was and the
// result has to be used.
#define VELMOR_EXT_VECTOR2_BUILDERS(T, S)               \
  constexpr T X(T v, S x) noexcept { return {x, v.y}; } \
  constexpr T Y(T v, S y) noexcept { return {v.x, y}; } \
  VELMOR_TAILS_1(VELMOR_VECTOR_MASK2, T, N)             \
  VELMOR_TAILS_1_NOZ(VELMOR_VECTOR_MASK2, T, Z)         \
  VELMOR_TAILS_1_NOP(VELMOR_VECTOR_MASK2, T, P)

// The masks with N use the full tail list, those with Z and P the _NOZ and _NOP lists, so check
// sign_letters.hpp before relying on a particular name.
#define VELMOR_EXT_VECTOR3_BUILDERS(T, S)                        \
  constexpr T X(T v, S x) noexcept { return {x, v.y, v.z}; }     \
  constexpr T Y(T v, S y) noexcept { return {v.x, y, v.z}; }     \
  constexpr T Z(T v, S z) noexcept { return {v.x, v.y, z}; }     \
  constexpr T Xy(T v, S x, S y) noexcept { return {x, y, v.z}; } \
  constexpr T Xz(T v, S x, S z) noexcept { return {x, v.y, z}; } \
  constexpr T Yz(T v, S y, S z) noexcept { return {v.x, y, z}; } \
  VELMOR_TAILS_2(VELMOR_VECTOR_MASK3, T, N)                      \
  VELMOR_TAILS_2_NOZ(VELMOR_VECTOR_MASK3, T, Z)                  \
  VELMOR_TAILS_2_NOP(VELMOR_VECTOR_MASK3, T, P)

// These share names with the factories above but take the vector first and keep its other
// components instead of zeroing them: Xw on (1, 2, 3, 4) with 9 and 8 gives (9, 2, 3, 8).
#define VELMOR_EXT_VECTOR4_BUILDERS(T, S)                                 \
  constexpr T X(T v, S x) noexcept { return {x, v.y, v.z, v.w}; }         \
  constexpr T Y(T v, S y) noexcept { return {v.x, y, v.z, v.w}; }         \
  constexpr T Z(T v, S z) noexcept { return {v.x, v.y, z, v.w}; }         \
  constexpr T W(T v, S w) noexcept { return {v.x, v.y, v.z, w}; }         \
  constexpr T Xy(T v, S x, S y) noexcept { return {x, y, v.z, v.w}; }     \
  constexpr T Xz(T v, S x, S z) noexcept { return {x, v.y, z, v.w}; }     \
  constexpr T Xw(T v, S x, S w) noexcept { return {x, v.y, v.z, w}; }     \
  constexpr T Yz(T v, S y, S z) noexcept { return {v.x, y, z, v.w}; }     \
  constexpr T Yw(T v, S y, S w) noexcept { return {v.x, y, v.z, w}; }     \
  constexpr T Zw(T v, S z, S w) noexcept { return {v.x, v.y, z, w}; }     \
  constexpr T Xyz(T v, S x, S y, S z) noexcept { return {x, y, z, v.w}; } \
  constexpr T Xyw(T v, S x, S y, S w) noexcept { return {x, y, v.z, w}; } \
  constexpr T Xzw(T v, S x, S z, S w) noexcept { return {x, v.y, z, w}; } \
  constexpr T Yzw(T v, S y, S z, S w) noexcept { return {v.x, y, z, w}; } \
  VELMOR_TAILS_3(VELMOR_VECTOR_MASK4, T, N)                               \
  VELMOR_TAILS_3_NOZ(VELMOR_VECTOR_MASK4, T, Z)                           \
  VELMOR_TAILS_3_NOP(VELMOR_VECTOR_MASK4, T, P)
