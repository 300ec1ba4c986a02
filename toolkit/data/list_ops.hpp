/*
 * Wraps std::vector in short calls that check first and act afterwards. The removing and adding
 * functions return the list they were given, so calls chain; the index readers return references
 * into it, which last only until the list changes. How an index is clamped, wrapped or bounced is
 * left to M, and random choices to Rnd.
 */
#pragma once
// ExtList: operations on a list (std::vector) that change it in place and return it, indexed
// access with clamping, wrapping or bouncing, sub-ranges and copies (new lists), random picks and
// the swap-with-any shuffle. An index outside the list raises eng::ArgumentOutOfRange before
// anything changes.
#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/values/checked_index.hpp"
#include "toolkit/values/random_picks.hpp"
#include "toolkit/values/scalar_modes.hpp"
#include "toolkit/values/scalar_ranges.hpp"

namespace Velmor::ExtList {

namespace detail {
// Index arithmetic here is in int, so a list's size must fit in one.
inline int Count(std::size_t n) noexcept { return static_cast<int>(n); }
// The sum is taken in long long, so two large ints cannot overflow it. For 5 items, (3, 2) passes
// and (4, 2) raises; (5, 0) passes as an empty range at the end.
inline void CheckRange(long long i, long long count, std::size_t n) {
  if (i < 0 || count < 0 || i + count > static_cast<long long>(n)) {
    throw eng::ArgumentOutOfRange("range outside the list");
  }
}
}  // namespace detail

template <class T>
std::vector<T>& Add1(std::vector<T>& a, const T& t) {
  a.push_back(t);
  return a;
}
// add must be another list than a.
template <class T>
std::vector<T>& Add(std::vector<T>& a, const std::vector<T>& add) {
  // The insertion may move a's storage, which would leave add's iterators dangling if both were
  // one list.
  a.insert(a.end(), add.begin(), add.end());
  return a;
}
template <class T>
std::vector<T>& Add(std::vector<T>& a, bool isAdd, const T& t) {
  return isAdd ? Add1(a, t) : a;
}
template <class T>
std::vector<T>& Add(std::vector<T>& a, bool isAdd, const std::vector<T>& add) {
  return isAdd ? Add(a, add) : a;
}
// Removes only the first item equal to t; without a match the list stays as it is.
template <class T>
std::vector<T>& Rmv(std::vector<T>& a, const T& t) {
  for (auto it = a.begin(); it != a.end(); ++it) {
    if (*it == t) {
      a.erase(it);
      // erase invalidates the iterator, so the loop must not go on with it.
      break;
    }
  }
  return a;
}
template <class T>
std::vector<T>& RmvAt(std::vector<T>& a, int i) {
  CheckIndex(i, a.size());
  a.erase(a.begin() + i);
  return a;
}
// i counts back from the end: with 5 items, i 1 removes index 3.
template <class T>
std::vector<T>& RmvAtLast(std::vector<T>& a, int i = 0) {
  // Computed signed and wide, so an empty list gives -1 and not a huge unsigned index.
  const long long k = static_cast<long long>(a.size()) - 1 - i;
  CheckIndex(k, a.size());
  a.erase(a.begin() + k);
  return a;
}
template <class T>
std::vector<T>& RmvRng(std::vector<T>& a, int i, int count) {
  detail::CheckRange(i, count, a.size());
  a.erase(a.begin() + i, a.begin() + i + count);
  return a;
}

template <class T>
bool IsCount(const std::vector<T>& a) noexcept {
  return !a.empty();
}
template <class T>
bool IsEmpty(const std::vector<T>& a) noexcept {
  return a.empty();
}
// A list here is never missing, so this is IsEmpty.
template <class T>
bool IsNe(const std::vector<T>& a) noexcept {
  return a.empty();
}

// i counts back from the end, 0 being the last item; an empty list leads to index -1.
template <class T>
const T& Last(const std::vector<T>& a, int i = 0) {
  return ItemAt(a, static_cast<long long>(a.size()) - 1 - i);
}
template <class T>
const T& CIdx(const std::vector<T>& a, int i) {
  return ItemAt(a, M::CIdx(i, detail::Count(a.size())));
}
template <class T>
const T& RepIdx(const std::vector<T>& a, int i) {
  // Refuses an empty list before M::RepIdx is asked to wrap by a count of 0.
  CheckIndex(0, a.size());
  return ItemAt(a, M::RepIdx(i, detail::Count(a.size())));
}
template <class T>
const T& PingPongIdx(const std::vector<T>& a, int i) {
  return ItemAt(a, M::PingPongIdx(i, detail::Count(a.size())));
}
template <class T>
const T& RepCIdx(const std::vector<T>& a, int i, bool isRep) {
  return isRep ? RepIdx(a, i) : CIdx(a, i);
}
template <class T>
const T& RepPingPongIdx(const std::vector<T>& a, int i, bool isRep) {
  return isRep ? RepIdx(a, i) : PingPongIdx(a, i);
}
template <class T>
const T& PingPongCIdx(const std::vector<T>& a, int i, bool isPingPong) {
  return isPingPong ? PingPongIdx(a, i) : CIdx(a, i);
}
// Any value of rt other than C and Rep bounces.
template <class T>
const T& RepIdx(const std::vector<T>& a, int i, RepTp rt) {
  return rt == RepTp::C ? CIdx(a, i) : rt == RepTp::Rep ? RepIdx(a, i) : PingPongIdx(a, i);
}

template <class T>
std::vector<T> Rng(const std::vector<T>& a, int i, int count) {
  detail::CheckRange(i, count, a.size());
  return std::vector<T>(a.begin() + i, a.begin() + i + count);
}
template <class T>
std::vector<T> Rng(const std::vector<T>& a, int count) {
  return Rng(a, 0, count);
}
// With 5 items, count 2 starts at 3 and copies items 3 and 4; count 7 would start at -2 and raises
// instead of returning a shorter list.
template <class T>
std::vector<T> RngLast(const std::vector<T>& a, int count) {
  const long long i = static_cast<long long>(a.size()) - count;
  detail::CheckRange(i, count, a.size());
  return std::vector<T>(a.begin() + i, a.end());
}
template <class T>
std::vector<T> Copy(const std::vector<T>& a) {
  return a;
}

template <class T>
T Rnd(const std::vector<T>& a) {
  // Before :: the compiler looks only for namespaces and types, so this Rnd is not the function
  // being defined.
  return Rnd::List(a);
}
template <class T>
std::vector<T> Rnd(const std::vector<T>& a, int count) {
  return Rnd::List(count, a);
}
template <class T>
T RndE(const std::vector<T>& a, const T& e) {
  return Rnd::ListE(e, a);
}
template <class T>
T RndI(const std::vector<T>& a, int i) {
  return Rnd::ListI(i, a);
}

// Both indices are checked before anything moves; equal indices change nothing.
template <class T>
void Swap(std::vector<T>& a, int i, int j) {
  CheckIndex(i, a.size());
  CheckIndex(j, a.size());
  std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
}
// For each position i in ascending order, swaps item i with item Rnd::Idx(n): n draws. This simple
// shuffle does not make every order equally likely.
template <class T>
void Shuffle(std::vector<T>& a) {
  const int n = detail::Count(a.size());
  // With 3 items and even draws there are 27 equally likely runs for 6 orders, and 27 does not
  // divide by 6.
  for (int i = 0; i < n; ++i) Swap(a, i, Rnd::Idx(n));
}

}  // namespace Velmor::ExtList
