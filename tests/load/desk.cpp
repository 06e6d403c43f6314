// One desk of the load test: a program of its own, signed in to the company, saving documents
// through the screens' own save procedures, each message box answered by a script.

#include "tests/load/load.h"
#include "tests/load/entries.h"

#include "platform/forms/form.h"
#include "platform/forms/lastresort.h"
#include "platform/forms/testing.h"
#include "platform/system/system.h"
#include "accounts/frmjv.h"
#include "accounts/frmrecptissueent.h"
#include "excise/frmplacredit.h"
#include "payroll/frmpayslipentry.h"
#include "production/frmwip.h"
#include "sales/frmpo.h"
#include "jobwork/frmdeliverychallan.h"
#include "jobwork/frmmaterialreceipt.h"
#include "stores/frmissueslip.h"
#include "stores/frmtransferstock.h"
#include "purchase/frmginentry.h"
#include "purchase/frmpurchase.h"
#include "sales/frminvoice.h"
#include "schema/schema.h"
#include "state/runstate.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>
#include <functional>

namespace load {

namespace {

// Each line is flushed at once: stdout into a pipe is buffered in blocks, so without it "ready"
// could sit in the buffer while the desk blocks in fgets, and "inside inward" would be lost when
// the desk is killed in its sleep.
void say(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// A code outside these four gives a null string, so the screen would be entered with an empty
// party name.
QString partyName(int code)
{
    switch (code) {
    case Acme: return QStringLiteral("Acme Engineering");
    case Bharat: return QStringLiteral("Bharat Forge");
    case Steel: return QStringLiteral("Steel Traders");
    case Metal: return QStringLiteral("Metal Mart");
    default: return {};
    }
}

// The goods inward screen that, when told, stops in the middle of a save: its head and lines
// written, the write still open, until the desk is killed.
class StoppingInward : public frmGINEntry {
public:
    int stopAt = 0;   // the note, counted from 1, whose save stops; 0: none
    // Counts the line writes that came back from the base class, not the documents: a save that
    // got past its lines and is then tried again counts once more.
    int saves = 0;

protected:
    // The base call comes first, so the head and lines are already written when the count is
    // checked; if it throws, the count does not move. With stopAt 3 the first two calls return as
    // usual and the third one stops.
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override
    {
        frmGINEntry::writeLines(connection, headKey);
        // The count is raised before the test, so it is at least 1 here and a stopAt of 0 can
        // never match.
        if (++saves == stopAt) {
            say(QStringLiteral("inside inward"));
            // The time is in seconds. A desk not killed within these two minutes returns from here
            // and its save runs on to the end.
            QThread::sleep(120);
        }
    }
};

// The desk's k-th document of each kind.
InvoiceFigures invoiceOf(int desk, int k)
{
    // The values go to the members by position, here and in the functions below, so a member added
    // or moved in the struct needs the same change here. The order, tax and tariff that
    // enterInvoice also looks at are not given and keep their defaults.
    return {partyName(customerOf(desk)), QStringLiteral("FL-100"), QStringLiteral("Flange 100 NB"), QStringLiteral("NOS"),
            invoiceQuantity(desk, k), FlangeRate, rt::Date::fromYmd(2012, 6, 20), QStringLiteral("Sales Account")};
}
InwardFigures inwardOf(int desk, int k)
{
    // Desk and k together make the challan number, so no two notes of a run share one: desk 2 with
    // k 5 gives "DC-2-5". The order comes from orderOf(desk), so all notes of one desk are
    // received against the same order.
    return {partyName(supplierOf(desk)), QStringLiteral("DC-%1-%2").arg(desk).arg(k),
            QString::number(orderNumber(orderOf(desk))),
            rt::Date::fromYmd(2012, 6, 20), rt::Date::fromYmd(2012, 6, 19), rt::Date::fromYmd(2012, 6, 15),
            QStringLiteral("RM-10"), QStringLiteral("MS Round 10 mm"), 1000, inwardQuantity(desk, k), Round10Rate};
}
BillFigures billOf(int desk, int k)
{
    // Numbered like the inward challans, with a prefix of its own: desk 2 with k 5 gives "B-2-5".
    return {partyName(supplierOf(desk)), QStringLiteral("B-%1-%2").arg(desk).arg(k), rt::Date::fromYmd(2012, 6, 25),
            rt::Date::fromYmd(2012, 6, 24), QStringLiteral("RM-20"), QStringLiteral("MS Round 20 mm"), QStringLiteral("KG"),
            billQuantity(desk, k), Round20Rate, QStringLiteral("Purchase A/c")};
}
VoucherFigures receiptOf(int desk, int k)
{
    return {rt::Date::fromYmd(2012, 6, 26), QStringLiteral("Cash"), partyName(customerOf(desk)), receiptAmount(desk, k)};
}
JournalFigures journalOf(int desk, int k)
{
    return {rt::Date::fromYmd(2012, 6, 27), QStringLiteral("Purchase A/c"), QStringLiteral("Cash"), journalAmount(desk, k)};
}
ChallanFigures challanOf(int desk, int k)
{
    // One receipt number decides the customer, the customer's challan and the receipt quoted, so
    // they must all come from it: receipt 4 gives "JW-4", number 4 and the customer of receipt 4,
    // which need not be customerOf(desk).
    const int receipt = jobReceiptOf(desk);
    return {partyName(jobReceiptCustomer(receipt)), rt::Date::fromYmd(2012, 6, 28), QStringLiteral("CS-300"),
            QStringLiteral("Casting 300"), QStringLiteral("NOS"), QStringLiteral("Turning"), challanQuantity(desk, k), 15,
            QStringLiteral("JW-%1").arg(receipt), receipt, rt::Date::fromYmd(2012, 6, 10)};
}
MaterialFigures materialOf(int desk, int k)
{
    return {partyName(customerOf(desk)), QStringLiteral("MR-%1-%2").arg(desk).arg(k), QStringLiteral("Turning"),
            rt::Date::fromYmd(2012, 6, 12), QStringLiteral("CS-300"), QStringLiteral("Casting 300"),
            materialQuantity(desk, k), 15};
}
SlipFigures slipOf(int desk, int k)
{
    return {QStringLiteral("Shop Floor"), rt::Date::fromYmd(2012, 6, 29), QStringLiteral("CS-300"),
            QStringLiteral("Casting 300"), QStringLiteral("NOS"), slipQuantity(desk, k)};
}
TransferFigures transferOf(int desk, int k)
{
    // Casting and Machined are the codes of the two items; each must stay next to its own part
    // number and description, because enterTransfer passes code and text to the screen separately.
    return {rt::Date::fromYmd(2012, 6, 29), Casting, QStringLiteral("CS-300"), QStringLiteral("Casting 300"), Machined,
            QStringLiteral("CS-301"), QStringLiteral("Casting 301 Machined"), QStringLiteral("NOS"),
            transferQuantity(desk, k), 15};
}

ProductionFigures productionOf(int desk, int k)
{
    return {rt::Date::fromYmd(2012, 6, 21), QStringLiteral("FR-400"), QStringLiteral("Frame 400"), QStringLiteral("Turning"),
            productionQuantity(desk, k), 0, QStringLiteral("RM-50"), QStringLiteral("MS Flat 50"),
            QStringLiteral("KG"), FlatPerFrame, FlatRate};
}
OrderFigures salesOrderOf(int desk, int k)
{
    return {partyName(customerOf(desk)), salesOrderNumber(desk, k), rt::Date::fromYmd(2012, 6, 18), QStringLiteral("FL-100"),
            QStringLiteral("Flange 100 NB"), QStringLiteral("NOS"), salesOrderQuantity(desk, k), FlangeRate};
}
DepositFigures depositOf(int desk, int k)
{
    // The remainder keeps the day between 1 and 28: desk 0 deposits on 1 June, desk 27 on 28 June,
    // and desk 28 is back on 1 June.
    return {rt::Date::fromYmd(2012, 6, 1 + desk % 28), depositChallan(desk, k), depositAmount(desk, k)};
}
PaySlipFigures paySlipOf(int desk, int k)
{
    // Every slip of a desk is for the same month, so k has to change the employee. The payment
    // date is the 28th, a day that every month has.
    return {slipEmployee(desk, k), rt::Date::fromYmd(2012, slipMonth(desk), 1), rt::Date::fromYmd(2012, slipMonth(desk), 28),
            26, 8000, slipNet(desk, k)};
}

// One save through `save`, again while another desk holds the lock; says how it went.
bool g_away = false;   // the desk said the server is away and has not saved since

// Waits until the server answers again.
void waitForServer()
{
    // At most 600 pauses of 100 ms, about a minute plus the time the queries take. It returns
    // quietly even when no answer came, and the caller finds that out from its next try.
    for (int i = 0; i < 600; ++i) {
        try {
            run::CompanyConnection().scalar(QStringLiteral("SELECT 1"));
            return;
        } catch (const rt::Error &) {
            QThread::msleep(100);
        }
    }
}

// The messages shown since the last look: the lock waits and the server's absence noted, any
// other said as an error.
bool othersSince(forms::testing::DialogScript &script, std::size_t &seen, const QString &kind, bool *locked,
                 bool *away)
{
    // The script keeps all messages of the run, and seen is the index of the first one not yet
    // looked at. With seen at 3 and five messages shown, numbers 3 and 4 are sorted and seen
    // becomes 5. The two flags are only ever raised here, so the caller must start them at false.
    const auto shown = script.messages();
    QStringList others;
    for (; seen < shown.size(); ++seen) {
        if (isLockWait(shown[seen].prompt))
            *locked = true;
        else if (isServerAway(shown[seen].prompt))
            *away = true;
        else
            others << shown[seen].prompt;
    }
    // One outage gives one "lost" line, however many tries run into it, because g_away stays set
    // until a save succeeds.
    if (*away && !g_away) {
        say(QStringLiteral("lost %1").arg(kind));
        g_away = true;
    }
    if (!others.isEmpty())
        say(QStringLiteral("error %1 %2").arg(kind, others.join(QLatin1String(" | "))));
    // True tells saveDocument to give the document up; its error line has then been said already.
    return !others.isEmpty();
}

// A handler run as the program's event loop runs it: an error it lets go is shown in a message
// (a read of the entry meeting the server away says so, as a save does).
void asClicked(const std::function<void()> &handler)
{
    // Catches everything, so a failing handler does not end the desk. The reported error becomes a
    // message in the script, where the next othersSince sorts it like any other.
    try {
        handler();
    } catch (...) {
        forms::reportEscapedError(std::current_exception());
    }
}

// Takes one document from entry to a final line, either "saved" or "error", and returns nothing: a
// failed document does not stop the ones after it. The form is filled once, and a save that is
// tried again uses the fields as they stand.
void saveDocument(forms::testing::DialogScript &script, std::size_t &seen, const QString &kind, int k,
                  const std::function<void()> &enter, const std::function<bool()> &save,
                  const std::function<long long()> &entry)
{
    // Entered again while the server was away for a read of it.
    for (;;) {
        // An entry cut short by the server may have left the form half filled, so the whole of it
        // is run again. The loop ends with an entry that did not meet the server away, or with any
        // other message.
        asClicked(enter);
        bool lockedInEntry = false, awayInEntry = false;
        if (othersSince(script, seen, kind, &lockedInEntry, &awayInEntry))
            return;
        // A lock wait during entry is only reported; it does not cause the entry to be repeated.
        if (lockedInEntry)
            say(QStringLiteral("locked %1 entry").arg(kind));
        if (!awayInEntry)
            break;
        waitForServer();
    }
    // Tries that met the server away use up the 200 as well as those that met a lock.
    for (int attempt = 0; attempt < 200; ++attempt) {
        say(QStringLiteral("begin %1").arg(kind));
        // A new clock for each try, so the time reported is that of the successful save alone,
        // without earlier tries, pauses or waits for the server.
        QElapsedTimer clock;
        clock.start();
        bool saved = false;
        // If save throws, the assignment never happens and saved stays false; the message shown by
        // asClicked then tells why.
        asClicked([&] { saved = save(); });
        const double ms = clock.nsecsElapsed() / 1e6;
        bool locked = false, away = false;
        // Looked at before saved: a save that returned true but showed some other message counts
        // as an error, not as saved.
        if (othersSince(script, seen, kind, &locked, &away))
            return;
        if (saved) {
            g_away = false;
            // The fields are kind, entry number, milliseconds and k, as in "saved bill 17 42.125
            // 3". The entry number is asked for only here, after a successful save.
            say(QStringLiteral("saved %1 %2 %3 %4").arg(kind).arg(entry()).arg(ms, 0, 'f', 3).arg(k));
            return;
        }
        // Tested before the lock, so a try that met both waits for the server and goes round again
        // without a "locked" line.
        if (away) {
            waitForServer();
            continue;
        }
        // A refusal with neither a lock nor an absent server behind it would not pass by waiting,
        // so it is not tried again.
        if (!locked) {
            say(QStringLiteral("error %1 not saved, nothing said").arg(kind));
            return;
        }
        // The pause is 5 to 34 ms, drawn at random so that desks turned away together do not all
        // come back at the same moment.
        say(QStringLiteral("locked %1").arg(kind));
        // As a clerk would: a moment, then SAVE again.
        QThread::msleep(unsigned(5 + QRandomGenerator::global()->bounded(30)));
    }
    say(QStringLiteral("error %1 still locked after 200 tries").arg(kind));
}

} // namespace

// Returns 0 once all rounds are done, even if some documents failed, since those are told only by
// their "error" lines. Returns 3 if the start signal never came; exceptions are left to deskMain.
int runDesk(const Company &company, int desk, int count, int busyMs, int stopAt)
{
    // Must come before the assignments to the run state below, or it would wipe them.
    run::resetRunState();
    sys::setSleepScale(0);
    sys::setProgramFolder(company.base + QStringLiteral("/Program"));
    run::ProgramPath = company.base + QStringLiteral("/Program");
    run::BasePath = company.base;
    schema::openCompanyConnection(run::CompanyConnection(), company.company, company.user);
    // Zero, which is also what a missing --busy-ms gives, leaves the connection's own timeout in
    // place. The connection has to be open before this.
    if (busyMs > 0)
        run::CompanyConnection().setBusyTimeout(busyMs);
    run::CompanyCode = 3;
    run::LoginUserId = 1 + desk;   // each desk's documents carry its user
    run::CurrentRoleId = 2;
    // The accounting year and the current month must hold the dates of the documents; the fixed
    // dates in the figures above all lie in June 2012.
    run::YearStartDate = rt::Date::fromYmd(2012, 4, 1);
    run::YearEndDate = rt::Date::fromYmd(2013, 3, 31);
    run::YearCode = QStringLiteral("12/13");
    run::MonthStartDate = rt::Date::fromYmd(2012, 6, 1);
    run::MonthEndDate = rt::Date::fromYmd(2012, 6, 30);
    {
        // The script and seen are shared by all the saves below and must stay together, since seen
        // is an index into the script's messages. The enclosing block ends the script before the
        // forms are reset.
        forms::testing::DialogScript script;   // every message box of the desk, answered by its default
        std::size_t seen = 0;
        frmInvoice &invoice = forms::Default<frmInvoice>();
        // The shared goods inward screen is the one that can stop in the middle of a save.
        auto *stopping = new StoppingInward;
        stopping->stopAt = stopAt;
        // The slot has to be filled before Default is asked for the inward screen below, since the
        // loop saves through the reference it returns.
        forms::defaultSlot<frmGINEntry>() = stopping;
        forms::FormRegistry::add(stopping);
        frmGINEntry &inward = forms::Default<frmGINEntry>();
        frmPurchase &bill = forms::Default<frmPurchase>();
        frmRecptIssueEnt &receipt = forms::Default<frmRecptIssueEnt>();
        frmJV &journal = forms::Default<frmJV>();
        FRMDELIVERYCHALLAN &challan = forms::Default<FRMDELIVERYCHALLAN>();
        frmMaterialReceipt &material = forms::Default<frmMaterialReceipt>();
        FrmIssueSlip &slip = forms::Default<FrmIssueSlip>();
        frmtransferstock &transfer = forms::Default<frmtransferstock>();
        FRMWIP &production = forms::Default<FRMWIP>();
        frmPO &order = forms::Default<frmPO>();
        frmPLACredit &deposit = forms::Default<frmPLACredit>();
        frmPaySlipEntry &payslip = forms::Default<frmPaySlipEntry>();
        // All screens are shown before "ready", so the cost of loading them falls outside the
        // timed saves.
        invoice.show();
        inward.show();
        bill.show();
        receipt.show();
        journal.show();
        challan.show();
        material.show();
        slip.show();
        transfer.show();
        production.show();
        order.show();
        deposit.show();
        payslip.show();
        say(QStringLiteral("ready"));
        char go[16];
        // The desk blocks here until the parent writes a line, so that several desks can be set
        // off together. What the line says is ignored; only the end of the input matters.
        if (!std::fgets(go, sizeof go, stdin))
            return 3;   // the parent went away before the start
        // Each round saves one document of each of the 13 kinds, so a count of 10 means up to 130
        // documents, the kinds mixed rather than one after another.
        for (int k = 0; k < count; ++k) {
            saveDocument(script, seen, QStringLiteral("invoice"), k, [&] { enterInvoice(invoice, invoiceOf(desk, k)); }, [&] { return invoice.saverecord(); },
                         [&] { return (long long)rt::Val(invoice.txtentryno->Text()); });
            saveDocument(script, seen, QStringLiteral("inward"), k, [&] { enterInward(inward, inwardOf(desk, k)); }, [&] { return inward.saverecord(); },
                         [&] { return (long long)inward.EntryNo; });
            saveDocument(script, seen, QStringLiteral("bill"), k, [&] { enterBill(bill, billOf(desk, k)); }, [&] { return bill.saverecord(); },
                         [&] { return (long long)rt::Val(bill.txtEntryno->Text()); });
            // ShownVoucher may be dereferenced only after a successful save: enterVoucher empties
            // it, and saveDocument asks for the entry number only when save returned true.
            saveDocument(script, seen, QStringLiteral("receipt"), k, [&] { enterVoucher(receipt, receiptOf(desk, k)); }, [&] { return receipt.saverecord(); },
                         [&] { return (long long)receipt.ShownVoucher->entryNo; });
            saveDocument(script, seen, QStringLiteral("journal"), k, [&] { enterJournal(journal, journalOf(desk, k)); }, [&] { return journal.saverecord(); },
                         [&] { return (long long)rt::Val(journal.txtEntryno->Text()); });
            saveDocument(script, seen, QStringLiteral("challan"), k, [&] { enterChallan(challan, challanOf(desk, k)); }, [&] { return challan.saverecord(); },
                         [&] { return (long long)rt::Val(challan.txtentryno->Text()); });
            saveDocument(script, seen, QStringLiteral("material"), k, [&] { enterMaterial(material, materialOf(desk, k)); }, [&] { return material.saverecord(); },
                         [&] { return (long long)rt::Val(material.txtentryno->Text()); });
            saveDocument(script, seen, QStringLiteral("slip"), k, [&] { enterSlip(slip, slipOf(desk, k)); }, [&] { return slip.saverecord(); },
                         [&] { return (long long)slip.EntryNumber; });
            saveDocument(script, seen, QStringLiteral("transfer"), k, [&] { enterTransfer(transfer, transferOf(desk, k)); }, [&] { return transfer.saverecord(); },
                         [&] { return (long long)rt::Val(transfer.txtEntNo->Text()); });
            saveDocument(script, seen, QStringLiteral("production"), k, [&] { enterProduction(production, productionOf(desk, k)); }, [&] { return production.saverecord(); },
                         [&] { return (long long)rt::Val(production.txtEntNo->Text()); });
            saveDocument(script, seen, QStringLiteral("order"), k, [&] { enterOrder(order, salesOrderOf(desk, k)); }, [&] { return order.saverecord(); },
                         [&] { return (long long)rt::Val(order.txtentryno->Text()); });
            saveDocument(script, seen, QStringLiteral("deposit"), k, [&] { enterDeposit(deposit, depositOf(desk, k)); }, [&] { return deposit.saverecord(); },
                         [&] { return (long long)rt::Val(deposit.txtEntryNo->Text()); });
            // A pay slip is reported by its employee number in place of an entry number.
            saveDocument(script, seen, QStringLiteral("payslip"), k, [&] { enterPaySlip(payslip, paySlipOf(desk, k)); }, [&] { return payslip.savrecord(); },
                         [&] { return (long long)slipEmployee(desk, k); });
        }
    }
    forms::FormRegistry::resetAll();
    run::resetRunState();
    return 0;
}

int deskMain(const QStringList &args)
{
    // A name that is missing, or that stands last without a value, gives an empty string, which
    // toInt turns into 0. So without --count nothing is saved, and without --stop-at no save
    // stops.
    const auto valueOf = [&](const char *name) {
        const int i = int(args.indexOf(QString::fromLatin1(name)));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    try {
        return runDesk({valueOf("--base"), valueOf("--company"), valueOf("--user")}, valueOf("--desk").toInt(),
                       valueOf("--count").toInt(), valueOf("--busy-ms").toInt(), valueOf("--stop-at").toInt());
    } catch (const rt::Error &e) {
        say(QStringLiteral("error desk ") + e.description());
    } catch (const std::exception &e) {
        say(QStringLiteral("error desk ") + QString::fromUtf8(e.what()));
    }
    // Reached only after an exception, such as a company that cannot be opened, so the parent can
    // tell it from the 0 and 3 of runDesk.
    return 2;
}

} // namespace load
