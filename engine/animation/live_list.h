#pragma once
// The enabled instances of one behaviour type, in the order they were enabled, for a frame system to step.
// Removing during a pass leaves a gap that the next pass closes, so a step may enable, disable or
// destroy others safely.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/signal.h"

namespace engine {

template <class T>
class LiveList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    if (passes_)
      *it = nullptr;
    else
      items_.erase(it);
  }
  // Calls fn for each item live at the start of the pass and still live when its turn comes.
  template <class F>
  void ForEach(F&& fn) {
    ++passes_;
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (T* item = items_[i]) fn(*item);
    if (--passes_ == 0) std::erase(items_, nullptr);
  }
  // The same, each call guarded: a fault in one is logged as `where` and the rest still run.
  template <class F>
  void ForEachGuarded(const char* where, F&& fn) {
    ForEach([&](T& item) {
      try {
        fn(item);
      } catch (...) {
        ReportCallbackFault(where);
      }
    });
  }
  std::size_t Size() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  std::vector<T*> items_;
  int passes_ = 0;
};

}  // namespace engine
