/*
 * Runs a batch of numbered parts on the calling thread and a few kept threads. Run publishes the
 * batch under mutex_ and wakes the threads; they and the caller then claim indexes in Work until
 * none is left. The caller returns once the count of unfinished parts reaches zero.
 */
#include "engine/scene/parallel.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// One batch at a time: the caller waits for it, so batches never overlap (a part that calls
// ParallelFor runs the inner batch on its own thread alone).
class Pool {
 public:
  Pool() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // One place is left for the caller: 12 cores give 7 kept threads, and a single core still
    // gives 1.
    const unsigned kept = std::clamp(cores, 2u, 8u) - 1;
    for (unsigned i = 0; i < kept; ++i) threads_.emplace_back([this] { Serve(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      quitting_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  std::size_t Width() const { return threads_.size() + 1; }

  void Run(std::size_t parts, const std::function<void(std::size_t)>& part) {
    if (parts == 0) return;
    std::unique_lock batchLock(batch_, std::try_to_lock);
    if (parts == 1 || !batchLock.owns_lock()) {
      for (std::size_t i = 0; i < parts; ++i) part(i);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      // Only the address is kept, which is enough because Run does not return before the last part
      // has finished with the function.
      part_ = &part;
      parts_ = parts;
      next_ = 0;
      unfinished_ = parts;
      error_ = nullptr;
    }
    wake_.notify_all();
    Work();
    std::unique_lock lock(mutex_);
    // Waits for finished parts, not claimed ones: when next_ reaches parts_, other threads may
    // still be running theirs.
    done_.wait(lock, [this] { return unfinished_ == 0; });
    // A thread that wakes late finds null here and goes back to waiting.
    part_ = nullptr;
    if (std::exception_ptr e = error_) {
      error_ = nullptr;
      std::rethrow_exception(e);
    }
  }

 private:
  // Takes parts until none is left.
  void Work() {
    std::unique_lock lock(mutex_);
    while (part_ && next_ < parts_) {
      const std::size_t i = next_++;
      const auto* part = part_;
      // Only claiming and counting hold the lock; the part runs without it, or parts would run one
      // at a time.
      lock.unlock();
      std::exception_ptr error;
      try {
        (*part)(i);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      // The first error to finish is kept, which need not be that of the lowest index; the
      // remaining parts still run.
      if (error && !error_) error_ = error;
      if (--unfinished_ == 0) done_.notify_all();
    }
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      // The condition is checked under the lock before sleeping, so a batch published while this
      // thread was busy is not missed.
      wake_.wait(lock, [this] { return quitting_ || (part_ && next_ < parts_); });
      if (quitting_) return;
      lock.unlock();
      Work();
      lock.lock();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex batch_;  // held by the caller of a batch
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(std::size_t)>* part_ = nullptr;
  std::size_t parts_ = 0, next_ = 0, unfinished_ = 0;
  std::exception_ptr error_;
  bool quitting_ = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void ParallelFor(std::size_t parts, const std::function<void(std::size_t)>& part) { ThePool().Run(parts, part); }

std::size_t ParallelWidth() { return ThePool().Width(); }

}  // namespace engine
