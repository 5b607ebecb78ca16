#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "support/allocations.h"
#include "support/sandbox.h"

/// The shortest of several timings of `work`, in seconds: the one least disturbed by whatever else is running.
template <class Work>
double BestSeconds(int repeats, Work&& work) {
    double best = std::numeric_limits<double>::infinity();
    for (int repeat = 0; repeat < repeats; ++repeat) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}
