#pragma once

#include <cstddef>

/// How often `operator new` has been called in this process.
std::size_t AllocationsSoFar();

template <class Work>
std::size_t AllocationsDuring(Work&& work) {
    const std::size_t before = AllocationsSoFar();
    work();
    return AllocationsSoFar() - before;
}
