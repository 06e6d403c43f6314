// The date literal of every dated statement: through the application object against building
// the same text inline. The ratio is printed at the end; it should stay within a few times.
#include "common/numberdateobject.h"

#include "platform/com/registry.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

const QString Dates[] = {QStringLiteral("01/04/2007"), QStringLiteral(" 31/03/2008 "), QStringLiteral("15/08/2010"),
                         QStringLiteral("05/04/2008 ")};

QString inlineLiteral(const QString &para) { return QStringLiteral("datevalue('") + para.trimmed() + QStringLiteral("')"); }

void ThroughObject(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        QString s = FuncGetDateString(Dates[i++ & 3]);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(ThroughObject);

void Inline(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        QString s = inlineLiteral(Dates[i++ & 3]);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(Inline);

template <typename F>
double nanosPerCall(F f)
{
    constexpr int n = 200000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        QString s = f(Dates[i & 3]);
        benchmark::DoNotOptimize(s);
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / n;
}

} // namespace

int main(int argc, char **argv)
{
    // The build registered the staged library beside this program's stage folder.
    const std::filesystem::path stage = TAVRIN_STAGE_DIR;
    com::setProgramFolder(stage);
    com::setRegistryPath(stage / "classes.reg");
    NumberDateObject();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double viaObject = nanosPerCall([](const QString &d) { return FuncGetDateString(d); });
    const double inlineBuilt = nanosPerCall(inlineLiteral);
    std::fprintf(stderr, "FuncGetDateString: %.1f ns through the object, %.1f ns inline, ratio %.2f\n", viaObject,
                 inlineBuilt, viaObject / inlineBuilt);
    return 0;
}
