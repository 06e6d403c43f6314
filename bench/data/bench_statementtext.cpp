// The server engine's translation of 400 statements the program sends (statements.txt, read from
// a run of the test suite on the server), and the file engine's readers of the same texts, beside
// a plain scan of the texts into tokens for scale; prints the ratios to the scan. No statement runs
// here, so there is no raw engine's twin: the scan is the floor every reader stands on.

#include "bench/ratioreporter.h"
#include "platform/data/internal.h"
#include "platform/data/server.h"

#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QStringList &statements()
{
    static const QStringList texts = [] {
        QFile file(QStringLiteral(TAVRIN_SOURCE_DIR "/bench/data/statements.txt"));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\n=====\n"));
    }();
    return texts;
}

const QHash<QString, QString> &aliases()
{
    static const QHash<QString, QString> a{{QStringLiteral("usr"), QStringLiteral("tavrin_users")}};
    return a;
}

void BM_StatementText(benchmark::State &state)
{
    const QStringList &texts = statements();
    for (auto _ : state) {
        qsizetype letters = 0;
        for (const QString &sql : texts) {
            int params = 0;
            letters += data::detail::serverStatementText(sql, &params, &aliases()).size() + params;
        }
        benchmark::DoNotOptimize(letters);
    }
}

// What a database file reads of each text: its first keyword, its join words made callable, its
// form with the row's key for a Recordset.
void BM_FileStatementText(benchmark::State &state)
{
    const QStringList &texts = statements();
    for (auto _ : state) {
        qsizetype letters = 0;
        for (const QString &sql : texts)
            letters += data::detail::firstKeyword(sql).size() + data::detail::dialectText(sql).size()
                       + data::detail::withRowid(sql).size();
        benchmark::DoNotOptimize(letters);
    }
}

// Only reads each text into its tokens, the least any reader does.
void BM_StatementTokens(benchmark::State &state)
{
    const QStringList &texts = statements();
    for (auto _ : state) {
        qsizetype tokens = 0;
        for (const QString &sql : texts)
            for (data::detail::SqlToken t = data::detail::sqlToken(sql, 0); t.kind != data::detail::SqlToken::End;
                 t = data::detail::sqlToken(sql, t.end))
                tokens += t.kind;
        benchmark::DoNotOptimize(tokens);
    }
}

BENCHMARK(BM_StatementText)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_StatementTokens)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_FileStatementText)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchraw::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fprintf(stderr, "translation ratio (server text / token scan): %.2f\n",
                 reporter.ratio("BM_StatementText", "BM_StatementTokens"));
    std::fprintf(stderr, "file readers ratio (file's readers / token scan): %.2f\n",
                 reporter.ratio("BM_FileStatementText", "BM_StatementTokens"));
    benchmark::Shutdown();
    return 0;
}
