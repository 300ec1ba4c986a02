#pragma once
// A list of lists whose storage outlives a build: Clear() forgets the lists but keeps their capacity, so a
// rebuild of the same counts allocates nothing.
#include <cstddef>
#include <span>
#include <vector>

namespace Velmor {

template <class T>
class KeptLists {
 public:
  void Clear() noexcept { count_ = 0; }
  // The next list, empty.
  std::vector<T>& Add() {
    if (lists_.size() <= count_) lists_.emplace_back();
    std::vector<T>& list = lists_[count_++];
    list.clear();
    return list;
  }
  std::span<const std::vector<T>> Lists() const noexcept { return {lists_.data(), count_}; }

 private:
  std::vector<std::vector<T>> lists_;
  std::size_t count_ = 0;
};

}  // namespace Velmor
