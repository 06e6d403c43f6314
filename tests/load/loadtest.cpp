// The load test: N desks (separate processes of this program) save invoices and goods inward
// notes on one company, on a database file or on the test server; afterwards the books are
// checked whole. Faults: a desk killed in the middle of a save, the server restarted in the middle
// of saves. Figures: saves per second and the 95th-percentile save time with 1, 4 and 8 desks
// (the benchmark bench_desks gives them from an optimised build).
//
//   tavrin_loadtest [--engine file|server] [--desks N] [--count K] [--fault kill|restart] [--figures]
//                   [--busy-ms MS]   (a short lock wait makes the desks meet "currently locked")
//   (the server engine needs the test server: tests/server/pgserver start STATEFILE, and
//    TAVRIN_SERVER_STATE=STATEFILE)

#include "tests/load/load.h"

#include "platform/runtime/error.h"
#include "tests/support/serverdb.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

struct Options {
    bool server = false;
    load::Run run;
    bool figures = false;
};

void out(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The run's company; on the server in a database of its own, copied from the test server's
// template that holds the schemas already.
struct TestCompany {
    std::unique_ptr<testsupport::ServerDatabase> server;
    std::unique_ptr<load::MadeCompany> made;
};

TestCompany makeCompany(bool server)
{
    TestCompany c;
    if (server)
        c.server = std::make_unique<testsupport::ServerDatabase>(testsupport::ServerDatabase::madeTemplate());
    c.made = load::makeCompany(server ? c.server->connectionText() : QString());
    return c;
}

// A test server of the run's own (the restart would end the sessions of every other test on a
// shared one), stopped and removed when the run ends.
struct OwnServer {
    QTemporaryDir dir;
    QString state;
    OwnServer()
    {
        state = dir.path() + QStringLiteral("/pg.state");
        if (QProcess::execute(QStringLiteral(TAVRIN_SOURCE_DIR "/tests/server/pgserver"), {QStringLiteral("start"), state}) != 0)
            throw std::runtime_error("the run's own test server did not start");
        qputenv("TAVRIN_SERVER_STATE", state.toUtf8());   // the desks inherit it
    }
    ~OwnServer() { QProcess::execute(QStringLiteral(TAVRIN_SOURCE_DIR "/tests/server/pgserver"), {QStringLiteral("stop"), state}); }
};

int runParent(Options o)
{
    std::unique_ptr<OwnServer> own;
    if (o.run.fault == QLatin1String("restart")) {
        own = std::make_unique<OwnServer>();
        o.run.restartState = own->state;
    }
    if (o.figures) {
        bool ok = true;
        for (int desks : {1, 4, 8}) {
            load::Run f = o.run;
            f.desks = desks;
            TestCompany c = makeCompany(o.server);
            double seconds = 0;
            const auto reports = load::runDesks(c.made->company, f, &seconds);
            ok = load::check(c.made->company, f, reports, o.server) && ok;
            const load::Figures figures = load::figuresOf(reports, seconds);
            out(QStringLiteral("figures %1 desks=%2 documents=%3 per_second=%4 p95_ms=%5")
                    .arg(o.server ? QStringLiteral("server") : QStringLiteral("file")).arg(desks).arg(figures.documents)
                    .arg(figures.perSecond, 0, 'f', 1).arg(figures.p95Ms, 0, 'f', 1));
        }
        return ok ? 0 : 1;
    }
    TestCompany c = makeCompany(o.server);
    if (qEnvironmentVariableIsSet("TAVRIN_LOAD_KEEP")) {   // the company left for a look afterwards
        c.made->dir.setAutoRemove(false);
        out(QStringLiteral("company kept in ") + c.made->company.base);
    }
    double seconds = 0;
    const auto reports = load::runDesks(c.made->company, o.run, &seconds);
    bool ok = load::check(c.made->company, o.run, reports, o.server);
    if (o.run.fault == QLatin1String("kill")) {
        if (!reports[0].killed) {
            out(QStringLiteral("FAULT: desk 0 was not killed"));
            ok = false;
        } else {
            out(QStringLiteral("desk 0 killed in the middle of a save after %1 saved documents")
                    .arg(reports[0].times.size()));
        }
    }
    if (o.run.fault == QLatin1String("restart")) {
        int said = 0;
        for (const load::DeskReport &r : reports) {
            if (r.lost > 1) {
                out(QStringLiteral("FAULT: desk %1 said %2 times that the server was away").arg(r.desk).arg(r.lost));
                ok = false;
            }
            said += r.lost;
        }
        out(QStringLiteral("%1 desks said the server was away, and saved again once it was back").arg(said));
        if (said == 0) {
            out(QStringLiteral("FAULT: no desk met the restart"));
            ok = false;
        }
    }
    out(ok ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--desk")))
        return load::deskMain(args);
    const auto valueOf = [&](const char *name) {
        const int i = int(args.indexOf(QString::fromLatin1(name)));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    try {
        Options o;
        o.server = valueOf("--engine") == QLatin1String("server") ||
                   (valueOf("--engine").isEmpty() && testsupport::onServerEngine());
        if (!valueOf("--desks").isEmpty())
            o.run.desks = valueOf("--desks").toInt();
        if (!valueOf("--count").isEmpty())
            o.run.count = valueOf("--count").toInt();
        o.run.fault = valueOf("--fault");
        if (o.run.fault == QLatin1String("restart") && !o.server)
            throw std::runtime_error("the restart fault needs the server engine");
        o.run.busyMs = valueOf("--busy-ms").toInt();
        o.figures = args.contains(QStringLiteral("--figures"));
        return runParent(o);
    } catch (const rt::Error &e) {
        out(QStringLiteral("FAIL: ") + e.description());
        return 2;
    } catch (const std::exception &e) {
        out(QStringLiteral("FAIL: ") + QString::fromUtf8(e.what()));
        return 2;
    }
}
