#pragma once
// What a stand-in service or a frame's submitters asked for, kept in order until cleared.
#include <utility>
#include <vector>

namespace eng {

template <class T>
class Recorder {
 public:
  void Add(T record) { records_.push_back(std::move(record)); }
  const std::vector<T>& Records() const noexcept { return records_; }
  // Drops the records for which drop(record) holds, keeping the order of the rest.
  template <class Pred>
  void DropIf(Pred drop) {
    std::erase_if(records_, drop);
  }
  void Clear() noexcept { records_.clear(); }

 private:
  std::vector<T> records_;
};

}  // namespace eng
