// Linked into every benchmark program: TAVRIN_BENCH_SLOW_MS=1000 writes each statement of the
// program's data layer that took that long or longer to the error output, with its time and the
// processor time it took (a loaded machine stretches the first only), so a run of the benchmarks
// tells which statements of the screens pass the limit.
#include "platform/data/connection.h"

#include <QByteArray>
#include <cstdio>

namespace benchraw {

bool watchSlowStatements()
{
    bool ok = false;
    const double limit = qEnvironmentVariable("TAVRIN_BENCH_SLOW_MS").toDouble(&ok);
    if (!ok) {
        data::setSlowStatementHook(0, nullptr);
        return false;
    }
    // TAVRIN_BENCH_SLOW_FULL=1 writes each statement whole, for a look at its plan.
    const int shown = qEnvironmentVariableIntValue("TAVRIN_BENCH_SLOW_FULL") ? -1 : 400;
    data::setSlowStatementHook(limit, [shown](const QString &sql, double ms, double cpuMs) {
        std::fprintf(stderr, "slow statement: %.1f ms (%.1f ms of processor): %s\n", ms, cpuMs,
                     QString(sql).simplified().left(shown).toUtf8().constData());
    });
    return true;
}

} // namespace benchraw

namespace {

const bool watching = benchraw::watchSlowStatements();

} // namespace
