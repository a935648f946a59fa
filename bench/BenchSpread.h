#pragma once
// Repetitions of a benchmark reported with their spread: the smallest and largest figure beside
// the mean, median and deviation. Use as BENCHMARK(BM_x)->Apply(benchspread::spread).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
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

// CPU time of this process in milliseconds (the machine may be shared).
inline double processCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Times each iteration of run by the CPU it takes (use with UseManualTime()), reporting the mean
// wall time beside it as the counter wall_ms.
template <class F>
void cpuTimed(benchmark::State& state, F&& run) {
    double wall = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double c0 = processCpuMs();
        run();
        state.SetIterationTime((processCpuMs() - c0) / 1000.0);
        wall += double(t.elapsed());
    }
    state.counters["wall_ms"] = wall / double(state.iterations());
}

// Marks the run failed when a report came back with no rows: its time would measure nothing.
// A program's main returns anyEmpty() ? 1 : 0.
inline bool& anyEmpty() {
    static bool empty = false;
    return empty;
}
inline void failWhenEmpty(benchmark::State& state, double rows) {
    if (rows > 0) return;
    state.SkipWithError("the report came back empty");
    anyEmpty() = true;
}

}  // namespace benchspread
