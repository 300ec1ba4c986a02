#pragma once
// ExtArr: the array twins of ExtList over std::vector. Operations that change content work on a
// copy and return it (the caller's array is left as it was); Swap and Shuffle work in place; the
// reading operations are ExtList's own.
#include <vector>

#include "toolkit/data/list_ops.hpp"
#include "toolkit/data/list_texts.hpp"
#include "toolkit/data/near_search.hpp"

namespace Velmor::ExtArr {

template <class T>
std::vector<T> Add1(std::vector<T> a, const T& t) {
  return ExtList::Add1(a, t);
}
template <class T>
std::vector<T> Add(std::vector<T> a, const std::vector<T>& add) {
  return ExtList::Add(a, add);
}
template <class T>
std::vector<T> Add(std::vector<T> a, bool isAdd, const T& t) {
  return ExtList::Add(a, isAdd, t);
}
template <class T>
std::vector<T> Add(std::vector<T> a, bool isAdd, const std::vector<T>& add) {
  return ExtList::Add(a, isAdd, add);
}
template <class T>
std::vector<T> Rmv(std::vector<T> a, const T& t) {
  return ExtList::Rmv(a, t);
}
template <class T>
std::vector<T> RmvAt(std::vector<T> a, int i) {
  return ExtList::RmvAt(a, i);
}
template <class T>
std::vector<T> RmvAtLast(std::vector<T> a, int i = 0) {
  return ExtList::RmvAtLast(a, i);
}
template <class T>
std::vector<T> RmvRng(std::vector<T> a, int i, int count) {
  return ExtList::RmvRng(a, i, count);
}
template <class T>
T Rnd(const std::vector<T>& a) {
  return Rnd::Arr(a);
}
template <class T>
std::vector<T> Rnd(const std::vector<T>& a, int count) {
  return Rnd::Arr(count, a);
}

using ExtList::CIdx;
using ExtList::Copy;
using ExtList::DisSort;
using ExtList::IsCount;
using ExtList::IsEmpty;
using ExtList::IsNe;
using ExtList::Last;
using ExtList::Near;
using ExtList::NearIdx;
using ExtList::Parse;
using ExtList::PingPongCIdx;
using ExtList::PingPongIdx;
using ExtList::PosNear;
using ExtList::PosNearIdx;
using ExtList::Print;
using ExtList::RepCIdx;
using ExtList::RepIdx;
using ExtList::RepPingPongIdx;
using ExtList::Rng;
using ExtList::RngLast;
using ExtList::RmvNull;
using ExtList::RmvSpc;
using ExtList::RmvSpcStr;
using ExtList::RndE;
using ExtList::RndI;
using ExtList::Shuffle;
using ExtList::Swap;

}  // namespace Velmor::ExtArr
