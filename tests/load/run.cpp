// The load test's parent side: the company made for a run, the desks started as processes, and
// the checks of the books afterwards.

#include "tests/load/load.h"

#include "accounts/ledgerbalance.h"
#include "common/stockonhand.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace load {

namespace {

// Hands a line to the run's own `say` function when one is set, and otherwise writes it to stdout
// with a newline added. A caller that sets `say` gets the line bare and must end it itself.
void say(const Run &run, const QString &line)
{
    if (run.say) {
        run.say(line);
        return;
    }
    // Flushed at once, so that a reader on a pipe sees the line while the run goes on and not when
    // the buffer fills.
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Fills a new company with what the desks need before their first document. Many codes stand here
// as plain numbers that must agree with the constants in load.h: parties 1, 10, 11, 20, 21, 70 and
// 71, items 100 to 500. Change one there and the matching row here, and the SQL in check that
// names items 100 and 200, must change with it.
void seed(data::Connection &db)
{
    // This row has to go in first: the two updates after it have no WHERE clause and work on the
    // rows already there, so on an empty table they would change nothing. The D flag set here to
    // 'Y' is what the last stock check relies on, that a bill moves no stock.
    db.execute(QStringLiteral("INSERT INTO Utility (E, invno, C, D, A, chkwithoutpo, CHKTALLY, M, chkchallannoitemwise) "
                              "VALUES ('N', 'Y', 'Y', 'Y', 'Y', 'N', 'Y', 'Y', 'Y')"));
    // The delivery challans' returns checked against what their receipts hold.
    db.execute(QStringLiteral("UPDATE Utility SET J='Y'"));
    // A production entry's materials checked against their stock at the save.
    db.execute(QStringLiteral("UPDATE Utility SET requno=1"));
    // These party codes are also the ledgers whose balances check works out from the desks'
    // documents. No opening balance is seeded with them, so each of the seven is expected to stand
    // at exactly what the desks saved.
    db.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, city, groupcode) VALUES "
                              "(1, 'Cash', 'Ledger', 'Pune', 13), (10, 'Acme Engineering', 'Customer', 'Pune', 14), "
                              "(11, 'Bharat Forge', 'Customer', 'Satara', 14), (20, 'Steel Traders', 'Supplier', 'Nasik', 15), "
                              "(21, 'Metal Mart', 'Supplier', 'Mumbai', 15), (70, 'Sales Account', 'Ledger', 'Pune', 6), "
                              "(71, 'Purchase A/c', 'Ledger', 'Pune', 7)"));
    db.execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG')"));
    // Besides the items' units and types, the rates matter: 200, 12.5, 40 and 30 are the values of
    // FlangeRate, Round10Rate, Round20Rate and FlatRate. Items 300 and 301 are the two ends of the
    // castings transfer.
    db.execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, producttype1) "
                              "VALUES (100, 'FL-100', 'Flange 100 NB', 1, 200, 'Finish'), "
                              "(200, 'RM-10', 'MS Round 10 mm', 2, 12.5, 'Raw Material'), "
                              "(201, 'RM-20', 'MS Round 20 mm', 2, 40, 'Raw Material'), "
                              "(300, 'CS-300', 'Casting 300', 1, 15, 'Raw Material'), "
                              "(301, 'CS-301', 'Casting 301 Machined', 1, 15, 'Finish'), "
                              "(400, 'FR-400', 'Frame 400', 1, 60, 'Finish'), "
                              "(500, 'RM-50', 'MS Flat 50', 2, 30, 'Raw Material')"));
    db.execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (11, 'Turning')"));
    // The material received for job work that the challans return: receipts of one open line
    // each, of no desk's user.
    for (int receipt = 1; receipt <= JobReceipts; ++receipt) {
        // Receipts 1 and 3 are Acme's and 2 and 4 Bharat's. That fits the desks: desk 5 returns
        // against receipt 1 + 5 % 4 = 2, and as an odd desk its customer is Bharat too.
        const int customer = jobReceiptCustomer(receipt);
        const QString challan = QStringLiteral("JW-%1").arg(receipt);
        // The entry and challan numbers 1 to 4 are taken here, so the material receipts' series
        // that check wants without a gap begins with these rows. User code 0 keeps them out of the
        // lists of any desk, whose users start from 1.
        db.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, challanno, "
                                  "challandt, clientcode, usercode) VALUES (?, ?, '2012-06-10', 'Material Receipt', 'MR', ?, "
                                  "?, '2012-06-09', 3, 0)"),
                   {receipt, receipt, customer, challan});
        // The pending return starts equal to the quantity received, since nothing has gone back
        // yet. The customer's challan text, JW-1 to JW-4, is kept in billnoi; check joins the
        // desks' delivery challan lines to this line by it, so the head and the line must hold the
        // same text.
        db.execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, invtypei, productcode, Quantity, outwardpending, "
                                  "rem, billnoi, chlndti, Rate, clientcode) VALUES (?, ?, 1, 'MR', 300, ?, ?, 'N', ?, "
                                  "'2012-06-10', 15, 3)"),
                   {receipt, receipt, CastingReceived, CastingReceived, challan});
    }
    // Flanges and flat bar get an opening stock because the desks only draw on them. The 10 mm and
    // 20 mm rounds and the frames get none, so check can expect their stock to be just what the
    // documents brought in.
    db.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (100, '2012-04-01', ?), "
                              "(500, '2012-04-01', ?)"),
               {FlangeOpening, FlatOpening});
    // The payroll's rates, which the pay slip screen reads as it opens.
    db.execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, esi, Fpf, Epf, clientcode) VALUES "
                              "(1, '2012-04-01', 12, 1.75, 3.67, 8.33, 3)"));
    // The PLA openings two combined debits carried into July and August, which each June deposit
    // reaches.
    db.execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, pla, plaedcess, plahedcess, EntryNo, clientcode) VALUES "
                              "('2012-07-01', ?, 0, 0, 9001, 3), ('2012-08-01', ?, 0, 0, 9002, 3)"),
               {JulyPla, AugustPla});
    // Client code 3 is the one the seeded receipts, orders, payroll rates and PLA openings carry.
    db.execute(QStringLiteral("INSERT INTO ClientMaster (ClientCode, Name, Address, Place) VALUES (3, 'Tavrin Forgings', "
                              "'MIDC Bhosari', 'Pune')"));
    // Desk d is looked up in check as user d + 1, so desk 0 is user 1 and desk 63 user 64. A run
    // of more desks than that needs more rows here.
    for (int u = 1; u <= 64; ++u)
        db.execute(QStringLiteral("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (?, ?, 2)"),
                   {u, QStringLiteral("DESK%1").arg(u)});
    // The supplier orders the notes are received against, released.
    for (int o = 0; o < Orders; ++o) {
        // The four orders get entries 678 to 681 and numbers 45 to 48, with the suppliers taking
        // turns. Desk 5, for example, receives against order 5 % 4 = 1, which is entry 679, number
        // 46, of Metal Mart, the same supplier that supplierOf(5) gives.
        db.execute(QStringLiteral("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PONUMBER, PoDate, clientcode, "
                                  "TotalAmt, poactive) VALUES (?, 'IPO', ?, ?, ?, '2012-06-15', 3, 12500, 'Y')"),
                   {orderEntry(o), orderSupplier(o), QString::number(orderNumber(o)), orderNumber(o)});
        // The balance starts at the full 1000 ordered, and the amount is 1000 at 12.5, which is
        // 12500 as in the head. After the run check wants the balance to be 1000 less what the
        // notes received, so a long run has this quantity to share among the desks on one order.
        db.execute(QStringLiteral("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, "
                                  "BalQty, rem, unitcode, Rate, amount) VALUES (?, ?, ?, 1, ?, 200, 1000, 1000, 'N', 2, "
                                  "12.5, 12500)"),
                   {orderEntry(o), QString::number(orderNumber(o)), QString::number(orderNumber(o)), orderSupplier(o)});
    }
}

// Takes what a desk has printed so far and adds it to its report, one finished line at a time. It
// can be called at any moment and as often as wanted: with no new output it changes nothing.
void readLines(QProcess &p, DeskReport &r, QByteArray &pending)
{
    // Output comes in pieces that need not end at a line's end. The unfinished rest stays in
    // `pending` until the next call, so a line cut after "saved inv" is counted once, when its
    // newline has come. Each desk therefore needs a buffer of its own that lives as long as its
    // process is read.
    pending += p.readAllStandardOutput();
    int nl;
    while ((nl = pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(pending.left(nl));
        pending.remove(0, nl + 1);
        const QStringList w = line.split(QLatin1Char(' '));
        // The line "saved invoice 17 42.5 0" adds entry 17 and k 0 under "invoice" and 42.5 ms to
        // the times. The size is tested before the words are indexed, so a shorter line is passed
        // over. Entries and k values are pushed together and keep the same order.
        if (w.value(0) == QLatin1String("saved") && w.size() >= 5) {
            r.saved[w[1]].push_back(w[2].toLongLong());
            r.savedK[w[1]].push_back(w[4].toInt());
            r.times.push_back(w[3].toDouble());
        } else if (w.value(0) == QLatin1String("ready")) {
            r.ready = true;
        } else if (w.value(0) == QLatin1String("lost")) {
            ++r.lost;
        } else if (w.value(0) == QLatin1String("inside")) {
            r.inside = true;
        } else if (w.value(0) == QLatin1String("begin")) {
            ++r.begun;
        } else if (w.value(0) == QLatin1String("locked")) {
            ++r.locked;
        } else if (w.value(0) == QLatin1String("error")) {
            // The whole line is kept, kind and text included, because check prints it as the desk
            // said it. Words other than those tested here are ignored, so a desk may print further
            // lines without harm to the report.
            r.errors << line;
        }
    }
}

// Nearest-rank percentile: the smallest time that at least 95 in 100 of the saves did not exceed.
// The vector is taken by value, so sorting it leaves the caller's order as it was.
double percentile95(std::vector<double> t)
{
    // Without this an empty list would have rank 0, and the unsigned subtraction of 1 below would
    // wrap round to a huge index.
    if (t.empty())
        return 0;
    std::sort(t.begin(), t.end());
    // For 39 times 0.95 * 39 is 37.05, rounded up to rank 38, which is index 37, the second
    // largest. A single time gives rank 1 and index 0.
    const std::size_t i = std::size_t(std::ceil(0.95 * double(t.size()))) - 1;
    return t[std::min(i, t.size() - 1)];
}

} // namespace

// Makes the folder, then the two databases or their places on the server, then seeds them. The
// folder is owned by the returned object and, unless its auto-remove is turned off, goes when that
// object is destroyed, so the caller must hold on to it until the desks have ended and the books
// are checked.
std::unique_ptr<MadeCompany> makeCompany(const QString &server)
{
    auto made = std::make_unique<MadeCompany>();
    if (!made->dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString base = made->dir.path();
    QDir(base).mkpath(QStringLiteral("Program"));
    made->company.base = base;
    // The pictures the screens show, as an installation has them.
    QDir(base).mkpath(QStringLiteral("pictures"));
    // The path is fixed when the program is built, so the pictures are read from the source tree
    // and copied into the company's folder, where the desks find them under the base they are
    // given.
    const QDir pictures(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures"));
    for (const QString &file : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(file), base + QStringLiteral("/pictures/") + file);
    // On a server the schemas exist beforehand, so only the locations are formed, from the
    // connection text and the paths the files would have had. On files both databases are created
    // here, and this must come before the connection below opens them.
    if (!server.isEmpty()) {
        made->company.company = data::serverLocation(server, base + QStringLiteral("/ERPdata.db"));
        made->company.user = data::serverLocation(server, base + QStringLiteral("/login.db"));
    } else {
        made->company.company = base + QStringLiteral("/ERPdata.db");
        made->company.user = base + QStringLiteral("/login.db");
        schema::createUserDatabase(made->company.user);
        schema::createCompanyDatabase(made->company.company);
    }
    data::Connection db;
    schema::openCompanyConnection(db, made->company.company, made->company.user);
    // Both engines are seeded by the same statements through the same kind of connection, so the
    // checks afterwards can expect the same figures whichever one the run used.
    seed(db);
    return made;
}

// Starts the desks, waits for them; with the kill fault, desk 0 is killed once it is in the
// middle of its second save.
std::vector<DeskReport> runDesks(const Company &c, const Run &o, double *seconds)
{
    std::vector<std::unique_ptr<QProcess>> procs;
    // Sized for all the desks at once, so a desk's number is its index in the reports, the buffers
    // and the processes alike. check also leans on the order, as does the kill fault, which takes
    // index 0 for desk 0.
    std::vector<DeskReport> reports(std::size_t(o.desks));
    std::vector<QByteArray> pending(std::size_t(o.desks));
    for (int d = 0; d < o.desks; ++d) {
        auto p = std::make_unique<QProcess>();
        // Only stdout carries the desks' event lines. What a desk writes to stderr goes straight
        // to this program's stderr, where it can be seen and cannot be mistaken for an event.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The desk is this same executable, so a program that calls runDesks must look for
        // `--desk` in its main and hand over to deskMain. The stop argument is 2 for desk 0 under
        // the kill fault and 0 for the others, which then run through.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--desk"), QString::number(d), QStringLiteral("--count"), QString::number(o.count),
                  QStringLiteral("--base"), c.base, QStringLiteral("--company"), c.company, QStringLiteral("--user"),
                  c.user, QStringLiteral("--busy-ms"), QString::number(o.busyMs), QStringLiteral("--stop-at"),
                  QString::number(d == 0 && o.fault == QLatin1String("kill") ? 2 : 0)});
        reports[std::size_t(d)].desk = d;
        procs.push_back(std::move(p));
    }
    // Every desk's screens open (or the desk ended) before any saves: the figures count saves, not
    // the start of a program.
    for (bool waiting = true; waiting;) {
        waiting = false;
        for (int d = 0; d < o.desks; ++d) {
            QProcess &p = *procs[std::size_t(d)];
            DeskReport &r = reports[std::size_t(d)];
            // A desk that ended early must not hold the others up, but it is left only when its
            // last output has been read too, so an error it printed before ending still reaches
            // its report.
            if (r.ready || (p.state() == QProcess::NotRunning && p.bytesAvailable() == 0))
                continue;
            waiting = true;
            // Two milliseconds at most for each desk, so a silent one does not delay reading the
            // rest. The call also lets QProcess take in output and notice a process's end, which
            // without a running event loop happens only inside such waits.
            p.waitForReadyRead(2);
            readLines(p, r, pending[std::size_t(d)]);
        }
    }
    // Started just before the first desk is released, so the time stored through `seconds`, which
    // must point to a variable, leaves out starting the processes and opening the screens.
    QElapsedTimer clock;
    clock.start();
    for (auto &p : procs) {
        if (p->state() != QProcess::NotRunning) {
            // The desk is blocked reading a line from its input, so the newline is what lets it
            // go. The write by itself only fills QProcess's buffer; the wait after it pushes the
            // bytes into the pipe.
            p->write("go\n");
            p->waitForBytesWritten(1000);
        }
    }
    // Both flags start true when their fault was not asked for, so the fault branches below are
    // skipped for the whole run. Otherwise each turns true once its fault has been carried out,
    // which keeps it from happening twice.
    bool killDone = o.fault != QLatin1String("kill");
    bool restarted = o.fault != QLatin1String("restart");
    for (;;) {
        bool running = false;
        for (int d = 0; d < o.desks; ++d) {
            QProcess &p = *procs[std::size_t(d)];
            // The state is looked at before the desk's output is read. The loop can thus end only
            // after a pass in which no desk was running, and in that pass each was still read once
            // more.
            if (p.state() != QProcess::NotRunning)
                running = true;
            p.waitForReadyRead(2);
            readLines(p, reports[std::size_t(d)], pending[std::size_t(d)]);
        }
        // Desk 0 killed in the middle of its second note's save: head and lines written, not committed.
        if (!killDone && reports[0].inside) {
            ::kill(pid_t(procs[0]->processId()), SIGKILL);
            // The mark changes what check asks of this desk: no normal exit and no full count of
            // documents, but exactly one goods inward note saved. The other desks go on, and the
            // loop with them, so they also show whether the dead desk's lock was given up.
            reports[0].killed = true;
            killDone = true;
        }
        // The server restarted once the desks have saved a document each, while they go on.
        if (!restarted) {
            // Counted over all the desks together, one time per saved document of any kind. With 8
            // desks the restart comes when the sum reaches 8, whether or not the slowest desk has
            // saved yet.
            std::size_t saved = 0;
            for (const DeskReport &r : reports)
                saved += r.times.size();
            if (saved >= std::size_t(o.desks)) {
                // Blocks until the script has finished, and during that time the desks' lines wait
                // in their pipes. They are read on the next pass. The script's exit code is
                // printed in brackets in the line that follows.
                const int rc = QProcess::execute(QStringLiteral(TAVRIN_SOURCE_DIR "/tests/server/pgserver"),
                                                 {QStringLiteral("restart"), o.restartState});
                say(o, QStringLiteral("server restarted after %1 documents (%2)").arg(saved).arg(rc));
                restarted = true;
            }
        }
        if (!running)
            break;
    }
    *seconds = clock.nsecsElapsed() / 1e9;
    for (int d = 0; d < o.desks; ++d) {
        QProcess &p = *procs[std::size_t(d)];
        // Reaps the process without a limit of time; the loop above has seen them all stop, so
        // this returns soon. The read after it picks up whatever arrived between the last pass and
        // the end.
        p.waitForFinished(-1);
        readLines(p, reports[std::size_t(d)], pending[std::size_t(d)]);
        // A desk ended by a signal has no exit code of its own, so it is given -1. check treats
        // any value but 0 as a fault unless the desk is the one killed on purpose.
        reports[std::size_t(d)].exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    return reports;
}

// Compares three things: the stored rows with one another, the stored entries with those the desks
// reported, and the balances and stock with figures worked out anew. A fault does not stop it; the
// rest of the checks still run, so one run shows everything that is wrong. It must be called after
// the desks have ended, since it reads the tables one after another.
bool check(const Company &c, const Run &o, const std::vector<DeskReport> &reports, bool onServer)
{
    data::Connection db;
    schema::openCompanyConnection(db, c.company, c.user);
    int faults = 0;
    // The single way a fault is recorded: it is printed and counted, and the count decides the
    // result. A new check that only calls `say` would not make the run fail.
    const auto fault = [&](const QString &what) {
        say(o, QStringLiteral("FAULT: ") + what);
        ++faults;
    };
    // Gives a query's rows as text, the cells joined with a bar. A query of one column gives the
    // bare value, which is why the entry lists further down can be compared directly with numbers
    // turned into text.
    const auto rowsOf = [&](const QString &sql, const data::Params &params = {}) {
        QStringList rows;
        for (data::Recordset rs(db, sql, params); !rs.EOF(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.fieldCount(); ++i)
                cells << rs.value(i).toStringOr();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    };
    // The statement handed in selects the offending rows, so finding nothing means the rule holds.
    // A whole set of bad rows counts as one fault, and at most five of them are shown.
    const auto none = [&](const QString &what, const QString &sql) {
        const QStringList found = rowsOf(sql);
        if (!found.isEmpty())
            fault(what + QStringLiteral(": ") + found.mid(0, 5).join(QStringLiteral("; ")));
    };

    // No desk met an error but the lock wait; every desk not killed ended well.
    for (const DeskReport &r : reports) {
        for (const QString &e : r.errors)
            fault(QStringLiteral("desk %1 said: %2").arg(r.desk).arg(e));
        // Lock waits are kept apart in `locked` and are no fault, as the desk saves again after
        // one. An exit code is asked only of desks that were not killed.
        if (!r.killed && r.exitCode != 0)
            fault(QStringLiteral("desk %1 ended with %2").arg(r.desk).arg(r.exitCode));
        // The desk was stopped in its second note, so one note must have been reported before it.
        // Another number means the kill came at the wrong place and the fault tested something
        // else.
        if (r.killed && r.saved.value(QStringLiteral("inward")).size() != 1)
            fault(QStringLiteral("desk %1 was killed in its second note's save, yet saved %2")
                      .arg(r.desk).arg(r.saved.value(QStringLiteral("inward")).size()));
        if (!r.killed)
            for (const QString &kind : kinds())
                if (int(r.saved.value(kind).size()) != o.count)
                    fault(QStringLiteral("desk %1 saved %2 %3s of %4").arg(r.desk).arg(r.saved.value(kind).size())
                              .arg(kind).arg(o.count));
    }

    // Every number once in its series; every entry once.
    none(QStringLiteral("an invoice number taken twice"),
         QStringLiteral("select chlnno, count(*) from InvHead where entrytype='Invoice' group by chlnno having count(*)>1"));
    // No filter on the type: invoices, bills, delivery challans, material receipts and issue slips
    // share one row of entry numbers in InvHead, though each kind has its own series of document
    // numbers.
    none(QStringLiteral("an entry number taken twice"),
         QStringLiteral("select ENTRYNO, count(*) from InvHead group by ENTRYNO having count(*)>1"));
    none(QStringLiteral("a goods inward number taken twice"),
         QStringLiteral("select Ginno, count(*) from GINHead where entrytype='AgPO' group by Ginno having count(*)>1"));
    none(QStringLiteral("a bill number taken twice"),
         QStringLiteral("select chlnno, count(*) from InvHead where invtype='SupPurchase' group by chlnno having count(*)>1"));
    none(QStringLiteral("a receipt number taken twice"),
         QStringLiteral("select receiptno, count(*) from PayRecHeader where entrytype='R' group by receiptno "
                        "having count(*)>1"));
    none(QStringLiteral("a voucher entry taken twice"),
         QStringLiteral("select EntryNo, count(*) from PayRecHeader group by EntryNo having count(*)>1"));
    none(QStringLiteral("a goods inward entry taken twice"),
         QStringLiteral("select entryno, count(*) from GINHead group by entryno having count(*)>1"));
    // The journals are checked from their postings in `account`. A voucher has two lines there
    // with the same numbers, so counting rows would report every good voucher; what must not occur
    // is one number under two different entries, and the next check looks at it the other way
    // round.
    none(QStringLiteral("a journal number taken by two vouchers"),
         QStringLiteral("select chlnno, count(distinct EntryNo) from account where type='JV' group by chlnno "
                        "having count(distinct EntryNo)>1"));
    none(QStringLiteral("a journal entry taken by two vouchers"),
         QStringLiteral("select EntryNo, count(distinct chlnno) from account where type='JV' group by EntryNo "
                        "having count(distinct chlnno)>1"));

    // Each series runs from 1 without a gap: a number is taken only by a save that commits.
    const auto gapless = [&](const QString &what, const QString &number, const QString &rows) {
        // The numbers 1, 2, 4 fail because the largest is 4 for 3 rows, and 1, 1, 3 fail because
        // only 2 of the 3 differ, though smallest and largest look right. An empty series passes:
        // its count is 0, so no row comes back.
        none(what, QStringLiteral("select count(*), min(%1), max(%1) from %2 having count(*) > 0 and "
                                  "(min(%1) <> 1 or max(%1) <> count(*) or count(distinct %1) <> count(*))")
                       .arg(number, rows));
    };
    gapless(QStringLiteral("a gap in the invoice numbers"), QStringLiteral("chlnno"),
            QStringLiteral("InvHead where entrytype='Invoice'"));
    gapless(QStringLiteral("a gap in the goods inward numbers"), QStringLiteral("Ginno"),
            QStringLiteral("GINHead where entrytype='AgPO'"));
    gapless(QStringLiteral("a gap in the bill numbers"), QStringLiteral("chlnno"),
            QStringLiteral("InvHead where invtype='SupPurchase'"));
    gapless(QStringLiteral("a gap in the receipt numbers"), QStringLiteral("receiptno"),
            QStringLiteral("PayRecHeader where entrytype='R'"));
    gapless(QStringLiteral("a gap in the delivery challan numbers"), QStringLiteral("chlnno"),
            QStringLiteral("InvHead where invtype='SUBCDC'"));
    // The four seeded receipts hold 1 to 4, so the desks' own must carry on from 5.
    gapless(QStringLiteral("a gap in the material receipt numbers"), QStringLiteral("chlnno"),
            QStringLiteral("InvHead where invtype='MR'"));
    gapless(QStringLiteral("a gap in the issue slip numbers"), QStringLiteral("chlnno"),
            QStringLiteral("InvHead where invtype='IS'"));
    // Production entries sit in the same table under the type WIP with batch 0. The type keeps
    // them out here, or the smallest number would be 0.
    gapless(QStringLiteral("a gap in the transfers' batch numbers"), QStringLiteral("bno"),
            QStringLiteral("wipHeader where type='Transfer'"));
    gapless(QStringLiteral("a gap in the customer orders' serial numbers"), QStringLiteral("amendmentno"),
            QStringLiteral("POHeader where potype='EI'"));
    // The seeded supplier orders share this table with the customers' orders, so an entry number
    // given to a new order must also stay clear of 678 to 681.
    none(QStringLiteral("an order entry taken twice"),
         QStringLiteral("select entryno, count(*) from POHeader group by entryno having count(*)>1"));
    gapless(QStringLiteral("a gap in the PLA deposits' entry numbers"), QStringLiteral("entryno"),
            QStringLiteral("PLACr where trantype=1"));
    none(QStringLiteral("a pay slip twice for one employee and month"),
         QStringLiteral("select EmpNo, MMYYYY, count(*) from PAYROLLTranS group by EmpNo, MMYYYY having count(*)>1"));
    none(QStringLiteral("a transfer entry taken twice"),
         QStringLiteral("select EntryNO, count(*) from wipHeader group by EntryNO having count(*)>1"));
    // Each number is taken once before counting, since a voucher's two lines would otherwise make
    // the count twice the largest number. The subquery has an alias because some SQL engines
    // refuse one without it.
    gapless(QStringLiteral("a gap in the journal numbers"), QStringLiteral("chlnno"),
            QStringLiteral("(select distinct chlnno from account where type='JV') j"));
    // Lines and postings carry their document's number.
    none(QStringLiteral("an invoice or bill line under another number than its head's"),
         QStringLiteral("select d.ENTRYNO, d.chlnno, h.chlnno from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO "
                        "where d.chlnno<>h.chlnno"));
    // The head keeps its number in two columns, Ginno and Ginno1. Both must be the same, so that a
    // number changed at the last moment of a save has reached both and the line too.
    none(QStringLiteral("a goods inward line under another number than its head's"),
         QStringLiteral("select d.entryno, d.ginno, h.Ginno from GINdetl d join GINHead h on h.entryno=d.entryno "
                        "where d.ginno<>h.Ginno or h.Ginno1<>h.Ginno"));
    // A posting matches an InvHead document by entry, number and type, or a receipt by entry and
    // number. Journal vouchers are left out, as their postings are the document here.
    none(QStringLiteral("a posting of no stored document"),
         QStringLiteral("select a.EntryNo, a.chlnno, a.type from account a where not exists (select 1 from InvHead h "
                        "where h.ENTRYNO=a.EntryNo and h.chlnno=a.chlnno and h.invtype=a.type) and not exists "
                        "(select 1 from PayRecHeader p where p.EntryNo=a.EntryNo and p.receiptno=a.chlnno) and a.type<>'JV'"));

    // Each supplier order's line stands at its quantity less what its supplier's notes received of it.
    none(QStringLiteral("an order line's balance is not its quantity less the notes' receipts"),
         QStringLiteral("select l.entryno, l.BalQty, l.quantity from PODetail l where l.entryno between %1 and %2 and "
                        "abs(l.BalQty - (l.quantity - (select ifnull(sum(d.okqty), 0) from GINdetl d join GINHead h on "
                        "h.entryno=d.entryno where h.entrytype='AgPO' and h.supCode=l.custcode and h.PONo=l.PONO and "
                        "d.POSRNO=1 and d.materialcode=200))) > 0.0001")
             .arg(orderEntry(0)).arg(orderEntry(Orders - 1)));
    // Every note was received against its order: the check above counted them all.
    none(QStringLiteral("a note's line against no order"),
         QStringLiteral("select d.entryno from GINdetl d join GINHead h on h.entryno=d.entryno where not exists "
                        "(select 1 from PODetail l where l.custcode=h.supCode and l.PONO=h.PONo and l.SRNO=d.POSRNO)"));

    // The documents stored are the ones the desks saved, each desk's under its user.
    for (const DeskReport &r : reports) {
        // The same step from desk to user as in the seeding. Rows seeded with user code 0 fall
        // under no desk, so they do not count as documents nobody reported.
        const int user = 1 + r.desk;
        const QStringList invoices = rowsOf(QStringLiteral("select ENTRYNO from InvHead where entrytype='Invoice' and "
                                                           "usercode=? order by ENTRYNO"), {user});
        const QStringList notes = rowsOf(QStringLiteral("select entryno from GINHead where usercode=? order by entryno"),
                                         {user});
        const QStringList bills = rowsOf(QStringLiteral("select ENTRYNO from InvHead where invtype='SupPurchase' and "
                                                        "usercode=? order by ENTRYNO"), {user});
        const QStringList receipts = rowsOf(QStringLiteral("select EntryNo from PayRecHeader where usercode=? order by "
                                                           "EntryNo"), {user});
        const QStringList challans = rowsOf(QStringLiteral("select ENTRYNO from InvHead where invtype='SUBCDC' and "
                                                           "usercode=? order by ENTRYNO"), {user});
        const QStringList materials = rowsOf(QStringLiteral("select ENTRYNO from InvHead where invtype='MR' and "
                                                            "usercode=? order by ENTRYNO"), {user});
        const QStringList slips = rowsOf(QStringLiteral("select ENTRYNO from InvHead where invtype='IS' and "
                                                        "usercode=? order by ENTRYNO"), {user});
        const QStringList transfers = rowsOf(QStringLiteral("select EntryNO from wipHeader where type='Transfer' and "
                                                            "usercode=? order by EntryNO"), {user});
        const QStringList productions = rowsOf(QStringLiteral("select EntryNO from wipHeader where type='WIP' and "
                                                              "usercode=? order by EntryNO"), {user});
        const QStringList orders = rowsOf(QStringLiteral("select entryno from POHeader where potype='EI' and usercode=? "
                                                         "order by entryno"), {user});
        // Deposits are told apart by challan number instead of user. Desk 2 has the block from
        // 3001 to 3999, for k from 0 to 998, so the blocks do not overlap as long as a desk saves
        // fewer than a thousand.
        const QStringList deposits = rowsOf(QStringLiteral("select entryno from PLACr where trantype=1 and GAR7ChNo between "
                                                           "? and ? order by entryno"),
                                            {depositChallan(r.desk, 0), depositChallan(r.desk, 998)});
        // Pay slips are found by the employee numbers of the desk's block and its month, June to
        // September by desk % 4. The entry a desk reports for this kind is thus compared with an
        // employee number.
        const QStringList payslips = rowsOf(QStringLiteral("select EmpNo from PAYROLLTranS where EmpNo between ? and ? and "
                                                           "MMYYYY=? order by EmpNo"),
                                            {slipEmployee(r.desk, 0), slipEmployee(r.desk, 998),
                                             rt::Variant(rt::Date::fromYmd(2012, slipMonth(r.desk), 1))});
        // Distinct, because both lines of a voucher carry its entry number while the desk reports
        // it once.
        const QStringList journals = rowsOf(QStringLiteral("select distinct EntryNo from account where type='JV' and "
                                                           "usercode=? order by EntryNo"), {user});
        // Sorted as numbers before they become text, to match the queries' order: as text 10 would
        // come before 9. A kind the desk never saved gives an empty list, which equals an empty
        // result.
        const auto said = [&](const QString &kind) {
            std::vector<long long> e = r.saved.value(kind);
            std::sort(e.begin(), e.end());
            QStringList t;
            for (long long v : e)
                t << QString::number(v);
            return t;
        };
        // Comparing the lists whole finds both kinds of error: a document reported but not stored,
        // and one stored but not reported, such as a save carried out twice after a lost
        // connection.
        if (invoices != said(QStringLiteral("invoice")))
            fault(QStringLiteral("desk %1: invoices stored %2, saved %3").arg(r.desk)
                      .arg(invoices.join(','), said(QStringLiteral("invoice")).join(',')));
        if (bills != said(QStringLiteral("bill")))
            fault(QStringLiteral("desk %1: bills stored %2, saved %3").arg(r.desk)
                      .arg(bills.join(','), said(QStringLiteral("bill")).join(',')));
        if (receipts != said(QStringLiteral("receipt")))
            fault(QStringLiteral("desk %1: receipts stored %2, saved %3").arg(r.desk)
                      .arg(receipts.join(','), said(QStringLiteral("receipt")).join(',')));
        if (challans != said(QStringLiteral("challan")))
            fault(QStringLiteral("desk %1: delivery challans stored %2, saved %3").arg(r.desk)
                      .arg(challans.join(','), said(QStringLiteral("challan")).join(',')));
        if (materials != said(QStringLiteral("material")))
            fault(QStringLiteral("desk %1: material receipts stored %2, saved %3").arg(r.desk)
                      .arg(materials.join(','), said(QStringLiteral("material")).join(',')));
        if (slips != said(QStringLiteral("slip")))
            fault(QStringLiteral("desk %1: issue slips stored %2, saved %3").arg(r.desk)
                      .arg(slips.join(','), said(QStringLiteral("slip")).join(',')));
        if (transfers != said(QStringLiteral("transfer")))
            fault(QStringLiteral("desk %1: transfers stored %2, saved %3").arg(r.desk)
                      .arg(transfers.join(','), said(QStringLiteral("transfer")).join(',')));
        if (journals != said(QStringLiteral("journal")))
            fault(QStringLiteral("desk %1: journals stored %2, saved %3").arg(r.desk)
                      .arg(journals.join(','), said(QStringLiteral("journal")).join(',')));
        // Pointers to the lists above, so nothing is copied; they are used only within this turn
        // of the loop, while the lists live.
        const std::pair<const QStringList *, const char *> more[] = {
            {&productions, "production"}, {&orders, "order"}, {&deposits, "deposit"}, {&payslips, "payslip"}};
        for (const auto &[stored, kind] : more)
            if (*stored != said(QString::fromLatin1(kind)))
                fault(QStringLiteral("desk %1: %2 stored %3, saved %4").arg(r.desk).arg(QString::fromLatin1(kind))
                          .arg(stored->join(','), said(QString::fromLatin1(kind)).join(',')));
        // For the killed desk this is the test of the fault itself: had the interrupted save left
        // its head behind, that entry would be stored here without having been reported.
        if (notes != said(QStringLiteral("inward")))
            fault(QStringLiteral("desk %1: notes stored %2, saved %3").arg(r.desk)
                      .arg(notes.join(','), said(QStringLiteral("inward")).join(',')));
    }

    // Every document whole: its line, and the invoice its two postings, balanced.
    none(QStringLiteral("an invoice without its line"),
         QStringLiteral("select h.ENTRYNO from InvHead h where h.entrytype='Invoice' and (select count(*) from InvDtl d "
                        "where d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno) <> 1"));
    none(QStringLiteral("an invoice without its postings"),
         QStringLiteral("select h.ENTRYNO from InvHead h where h.entrytype='Invoice' and (select count(*) from account a "
                        "where a.EntryNo=h.ENTRYNO and a.chlnno=h.chlnno and a.type=h.invtype) <> 2"));
    // Only the amounts are compared here. An invoice with no postings has a null sum, which
    // satisfies no comparison, so it is the count of two just above that finds it.
    none(QStringLiteral("an invoice whose postings are not its net"),
         QStringLiteral("select h.ENTRYNO from InvHead h where h.entrytype='Invoice' and abs(h.netamt - (select "
                        "sum(a.DR) from account a where a.EntryNo=h.ENTRYNO and a.chlnno=h.chlnno and "
                        "a.type=h.invtype)) > 0.005"));
    none(QStringLiteral("a bill without its line"),
         QStringLiteral("select h.ENTRYNO from InvHead h where h.invtype='SupPurchase' and (select count(*) from InvDtl d "
                        "where d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno) <> 1"));
    // The credit side is summed for a bill, because the supplier is credited with the net amount;
    // for an invoice it was the debit side, the customer's.
    none(QStringLiteral("a bill without its postings"),
         QStringLiteral("select h.ENTRYNO from InvHead h where h.invtype='SupPurchase' and abs(h.netamt - (select "
                        "sum(a.CR) from account a where a.EntryNo=h.ENTRYNO and a.chlnno=h.chlnno and "
                        "a.type='SupPurchase')) > 0.005"));
    none(QStringLiteral("a receipt without its line or postings"),
         QStringLiteral("select h.EntryNo from PayRecHeader h where (select count(*) from PayRecDtl d where "
                        "d.EntryNo=h.EntryNo) <> 1 or abs(h.totalamt - (select sum(a.DR) from account a where "
                        "a.EntryNo=h.EntryNo and a.chlnno=h.receiptno and a.type='Receipt')) > 0.005"));
    none(QStringLiteral("a journal voucher not of its two lines"),
         QStringLiteral("select EntryNo, chlnno, count(*) from account where type='JV' group by EntryNo, chlnno "
                        "having count(*) <> 2"));
    none(QStringLiteral("a delivery challan without its line"),
         QStringLiteral("select h.ENTRYNO from InvHead h where h.invtype='SUBCDC' and (select count(*) from InvDtl d "
                        "where d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno) <> 1"));
    // Each receipt line still to go back by what the customer's challans sent of it.
    none(QStringLiteral("a receipt line's pending return is not its quantity less the challans' returns"),
         QStringLiteral("select m.ENTRYNO, m.outwardpending, m.Quantity from InvDtl m join InvHead mh on mh.ENTRYNO=m.ENTRYNO "
                        "where mh.invtype='MR' and abs(m.outwardpending - (m.Quantity - (select ifnull(sum(d.Quantity), 0) "
                        "from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO and h.chlnno=d.chlnno where "
                        "h.invtype='SUBCDC' and h.partycode=mh.partycode and d.productcode=m.productcode and "
                        "d.challanno=m.billnoi))) > 0.0001"));
    // The seeded receipts are checked along with the desks' documents, so their lines must keep
    // the head's entry and number as well.
    none(QStringLiteral("a material receipt or issue slip without its line"),
         QStringLiteral("select h.ENTRYNO from InvHead h where h.invtype in ('MR', 'IS') and (select count(*) from InvDtl d "
                        "where d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno) <> 1"));
    none(QStringLiteral("a transfer without its line"),
         QStringLiteral("select h.EntryNO from wipHeader h where h.type='Transfer' and (select count(*) from wipDetail d "
                        "where d.entryno=h.EntryNO) <> 1"));
    none(QStringLiteral("a production entry without its line"),
         QStringLiteral("select h.EntryNO from wipHeader h where h.type='WIP' and (select count(*) from wipDetail d "
                        "where d.entryno=h.EntryNO) <> 1"));
    // Each customer's order's line open at its quantity: no invoice quotes it.
    none(QStringLiteral("a customer's order without its one open line"),
         QStringLiteral("select h.entryno from POHeader h where h.potype='EI' and (select count(*) from PODetail d where "
                        "d.entryno=h.entryno and d.BalQty=d.quantity and d.rem='N' and d.PONO=h.PONo) <> 1"));
    none(QStringLiteral("a goods inward note without its line"),
         QStringLiteral("select h.entryno from GINHead h where (select count(*) from GINdetl d where d.entryno=h.entryno) <> 1"));
    // Looks the other way from the checks above: those start at a head and count its lines, this
    // one starts at lines and postings and looks for the head. Lines of a save cut off before its
    // head was stored show only here.
    none(QStringLiteral("lines without their head"),
         QStringLiteral("select d.ENTRYNO from InvDtl d where not exists (select 1 from InvHead h where h.ENTRYNO=d.ENTRYNO) "
                        "union all select d.entryno from GINdetl d where not exists (select 1 from GINHead h where "
                        "h.entryno=d.entryno) union all select a.EntryNo from account a where a.type<>'Receipt' and not "
                        "exists (select 1 from InvHead h where h.ENTRYNO=a.EntryNo) and a.type<>'JV' union all select a.EntryNo from "
                        "account a where a.type='Receipt' and not exists (select 1 from PayRecHeader h where "
                        "h.EntryNo=a.EntryNo) union all select d.EntryNo from PayRecDtl d where not exists (select 1 "
                        "from PayRecHeader h where h.EntryNo=d.EntryNo)"));
    // Grouped by type as well as by entry and number, since different kinds of document can have
    // the same numbers. Half a paisa is allowed for, because the sums are floating point.
    none(QStringLiteral("a document's ledger lines out of balance"),
         QStringLiteral("select type, EntryNo, chlnno, sum(DR) - sum(CR) from account group by type, EntryNo, chlnno "
                        "having abs(sum(DR) - sum(CR)) > 0.005"));

    // Balances and stock as the documents say: the desks' own figures against the shared queries.
    QMap<int, double> owed;   // ledger -> debit balance from what the desks saved
    // These totals come from the figure functions in load.h, given the desk and the k it reported,
    // and not from the database. A row stored with a wrong amount therefore cannot agree with
    // itself here.
    double flangesSold = 0, barsReceived = 0, framesMade = 0, deposited = 0;
    for (const DeskReport &r : reports) {
        for (int k : r.savedK.value(QStringLiteral("invoice"))) {
            // Desk 3 with k 2 sold 1 + 5 % 3 = 3 flanges, so Bharat owes 600 more and the sales
            // ledger goes down by 600. Debits are positive throughout this loop, and each document
            // adds as much as it takes away.
            const double q = invoiceQuantity(r.desk, k);
            owed[customerOf(r.desk)] += q * FlangeRate;
            owed[SalesLedger] -= q * FlangeRate;
            flangesSold += q;
        }
        for (int k : r.savedK.value(QStringLiteral("inward")))
            barsReceived += inwardQuantity(r.desk, k);
        for (int k : r.savedK.value(QStringLiteral("production")))
            framesMade += productionQuantity(r.desk, k);
        for (int k : r.savedK.value(QStringLiteral("deposit")))
            deposited += depositAmount(r.desk, k);
        for (int k : r.savedK.value(QStringLiteral("bill"))) {
            // Desk 1 with k 0 has 1 + 7 % 5 = 3 bars at 40, so 120 is credited to Metal Mart and
            // debited to purchases. The rate must be the one the desk types, or both ledgers are
            // off.
            const double amount = billQuantity(r.desk, k) * Round20Rate;
            owed[supplierOf(r.desk)] -= amount;
            owed[PurchaseLedger] += amount;
        }
        for (int k : r.savedK.value(QStringLiteral("journal"))) {
            owed[PurchaseLedger] += journalAmount(r.desk, k);
            owed[Cash] -= journalAmount(r.desk, k);
        }
        for (int k : r.savedK.value(QStringLiteral("receipt"))) {
            owed[customerOf(r.desk)] -= receiptAmount(r.desk, k);
            owed[Cash] += receiptAmount(r.desk, k);
        }
    }
    // The last day of the financial year the openings begin in April 2012, so the balances and
    // stock take in the whole year's documents.
    const rt::Date yearEnd = rt::Date::fromYmd(2013, 3, 31);
    for (int ledger : {Acme, Bharat, SalesLedger, Steel, Metal, PurchaseLedger,
                       Cash}) {
        const double balance = accounts::ledgerBalanceAt(db, ledger, yearEnd);
        // A ledger that no saved document touched is not in the map and is given as 0, so it is
        // checked to stand at nothing.
        if (std::abs(balance - owed.value(ledger)) > 0.005)
            fault(QStringLiteral("ledger %1 stands at %2, the documents say %3").arg(ledger).arg(balance)
                      .arg(owed.value(ledger)));
    }
    // Tests an item in two ways: the program's stock figure against the expected one, and the sum
    // of the document lines against the movement. With 48 flanges sold, 99952 is expected on hand
    // and the lines must come to |99952 - 100000| = 48. Only the flange's opening is known here;
    // another item with an opening would need its own.
    const auto stockFault = [&](int item, double expected, const QString &linesSql) {
        const double onHand = stock::onHand(db, item, yearEnd);
        const double lines = db.scalar(linesSql).toDoubleOr(0);
        if (std::abs(onHand - expected) > 1e-6 || std::abs(lines - std::abs(expected - (item == Flange ? FlangeOpening : 0))) > 1e-6)
            fault(QStringLiteral("item %1: on hand %2, lines %3, the desks' documents say %4").arg(item).arg(onHand)
                      .arg(lines).arg(expected));
    };
    stockFault(Flange, FlangeOpening - flangesSold,
               QStringLiteral("select ifnull(sum(d.Quantity), 0) from InvDtl d join InvHead h on h.ENTRYNO=d.ENTRYNO "
                              "where h.entrytype='Invoice' and d.productcode=100"));
    stockFault(Round10, barsReceived,
               QStringLiteral("select ifnull(sum(okqty), 0) from GINdetl where materialcode=200"));
    // The frames made, and the flat bar they took, checked at each save against the stock left.
    for (const auto &[item, expected] : {std::pair{Frame, framesMade}, std::pair{FlatBar, FlatOpening - FlatPerFrame * framesMade}}) {
        // Ten frames take 20 of the flat bar, so 99980 must be left of 100000. Two desks that both
        // checked the stock and then wrote over each other's change would show here as too much or
        // too little bar.
        const double onHand = stock::onHand(db, item, yearEnd);
        if (std::abs(onHand - expected) > 1e-6)
            fault(QStringLiteral("item %1: on hand %2, the desks' production entries say %3").arg(item).arg(onHand)
                      .arg(expected));
    }
    // Every June deposit reached both carried openings after it, none lost to another's.
    for (const auto &[month, opened] : {std::pair{QStringLiteral("2012-07-01"), JulyPla},
                                         std::pair{QStringLiteral("2012-08-01"), AugustPla}}) {
        // June comes before both openings, so each rises by the full sum of the deposits. A single
        // deposit of 1200 takes 5000 to 6200 and 6000 to 7200. An update lost between two desks
        // leaves the opening short by that deposit.
        const double pla = db.scalar(QStringLiteral("select pla from OpeningMaster where sdate=?"), {month}).toDoubleOr(0);
        if (std::abs(pla - (opened + deposited)) > 0.005)
            fault(QStringLiteral("the PLA opening of %1 stands at %2, the deposits say %3").arg(month).arg(pla)
                      .arg(opened + deposited));
    }
    // With the notes counting the receipts (D "Y"), a bill moves no stock.
    stockFault(Round20, 0, QStringLiteral("select 0"));

    int saved = 0, locked = 0;
    for (const DeskReport &r : reports) {
        for (const auto &e : r.saved)
            saved += int(e.size());
        locked += r.locked;
    }
    // The lock waits are shown for information, so that one can tell whether the desks met at all
    // in a run; they do not affect the result.
    say(o, QStringLiteral("%1 desks on %2: %3 documents saved, %4 lock waits met and saved again, %5 faults")
            .arg(o.desks).arg(onServer ? QStringLiteral("the server") : QStringLiteral("one file")).arg(saved).arg(locked)
            .arg(faults));
    return faults == 0;
}

// Puts the times of all the desks together before taking the percentile, so it speaks of the saves
// as a whole and not of an average desk.
Figures figuresOf(const std::vector<DeskReport> &reports, double seconds)
{
    Figures f;
    std::vector<double> times;
    for (const DeskReport &r : reports)
        times.insert(times.end(), r.times.begin(), r.times.end());
    f.documents = int(times.size());
    // Counts the documents against the time the whole run took: 39 saved in 3 seconds give 13 a
    // second, however many desks shared them. A time of zero gives 0 instead of a division by
    // zero.
    f.perSecond = seconds > 0 ? f.documents / seconds : 0;
    f.p95Ms = percentile95(times);
    return f;
}

} // namespace load
