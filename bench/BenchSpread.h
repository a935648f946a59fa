#pragma once
// Repetitions of a benchmark reported with their spread: the smallest and largest figure beside
// the mean, median and deviation. Use as BENCHMARK(BM_x)->Apply(benchspread::spread).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <limits>
#include <string>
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

// Minor page faults of the process so far (pages it touched for the first time).
inline double processMinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_minflt);
}

// Times each iteration of run by the CPU it takes (use with UseManualTime()), reporting the mean
// wall time beside it as the counter wall_ms, the first iteration's CPU milliseconds and minor
// faults as first_ms and first_faults, and the later ones' mean faults as later_faults.
template <class F>
void cpuTimed(benchmark::State& state, F&& run) {
    double wall = 0, firstMs = 0, firstFaults = 0, laterFaults = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double c0 = processCpuMs(), f0 = processMinorFaults();
        run();
        const double ms = processCpuMs() - c0, faults = processMinorFaults() - f0;
        state.SetIterationTime(ms / 1000.0);
        wall += double(t.elapsed());
        if (firstMs == 0) {
            firstMs = ms;
            firstFaults = faults;
        } else {
            laterFaults += faults;
        }
    }
    state.counters["wall_ms"] = wall / double(state.iterations());
    state.counters["first_ms"] = firstMs;
    state.counters["first_faults"] = firstFaults;
    if (state.iterations() > 1) state.counters["later_faults"] = laterFaults / double(state.iterations() - 1);
}

// A program and its raw twin alternated run by run: `pairs` runs of each per iteration, the one
// that runs first changing from pair to pair. With `runs` above 1 each side of a pair is the
// smaller of its runs, the two sides' runs interleaved (program, twin, twin, program, ...), the
// same for both: a burst of the machine's other work then counts only when it meets every run of
// a side. Timed in the program's CPU time; the counters give the minimum and median CPU
// milliseconds of both, the median and largest ratio of a pair, and each pair's ratio.
inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
template <class P, class T>
void alternated(benchmark::State& state, P&& program, T&& twin, int pairs = 7, int runs = 1) {
    std::vector<double> own, raw, ratio;
    auto cpuOf = [](auto& f) {
        const double c0 = processCpuMs();
        f();
        return processCpuMs() - c0;
    };
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < pairs; ++i) {
            double p = std::numeric_limits<double>::infinity(), t = p;
            for (int k = 0; k < std::max(1, runs); ++k) {
                if ((i + k) % 2 == 0) {
                    p = std::min(p, cpuOf(program));
                    t = std::min(t, cpuOf(twin));
                } else {
                    t = std::min(t, cpuOf(twin));
                    p = std::min(p, cpuOf(program));
                }
            }
            own.push_back(p);
            raw.push_back(t);
            ratio.push_back(t > 0 ? p / t : 0);
            sum += p;
        }
        state.SetIterationTime(sum / 1000.0);
    }
    state.counters["own_min_ms"] = smallest(own);
    state.counters["own_median_ms"] = median(own);
    state.counters["twin_min_ms"] = smallest(raw);
    state.counters["twin_median_ms"] = median(raw);
    state.counters["ratio_median"] = median(ratio);
    state.counters["ratio_max"] = largest(ratio);
    state.counters["ratio_of_mins"] = smallest(raw) > 0 ? smallest(own) / smallest(raw) : 0;
    state.counters["runs_per_side"] = std::max(1, runs);
    // every pair's ratio in the order run (p1 the first pair)
    for (size_t i = 0; i < ratio.size(); ++i) state.counters["p" + std::to_string(i + 1)] = ratio[i];
}
// Registration of such a benchmark: one iteration, its time the program's.
inline void pairRuns(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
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
