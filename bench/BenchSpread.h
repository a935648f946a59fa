#pragma once
// Repetitions of a benchmark reported with their spread: the smallest and largest figure beside
// the mean, median and deviation. Use as BENCHMARK(BM_x)->Apply(benchspread::spread).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace benchspread {

inline double smallest(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}
inline double largest(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

inline void repeat(benchmark::internal::Benchmark* b, int n) {
    b->Repetitions(n)
        ->ComputeStatistics("min", smallest)
        ->ComputeStatistics("max", largest)
        ->DisplayAggregatesOnly(true);
}
inline void spread(benchmark::internal::Benchmark* b) { repeat(b, 5); }
// For benchmarks whose repetitions are long (a second or more each).
inline void spread3(benchmark::internal::Benchmark* b) { repeat(b, 3); }

}  // namespace benchspread
