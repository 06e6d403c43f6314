// The long walk of a firm's month through the screens: five seeds of twenty thousand steps each
// (TAVRIN_WALK_STEPS and TAVRIN_WALK_SEED choose others), the books checked after every step as
// the walk's test checks them. Not a speed target: a fault stops the run with its seed and its
// shortest failing step list; the figure is the time a step takes with its checks.
// BM_LongJobWorkWalk walks the job-work and 57F4 documents among the others.

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int stepsPerSeed()
{
    const char *v = std::getenv("TAVRIN_WALK_STEPS");
    return v && *v ? std::atoi(v) : 20000;
}

void BM_LongWalk(benchmark::State &state)
{
    GTEST_FLAG_SET(filter, "WalkTest.DISABLED_ALongMonthOnFiveSeeds");
    GTEST_FLAG_SET(also_run_disabled_tests, true);
    const char *seed = std::getenv("TAVRIN_WALK_SEED");
    const int seeds = seed && *seed ? 1 : 5;
    for (auto _ : state) {
        if (RUN_ALL_TESTS() != 0)
            state.SkipWithError("the walk found a fault (its seed and steps are said above)");
    }
    state.counters["steps"] = double(seeds) * stepsPerSeed();
    state.counters["steps/s"] = benchmark::Counter(double(seeds) * stepsPerSeed(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LongWalk)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The job-work and 57F4 documents' walk: one seed (TAVRIN_WALK_SEED, else 101) of
// TAVRIN_WALK_STEPS steps (else 3,000).
void BM_LongJobWorkWalk(benchmark::State &state)
{
    GTEST_FLAG_SET(filter, "WalkTest.DISABLED_ALongMonthOfJobWork");
    GTEST_FLAG_SET(also_run_disabled_tests, true);
    const char *steps = std::getenv("TAVRIN_WALK_STEPS");
    const int count = steps && *steps ? std::atoi(steps) : 3000;
    for (auto _ : state) {
        if (RUN_ALL_TESTS() != 0)
            state.SkipWithError("the walk found a fault (its seed and steps are said above)");
    }
    state.counters["steps"] = count;
    state.counters["steps/s"] = benchmark::Counter(count, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LongJobWorkWalk)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
