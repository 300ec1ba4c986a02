/*
 * Wraps single comparisons against Nzp, RepTp and RoundTp values as constexpr functions, so they
 * also work in constant expressions, with overloads chosen by the argument's enumeration type.
 */
#pragma once
// ExtEnum: one test per value of the toolkit's option enumerations.
#include "toolkit/values/scalar_modes.hpp"
#include "toolkit/values/sign_choice.hpp"

namespace Velmor::ExtEnum {

constexpr bool IsN(Nzp a) noexcept { return a == Nzp::N; }
constexpr bool IsZ(Nzp a) noexcept { return a == Nzp::Z; }
constexpr bool IsP(Nzp a) noexcept { return a == Nzp::P; }

constexpr bool IsC(RepTp a) noexcept { return a == RepTp::C; }
constexpr bool IsRep(RepTp a) noexcept { return a == RepTp::Rep; }
constexpr bool IsPingPong(RepTp a) noexcept { return a == RepTp::PingPong; }

constexpr bool IsRound(RoundTp a) noexcept { return a == RoundTp::Round; }
constexpr bool IsFloor(RoundTp a) noexcept { return a == RoundTp::Floor; }
constexpr bool IsCeil(RoundTp a) noexcept { return a == RoundTp::Ceil; }
constexpr bool IsO(RoundTp a) noexcept { return a == RoundTp::O; }
// Shares its name with the Nzp test above; the two can coexist only while Nzp and RoundTp are
// distinct types.
constexpr bool IsN(RoundTp a) noexcept { return a == RoundTp::N; }
constexpr bool IsDir(RoundTp a) noexcept { return a == RoundTp::Dir; }

}  // namespace Velmor::ExtEnum
