#pragma once
// A few threads kept for work that a frame must finish before it goes on, split into parts.
#include <cstddef>
#include <functional>

namespace engine {

// Calls `part(i)` for every i below `parts`, on the caller and the kept threads, and returns when all
// are done. Each i runs once, on one thread, so a part may own state of its own (a font handle). An
// exception in a part is rethrown here, the first of them, once all parts are done.
void ParallelFor(std::size_t parts, const std::function<void(std::size_t)>& part);

// How many parts can run at once: the kept threads and the caller.
std::size_t ParallelWidth();

}  // namespace engine
