// The walk's runs of registers, returns and statements through their screens, and the settings
// that change what the documents post or count switched in the settings screen. A run changes no
// stored row outside its own work tables (a checksum of every table by SQL, before and after);
// each register's closing for a period is the opening of the next; what it shows agrees with the
// stored documents, summed here by plain SQL.

#include "tests/walk/walkfixture.h"

#include "accounts/frmfinalaccounts.h"
#include "accounts/frminventryitem.h"
#include "accounts/frmoppartygroupledger.h"
#include "app/utilities/frmutility.h"
#include "common/stockonhand.h"
#include "excise/excisereports.h"
#include "excise/frmer1.h"
#include "excise/frmrptdsa.h"
#include "platform/forms/constants.h"
#include "platform/runtime/functions.h"
#include "purchasereg/rptrawmartialpurchasereg.h"
#include "sales/rptinvoice.h"
#include "salesreg/rptsalesreg.h"
#include "state/settings.h"
#include "tests/export/packagepeer.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace walk {

namespace {

// Reads a figure as a screen shows it. The grouping commas go before the parse, so a shown
// 1,23,456.50 comes back as 123456.5.
double shownNumber(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    return rt::Val(t);
}

} // namespace

// Must run before the other runs of a walk. It sets up the preview counter and the package peer
// that exportSales reads, and empties the tallies that switchSettings moves between.
void WalkTest::prepareRuns()
{
    // The templates the runs print, and their previews closed as they open.
    QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
    for (const char *name : {"RptDSA.rpt", "RptDSANIL.rpt", "RepoPLARegister.rpt", "rptER1.rpt", "rptInvoicelaser1.rpt", "CommbinedAccountofInputs1.rpt"}) {
        // A template already in the walk's folder is kept, so a second call copies nothing over
        // it.
        const QString to = folder->path(QStringLiteral("Reports/") + QString::fromLatin1(name));
        if (!QFile::exists(to))
            QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + QString::fromLatin1(name), to);
    }
    // The counter is handed over once here. exportSales compares m_previews before and after a
    // print to tell whether a preview came up.
    countPreviews(m_previews);
    // The accounting package the export posts to, a stand-in on a loopback socket.
    m_package.reset();
    // The old peer is destroyed by the reset above before the new one is made on the same
    // package.db. A plain assignment would build the new one while the old still held the file.
    m_package = std::make_unique<exporttest::PackagePeer>(folder->path(QStringLiteral("package.db")));
    m_package->useInSettings();
    // The program's own wait: a loaded machine answers a long walk's later exports in over a second.
    app::settings::setValue(QStringLiteral("ExportTimeout"), QStringLiteral("30"));
    // Receipts by each kind of document and slips out are tallied from nil for a new walk.
    // switchSettings later adds or takes off these whole tallies, so amounts left from an earlier
    // walk would shift its expected stock.
    m_ginIn.clear();
    m_billIn.clear();
    m_slipsOut.clear();
}

// Keeps receipts in two tallies per item, whichever kind of document is counted as receiving stock
// at the time. switchSettings needs both when it swaps one for the other. An item not yet seen
// starts at zero.
void WalkTest::noteReceipt(bool inward, int item, double quantity) { (inward ? m_ginIn : m_billIn)[item] += quantity; }

// Slips are noted here whether or not they count as issues at present, because switchSettings adds
// or removes the whole tally when that setting turns.
void WalkTest::noteSlip(int item, double quantity) { m_slipsOut[item] += quantity; }

// ---- The checksums ---------------------------------------------------------------------------

const QString &WalkTest::checksumSql()
{
    // One statement over every stored table: its rows, the sum of each number column, the day
    // numbers of each date column and the lengths and a digest of each text column.
    static QString sql[2];
    data::Connection &cn = db();
    // The text is built at the first call for each kind of database and kept for the life of the
    // process. Tables or columns created after that call are not in the sums.
    QString &out = sql[cn.onServer() ? 1 : 0];
    if (!out.isEmpty())
        return out;
    std::vector<QStringList> columns;
    // Both branches give the same triple of table, column and declared type, which the loop below
    // relies on. Views are left out on the server by the BASE TABLE test and on a file by
    // type='table'. Temporary tables do not appear in a file's sqlite_master, so the registers'
    // temp work tables stay out of the sums.
    if (cn.onServer())
        columns = rows(QStringLiteral("SELECT c.table_name, c.column_name, c.data_type FROM information_schema.columns c JOIN "
                                      "information_schema.tables t ON t.table_schema=c.table_schema AND t.table_name=c.table_name "
                                      "WHERE c.table_schema=? AND t.table_type='BASE TABLE' AND c.column_name<>'rowid' "
                                      "ORDER BY c.table_name, c.ordinal_position"),
                       {cn.serverSchema()});
    else
        for (const QStringList &t : rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                                                        "'sqlite%' ORDER BY name")))
            for (const QStringList &c : rows(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {t[0]}))
                columns.push_back({t[0], c[0], c[1]});
    // A column a run is meant to write is summed on its own: the export's mark.
    const auto apart = [](const QString &table, const QString &column) {
        // A column set apart gets a label of its own, table and column joined by a dot.
        // checksums() lowers it to invhead.exporttally, the name exportSales gives as the one
        // thing it may change, so the rest of InvHead is still compared.
        return table.compare(QLatin1String("InvHead"), Qt::CaseInsensitive) == 0 &&
               column.compare(QLatin1String("exporttally"), Qt::CaseInsensitive) == 0;
    };
    std::map<QString, QStringList> sums;
    std::map<QString, QStringList> columnsApart;
    for (const QStringList &c : columns) {
        // Two figures are kept per column, its sum and its count of values that are not null. A
        // column holding 5, null and 0 gives sum 5 and count 2; if the null became 0 the sum would
        // stay at 5 but the count would go to 3.
        const QString type = c[2].toUpper(), name = data::Connection::quoteName(c[1]);
        QString e;
        // The sum of an empty or all-null column is null, and a null joined by || would make the
        // table's whole line null and hide its other columns. The coalesce in each of the three
        // forms prevents that.
        if (type.startsWith(QLatin1String("DATE")) || type.startsWith(QLatin1String("TIMESTAMP")))
            e = QStringLiteral("coalesce(sum(julianday(CAST(%1 AS TEXT))), 0)").arg(name);
        else if (type.startsWith(QLatin1String("TEXT")) || type.startsWith(QLatin1String("MEMO")) ||
                 type.contains(QLatin1String("CHAR")) || type == QLatin1String("USER-DEFINED"))
            // The text's length and its content: a hash of it on the server, where its first
            // space, a and e fall on a file.
            e = cn.onServer() ? QStringLiteral("coalesce(sum(length(%1)), 0) || ':' || coalesce(sum(CAST(hashtext(CAST(%1 AS TEXT)) "
                                               "AS bigint)), 0)")
                                    .arg(name)
                              : QStringLiteral("coalesce(sum(length(%1)), 0) || ':' || coalesce(sum(instr(%1, ' ')), 0) || ':' || "
                                               "coalesce(sum(instr(%1, 'a')), 0) || ':' || coalesce(sum(instr(%1, 'e')), 0)")
                                    .arg(name);
        else
            e = QStringLiteral("coalesce(sum(CAST(%1 AS REAL)), 0)").arg(name);
        (apart(c[0], c[1]) ? columnsApart[c[0] + QLatin1Char('.') + c[1]] : sums[c[0]])
            << QStringLiteral("CAST(%1 AS TEXT)").arg(e) << QStringLiteral("CAST(count(%1) AS TEXT)").arg(name);
    }
    QStringList parts;
    // Each part returns two columns, a label and one text of the row count followed by the column
    // figures, parted by colons. A table of three rows with one number column holding 5, null and
    // 0 reads as 3, then its sum of 5, then 2. The like shape of the parts lets them be joined
    // with UNION ALL.
    const auto part = [&](const QString &name, const QStringList &s, const QString &table, const QString &where) {
        parts << QStringLiteral("SELECT %1, CAST(count(*) AS TEXT) || ':' || %2 FROM %3%4")
                     .arg(data::Connection::quote(name), s.join(QStringLiteral(" || ':' || ")), data::Connection::quoteName(table), where);
    };
    for (const auto &[table, s] : sums) {
        // The account table alone gives two lines, so that a run allowed to write the result line
        // can still be held to leaving the postings as they were.
        if (table.compare(QLatin1String("account"), Qt::CaseInsensitive) != 0) {
            part(table, s, table, QString());
            continue;
        }
        // The profit and loss account's result line apart: the statement writes it.
        part(table, s, table, QStringLiteral(" WHERE coalesce(type, '')<>'SupPurchase' OR EntryNo IS NOT NULL"));
        // The two conditions share out the rows with none missed and none counted twice. A row of
        // null type would fail a bare type<>'SupPurchase' and fall out of both; the coalesce above
        // puts it with the postings.
        part(QStringLiteral("account result line"), s, table, QStringLiteral(" WHERE type='SupPurchase' AND EntryNo IS NULL"));
    }
    // The table is read back from the label, so InvHead.exporttally is selected from InvHead.
    for (const auto &[column, s] : columnsApart)
        part(column, s, column.section(QLatin1Char('.'), 0, 0), QString());
    out = parts.join(QStringLiteral(" UNION ALL "));
    return out;
}

// Runs the one statement and keys its lines by label in lower case. The result is a snapshot: a
// run takes one before it opens its screen and hands it to checkUntouched afterwards.
std::map<QString, QString> WalkTest::checksums()
{
    std::map<QString, QString> out;
    for (const QStringList &l : rows(checksumSql()))
        out[l[0].toLower()] = l[1];
    return out;
}

// Takes the sums again and compares them with the caller's earlier snapshot, skipping the labels
// in own. Those are the labels of checksumSql, so "account" exempts the postings but not "account
// result line". The changed tables are gathered and reported in a single fault.
void WalkTest::checkUntouched(const std::map<QString, QString> &before, const QStringList &own, const std::string &what)
{
    const std::map<QString, QString> after = checksums();
    QStringList changed;
    for (const auto &[table, sum] : after) {
        if (own.contains(table, Qt::CaseInsensitive))
            continue;
        // A label that the earlier snapshot lacks counts as a change too.
        const auto it = before.find(table);
        if (it == before.end() || it->second != sum)
            changed << table;
    }
    if (!changed.isEmpty())
        fault(what + " changed stored rows of " + changed.join(QLatin1String(", ")).toStdString());
}

// ---- The daily stock account -----------------------------------------------------------------

void WalkTest::runDailyStock(testsupport::RandomAmounts &r)
{
    useReportControl(m_report);
    // An item the invoices clear, then the tariff heading of every item, each over a whole month
    // and then the next (whole or in part): the first run carries its closing into the second,
    // which opens at it.
    const Item &it = m_items[std::size_t(r.between(0, 1))];
    // The start is one of the first three months of the year, and the second period is the month
    // after it. With a year opening on 1 April, a draw of 2 gives June and then July.
    const rt::Date first = monthStart(run::YearStartDate, int(r.between(0, 2)));
    const rt::Date second = monthStart(first, 1);
    // When the second period is partial it ends 0 to 27 days after its first day, which keeps it
    // inside the month even for a February of 28 days.
    const rt::Date periods[2][2] = {{first, monthEnd(first)},
                                    {second, r.chance(50) ? monthEnd(second)
                                                          : rt::Date(second.serial() + r.between(0, 27))}};
    // Taken before the screen opens, so that whatever the screen writes while opening is compared
    // as well.
    const std::map<QString, QString> before = checksums();
    FrmRptDSA &f = screen<FrmRptDSA>();
    f.CheckBox1->setValue(forms::vbUnchecked);
    for (const bool byHeading : {false, true}) {
        const QString key = byHeading ? QStringLiteral("7307") : it.part;
        forms::ComboBox *box = byHeading ? f.cmbtarrif : f.cmbproduct;
        int at = -1;
        // The box is searched for the exact text rather than trusting a position, since its order
        // depends on what the walk has entered. When the key is absent, at stays -1 and the run
        // ends with a fault.
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i) == key)
                at = i;
        if (at < 0) {
            fault("the daily stock account does not list " + key.toStdString());
            answerAsClerk();
            return;
        }
        (byHeading ? f.cmbproduct : f.cmbtarrif)->setText(QString());
        // The other box has just been emptied, so an item left from the first pass does not stand
        // beside the heading in the second.
        box->setListIndex(at);
        // Starts afresh for each key, so an item's closing is never compared with the heading's
        // opening.
        double closing = 0;
        for (int p = 0; p < 2; ++p) {
            const rt::Date from = periods[p][0], to = periods[p][1];
            const std::string period = "the daily stock account of " + key.toStdString() + " " +
                                       dayText(from) + " to " + dayText(to);
            f.dtpfrom->setValue(rt::Variant(from));
            f.dtpto->setValue(rt::Variant(to));
            // Messages of earlier runs are dropped first, so any found after the click belong to
            // this period. One message is enough for a fault, and the break then skips the key's
            // remaining period, whose opening would have nothing to be compared with.
            dialogs->clear();
            f.cmdOk->raiseClick();
            if (!dialogs->messages().empty()) {
                fault(period + " said: " + dialogs->messages().front().prompt.toStdString());
                break;
            }
            // Ordered by seq because the first row's manuop is taken as the period's opening and
            // the last row's manucl as its closing. The two columns between are summed over all
            // rows.
            const std::vector<QStringList> account =
                rows(QStringLiteral("SELECT coalesce(manuop, 0), coalesce(manuqty, 0), coalesce(Col12, 0), coalesce(manucl, 0) "
                                    "FROM TmpDSA ORDER BY seq"));
            // No opening and nothing moved: no rows, an account at nil.
            double opening = account.empty() ? 0.0 : account.front()[0].toDouble(), made = 0, cleared = 0;
            for (const QStringList &row : account) {
                made += row[1].toDouble();
                cleared += row[2].toDouble();
            }
            const double shownClosing = account.empty() ? 0.0 : account.back()[3].toDouble();
            // What the documents moved in the period: production in, excise invoices out.
            const QString of = byHeading ? QStringLiteral("h.chptcode=1") : QStringLiteral("d.productcode=%1").arg(it.code);
            // Invoice lines are joined to their heads by both entry number and invoice number. For
            // the heading run the item test gives way to chapter code 1, the code this run pairs
            // with 7307.
            const double invoiced = number(
                QStringLiteral("SELECT coalesce(sum(d.Quantity), 0) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO AND "
                               "h.chlnno=d.chlnno WHERE h.invtype='EI' AND %1 AND h.clientcode=? AND h.chlndt>=? AND h.chlndt<=?")
                    .arg(of),
                {run::CompanyCode, rt::Variant(from), rt::Variant(to)});
            const double produced = number(QStringLiteral("SELECT coalesce(sum(productqty), 0) FROM wipHeader WHERE %1 AND "
                                                          "type<>'Cost' AND EntryDate>=? AND EntryDate<=?")
                                               .arg(byHeading ? QStringLiteral("ChptCode=1") : QStringLiteral("productcode=%1").arg(it.code)),
                                           {rt::Variant(from), rt::Variant(to)});
            // The tolerance is half of the third decimal place, so quantities that differ by 0.001
            // are reported while rounding noise in the sums is not.
            if (std::abs(cleared - invoiced) > 0.0005 || std::abs(made - produced) > 0.0005)
                fault(period + " clears " + figure(cleared) + " and makes " + figure(made) + "; the invoices clear " +
                      figure(invoiced) + " and production makes " + figure(produced));
            // The account must add up by its own figures, whatever the documents say: opening at
            // 10 with 5 made and 3 cleared, it has to close at 12.
            if (std::abs(shownClosing - (opening + made - cleared)) > 0.0005)
                fault(period + " opens at " + figure(opening) + " and closes at " + figure(shownClosing) + " after " +
                      figure(made) + " made and " + figure(cleared) + " cleared");
            // Stored opening stock is dated the first day of the year, so it can be compared only
            // when the item's period starts on that day, which happens when the month drawn is the
            // first. Later months are held by the carry check below.
            if (!byHeading && from.serial() == run::YearStartDate.serial()) {
                const double stored = number(QStringLiteral("SELECT coalesce(sum(QTY), 0) FROM OPDSAPRODUCT WHERE Productcode=? AND "
                                                            "ENTRYdt=?"),
                                             {it.code, rt::Variant(run::YearStartDate)});
                if (std::abs(opening - stored) > 0.0005)
                    fault(period + " opens at " + figure(opening) + ", the item's opening stock is " + figure(stored));
            }
            // The second period starts the day after the first ends, so nothing can move between
            // the closing kept from the last pass and this opening.
            if (p == 1 && std::abs(opening - closing) > 0.0005)
                fault(period + " opens at " + figure(opening) + ", the month before closed at " + figure(closing));
            closing = shownClosing;
        }
    }
    answerAsClerk();
    // The account's own carry and the heading openings are its to write.
    checkUntouched(before, {QStringLiteral("tmpdsa"), QStringLiteral("dsaitemcarry"), QStringLiteral("opdsa")},
                   "the daily stock account");
    took("daily stock account");
}

// ---- The sales register's months --------------------------------------------------------------

namespace {

// A month register's grid against the documents of each month: the month's figure in column
// `column`, the closing to the month's end in column 4, whole rupees shown.
template <class Register, class Fault, class Sum>
void checkMonths(Register &f, int column, const char *what, Fault fault, Sum sum)
{
    // The documents' running total starts from nil, so the closing column is expected to count
    // from the start of the year with no balance brought forward. shownRunning keeps the closing
    // as the grid showed it, already rounded.
    double running = 0, shownRunning = 0;
    // Row 0 of the grid is its heading, so row 1 is the first month of the year. A count other
    // than twelve is reported, and the rows that are there are still checked.
    const int months = f.fa->Rows() - 1;
    if (months != 12)
        fault(std::string(what) + " shows " + std::to_string(months) + " months");
    for (int row = 1; row <= months; ++row) {
        const rt::Date from = monthStart(run::YearStartDate, row - 1), to = monthEnd(from);
        const double books = sum(from, to);
        running += books;
        const double shown = shownNumber(f.fa->TextMatrix(row, column)), closing = shownNumber(f.fa->TextMatrix(row, 4));
        const std::string month = std::string(what) + "'s " + f.fa->TextMatrix(row, 1).toStdString();
        // A figure rounded to whole rupees may be off by exactly 0.5, as 1234.50 is when shown as
        // 1235. The extra 1e-6 keeps floating-point noise at that edge from being reported.
        if (std::abs(shown - books) > 0.5 + 1e-6)
            fault(month + " shows " + figure(shown) + ", its documents make " + figure(books));
        if (std::abs(closing - running) > 0.5 + 1e-6)
            fault(month + " closes at " + figure(closing) + ", the documents to its end make " + figure(running));
        // Three rounded figures may disagree by a whole rupee and still be right. With 100.40
        // brought from the month before and 0.40 in this one, the grid shows 100 and 0, but 100.80
        // closes at 101. Row 1 has no earlier row to be set against.
        if (row > 1 && std::abs(closing - (shownRunning + shown)) > 1 + 1e-6)
            fault(month + " closes at " + figure(closing) + " after " + figure(shownRunning) + " and the month's " +
                  figure(shown));
        shownRunning = closing;
    }
}

} // namespace

// Checks both month registers with checkMonths. Their documents sit in the same InvHead table and
// differ by entrytype, so one query serves both.
void WalkTest::runSalesRegister(testsupport::RandomAmounts &)
{
    useReportControl(m_report);
    const std::map<QString, QString> before = checksums();
    const auto faultOf = [this](const std::string &text) { fault(text); };
    // Makes the summing function for one entry type. The inner lambda keeps the pointer itself,
    // which stays valid because callers pass string literals. Amounts are rounded to whole paise
    // row by row before they are added, so fractions of a paisa do not build up over a month.
    const auto invoices = [this](const char *entrytype) {
        return [this, entrytype](rt::Date from, rt::Date to) {
            return number(QStringLiteral("SELECT coalesce(sum(round(netamt * 100)), 0) / 100.0 FROM InvHead WHERE entrytype=? "
                                         "AND clientcode=? AND chlndt>=? AND chlndt<=?"),
                          {QString::fromLatin1(entrytype), run::CompanyCode, rt::Variant(from), rt::Variant(to)});
        };
    };
    // The register type is global state shared by the two screens, so it is set before each screen
    // is opened.
    run::RegisterType = QStringLiteral("All");   // as the sales launcher opens it
    checkMonths(screen<rptSalesReg>(), 3, "the sales register", faultOf, invoices("Invoice"));
    took("sales register");
    // As its launchers open it.
    run::RegisterType = QStringLiteral("Purchase");
    // The month's figure stands in column 2 here and in column 3 of the sales register; the
    // closing is in column 4 of both.
    checkMonths(screen<rptRawMartialPurchasereg>(), 2, "the purchase register", faultOf, invoices("Purchase"));
    took("purchase register");
    answerAsClerk();
    checkUntouched(before, {}, "the month register");
}

// ---- The ledger rebuild ------------------------------------------------------------------------

void WalkTest::rebuildLedgers(testsupport::RandomAmounts &)
{
    // Every document's lines written again as its save wrote them: the same ledgers, the same
    // paise, nothing else stored changed.
    const QString postings = QStringLiteral(
        "SELECT type, EntryNo, chlnno, ledgercode, sum(round(coalesce(DR, 0) * 100)), sum(round(coalesce(CR, 0) * 100)) FROM "
        "account WHERE EntryNo IS NOT NULL GROUP BY type, EntryNo, chlnno, ledgercode HAVING sum(round(coalesce(DR, 0) * 100))<>0 "
        "OR sum(round(coalesce(CR, 0) * 100))<>0 ORDER BY type, EntryNo, chlnno, ledgercode");
    // Postings are compared by document and ledger in whole paise, not row by row. Debits of 60
    // and 40 to one ledger in one document equal a single debit of 100, and groups that come to
    // nil on both sides are left out, so neither counts as a change. The fixed order lets the two
    // lists be compared directly.
    const std::vector<QStringList> was = rows(postings);
    const std::map<QString, QString> before = checksums();
    frmoppartygroupledger &f = screen<frmoppartygroupledger>();
    dialogs->clear();
    f.Command2->raiseClick();
    // All messages are joined before the comparison, so a second message beside the expected one
    // also fails it. The trailing space belongs to the expected text.
    const QString said = prompts().join(QLatin1String(" | "));
    answerAsClerk();
    if (said != QLatin1String("CLOSING OPENING ALL ITEM OF ALL YEAR END ")) {
        fault("the ledger rebuild said: " + said.toStdString());
        return;
    }
    const std::vector<QStringList> now = rows(postings);
    if (now != was) {
        std::string diff;
        std::size_t i = 0;
        // Finds the first place where the lists part, to be named in the fault. If postings A, B,
        // C became A, C, the loop stops at index 1 and the fault tells of B before and C now.
        // Where one list has run out, just the other side is given.
        while (i < was.size() && i < now.size() && was[i] == now[i])
            ++i;
        diff = i < was.size() ? " (was " + was[i].join(QLatin1Char('/')).toStdString() + ")" : std::string();
        diff += i < now.size() ? " (now " + now[i].join(QLatin1Char('/')).toStdString() + ")" : std::string();
        fault("the ledger rebuild changed what the documents post: " + std::to_string(was.size()) + " postings, now " +
              std::to_string(now.size()) + diff);
    }
    // The account rows are written anew, so their checksum may differ; the comparison of postings
    // above stands in for it. The stored result line has a label of its own and must be as it was.
    checkUntouched(before, {QStringLiteral("account")}, "the ledger rebuild");
    took("ledger rebuild");
}

// ---- The ledger view -------------------------------------------------------------------------

void WalkTest::runLedgerView(testsupport::RandomAmounts &r)
{
    useReportControl(m_report);
    static const char *const books[] = {"Cash", "Sales Account", "Purchase A/c", "VAT 12.5%", "Purchase VAT 12.5%"};
    // Half the time the ledger is one of the walk's parties, otherwise one of the book ledgers
    // that the invoices and bills post to by name.
    const QString ledger = r.chance(50) ? pick(r, r.chance(50)).name
                                        : QString::fromLatin1(books[r.between(0, std::int64_t(std::size(books)) - 1)]);
    const int code = int(number(QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname=?"), {ledger}));
    // The first period runs up to 40 days from the drawn day and the second ends 1 to 60 days
    // after it, both cut at the year's end.
    const rt::Date from = dayOf(r), cut = rt::Date(std::min(from.serial() + double(r.between(0, 40)), run::YearEndDate.serial()));
    const rt::Date to = rt::Date(std::min(cut.serial() + double(r.between(1, 60)), run::YearEndDate.serial()));
    const std::map<QString, QString> before = checksums();
    frminventryitem &f = screen<frminventryitem>();
    // Balances have a debit box and a credit box, and a hidden one counts as nil whatever text it
    // still holds. Visibility is asked relative to the parent, so the answer is right even if the
    // screen itself is not on display.
    const auto box = [](const forms::TextBox *t) { return t->isVisibleTo(t->parentWidget()) ? shownNumber(t->Text()) : 0.0; };
    double closing = 0;
    const rt::Date periods[2][2] = {{from, cut}, {rt::Date(cut.serial() + 1), to}};
    for (int p = 0; p < 2; ++p) {
        const rt::Date a = periods[p][0], b = periods[p][1];
        // If the first period already reaches the last day of the year, the second would begin a
        // day after it ends. With a year ending 31 March that would be 1 April to 31 March, so it
        // is skipped.
        if (a.serial() > b.serial())
            break;
        const std::string period = "the ledger of " + ledger.toStdString() + " " + dayText(a) + " to " +
                                   dayText(b);
        f.optparydtl->setValue(true);
        f.txtdata->setText(ledger);
        f.dtfrom->setValue(rt::Variant(a));
        f.dtto->setValue(rt::Variant(b));
        dialogs->clear();
        f.cmdShow->raiseClick();
        // Balances are signed with debit positive, so an opening shown as 500 on the credit side
        // becomes -500. Closing credit is read from txtbalvalue, while txtrecvalue and
        // txtissuvalue hold the period's debits and credits.
        const double opening = box(f.txtdroping) - box(f.txtcroping), debit = box(f.txtrecvalue),
                     credit = box(f.txtissuvalue), shownClosing = box(f.txtdrclosing) - box(f.txtbalvalue);
        // The opening is the ledger's stored opening value dated up to and including the first
        // day, plus all postings strictly before that day. Postings of the first day belong to the
        // period's movement below, so none is counted twice.
        const double booksOpening = number(
            QStringLiteral("SELECT (SELECT coalesce(sum(opvalue), 0) FROM opledger WHERE PARTYCODE=?1 AND ENTRYdt<=?2) + "
                           "(SELECT coalesce(sum(coalesce(DR, 0) - coalesce(CR, 0)), 0) FROM account WHERE ledgercode=?1 AND "
                           "chlndate<?2)"),
            {code, rt::Variant(a)});
        const std::vector<QStringList> moved =
            rows(QStringLiteral("SELECT coalesce(sum(DR), 0), coalesce(sum(CR), 0) FROM account WHERE ledgercode=? AND "
                                "chlndate>=? AND chlndate<=?"),
                 {code, rt::Variant(a), rt::Variant(b)});
        const double booksDebit = moved[0][0].toDouble(), booksCredit = moved[0][1].toDouble();
        if (std::abs(opening - booksOpening) > 0.005 || std::abs(debit - booksDebit) > 0.005 ||
            std::abs(credit - booksCredit) > 0.005)
            fault(period + " shows opening " + figure(opening) + ", debits " + figure(debit) + ", credits " + figure(credit) +
                  "; its postings make " + figure(booksOpening) + ", " + figure(booksDebit) + ", " + figure(booksCredit));
        // With the signs above, an opening of -500, debits of 200 and credits of 100 must close at
        // -400.
        if (std::abs(shownClosing - (opening + debit - credit)) > 0.005)
            fault(period + " closes at " + figure(shownClosing) + " after opening " + figure(opening) + ", debits " +
                  figure(debit) + " and credits " + figure(credit));
        if (p == 1 && std::abs(opening - closing) > 0.005)
            fault(period + " opens at " + figure(opening) + ", the period before closed at " + figure(closing));
        closing = shownClosing;
    }
    answerAsClerk();
    checkUntouched(before, {}, "the ledger view");
    took("ledger view");
}

// ---- The stock statement -----------------------------------------------------------------------

void WalkTest::runStockStatement(testsupport::RandomAmounts &r)
{
    // An item's movement over two periods, the second from the day after the first: each closes
    // at its opening and what moved, at the stock on hand of its last day, and opens the next.
    useReportControl(m_report);
    const Item &it = m_items[std::size_t(r.between(0, std::int64_t(m_items.size()) - 1))];
    const rt::Date from = dayOf(r), cut = rt::Date(std::min(from.serial() + double(r.between(0, 40)), run::YearEndDate.serial()));
    // Three times in ten the second period runs to the year's end, so that the closing takes in
    // all that was entered after the cut.
    const rt::Date to = r.chance(30) ? run::YearEndDate : rt::Date(std::min(cut.serial() + double(r.between(1, 60)), run::YearEndDate.serial()));
    const std::map<QString, QString> before = checksums();
    frminventryitem &f = screen<frminventryitem>();
    f.optitemdtl->setValue(true);
    // The choice is set up before the key press below, which brings up the lookup that takes it.
    // The item's first character serves as the key.
    pickInLookup(it.part);
    int key = it.part.at(0).toLatin1();
    f.txtdata->KeyPress(key);
    // The figures below are compared with this item's own stock, so a different item in the box
    // ends the run instead of raising a string of misleading faults.
    if (rt::Trim(f.txtdata->Text()) != it.part) {
        fault("the stock statement's lookup gave " + f.txtdata->Text().toStdString() + " for " + it.part.toStdString());
        answerAsClerk();
        return;
    }
    double closing = 0;
    const rt::Date periods[2][2] = {{from, cut}, {rt::Date(cut.serial() + 1), to}};
    for (int p = 0; p < 2; ++p) {
        const rt::Date a = periods[p][0], b = periods[p][1];
        if (a.serial() > b.serial())
            break;
        const std::string period = "the stock statement of " + it.part.toStdString() + " " + dayText(a) + " to " + dayText(b);
        f.dtfrom->setValue(rt::Variant(a));
        f.dtto->setValue(rt::Variant(b));
        dialogs->clear();
        f.cmdShow->raiseClick();
        const double opening = shownNumber(f.txtoping->Text()), in = shownNumber(f.txtrec->Text()),
                     out = shownNumber(f.txtiss->Text()), shownClosing = shownNumber(f.txtcloqty->Text());
        // Stock on hand is worked out apart from the screen, for the period's last day, and gives
        // the closing a second source. The sum of opening, receipts and issues alone would not
        // show an opening that was wrong to begin with.
        const double onHand = stock::onHand(db(), it.code, b);
        if (std::abs(shownClosing - (opening + in - out)) > 0.0005)
            fault(period + " closes at " + figure(shownClosing) + " after opening " + figure(opening) + ", receipts " +
                  figure(in) + " and issues " + figure(out));
        if (std::abs(shownClosing - onHand) > 0.0005)
            fault(period + " closes at " + figure(shownClosing) + ", the stock on hand is " + figure(onHand));
        if (p == 1 && std::abs(opening - closing) > 0.0005)
            fault(period + " opens at " + figure(opening) + ", the period before closed at " + figure(closing));
        closing = shownClosing;
    }
    answerAsClerk();
    checkUntouched(before, {}, "the stock statement");
    took("stock statement");
}

// ---- The final statements, the PLA register and the return -------------------------------------

void WalkTest::runStatements(testsupport::RandomAmounts &r)
{
    useReportControl(m_report);
    // Half the time the statements cover the whole year, otherwise they stop at a drawn day. Both
    // use the same dates and share one snapshot, so the last check covers the two together.
    const rt::Date to = r.chance(50) ? run::YearEndDate : dayOf(r);
    const std::map<QString, QString> before = checksums();
    {
        frmprofitloosac &f = screen<frmprofitloosac>();
        f.dtpfrom->setValue(rt::Variant(run::YearStartDate));
        f.dtpto->setValue(rt::Variant(to));
        dialogs->clear();
        f.Command1->raiseClick();
        // The result shown is the result line stored.
        const std::vector<QStringList> result =
            rows(QStringLiteral("SELECT coalesce(sum(amount), 0), count(*) FROM account WHERE type='SupPurchase' AND EntryNo IS NULL"));
        const double shown = rt::Val(f.txtfinal->Text());
        // A result other than nil must be stored as exactly one line; two lines of 750 for a shown
        // 1500 fail on the count though their sum agrees. A nil result may have no line at all,
        // which is why the count is tested only when the figure is not zero.
        if ((shown != 0 && result[0][1] != QLatin1String("1")) || std::abs(result[0][0].toDouble() - shown) > 0.005)
            fault("the profit and loss account showed " + f.txtfinal->Text().toStdString() + " and stored " +
                  result[0][1].toStdString() + " result lines of " + result[0][0].toStdString());
    }
    checkUntouched(before, {QStringLiteral("account result line")}, "the profit and loss account");
    {
        frmbalancesheet &f = screen<frmbalancesheet>();
        f.dtpfrom->setValue(rt::Variant(run::YearStartDate));
        f.dtpto->setValue(rt::Variant(to));
        dialogs->clear();
        f.Command1->raiseClick();
        // The two totals are compared as shown text, so they must agree to the last digit on the
        // screen with no tolerance.
        if (f.txtpurchase->Text() != f.txtsales->Text())
            fault("the balance sheet's sides differ: " + f.txtpurchase->Text().toStdString() + " and " +
                  f.txtsales->Text().toStdString());
    }
    answerAsClerk();
    checkUntouched(before, {QStringLiteral("account result line")}, "the balance sheet");
    took("final statements");
}

// Checks one month of the Cenvat register and returns its closing for the three heads: the credit,
// the education cess and the higher education cess. The caller hands that back as before for the
// next month. An empty before marks the first month, with nothing to compare, and an empty result
// means that no opening row was found.
std::vector<double> WalkTest::cenvatMonthCarried(const std::string &month, const std::vector<double> &before)
{
    const std::vector<QStringList> opening =
        rows(QStringLiteral("SELECT coalesce(BalanceAmount, 0), coalesce(Balanceedcess, 0), coalesce(Balancehedcess, 0) "
                            "FROM temp.tmpCenregOpening WHERE srno=1 ORDER BY seq LIMIT 1"));
    // The movement is all that follows the opening row in seq. The aggregates give one row even
    // when the table is empty, so moved[0] exists in any case; a missing opening is caught by the
    // test below.
    const std::vector<QStringList> moved = rows(QStringLiteral(
        "SELECT coalesce(sum(coalesce(cenvatcredit, 0) - coalesce(CenVatDebit, 0)), 0), coalesce(sum(coalesce(EdcessCredit, 0) "
        "- coalesce(EdcessDebit, 0)), 0), coalesce(sum(coalesce(HedcessCredit, 0) - coalesce(HedcessDebit, 0)), 0) FROM "
        "temp.tmpCenregOpening WHERE seq > (SELECT min(seq) FROM temp.tmpCenregOpening WHERE srno=1)"));
    if (opening.empty()) {
        fault(month + " wrote no opening: " + prompts().join(QLatin1String(" | ")).toStdString());
        return {};
    }
    std::vector<double> closing;
    for (std::size_t h = 0; h < 3; ++h) {
        // A head that opens at 1000 with credits of 300 and debits of 200 closes at 1100. The
        // opening is compared with the previous closing before that sum is made.
        const double open = opening[0][int(h)].toDouble();
        if (!before.empty() && std::abs(open - before[h]) > 0.005)
            fault(month + " opens head " + std::to_string(h + 1) + " at " + figure(open) + ", the month before closed at " +
                  figure(before[h]));
        closing.push_back(open + moved[0][int(h)].toDouble());
    }
    return closing;
}

void WalkTest::runExciseRegisters(testsupport::RandomAmounts &r)
{
    useReportControl(m_report);
    // The PLA and Cenvat registers both run over this month and the next; the return draws its own
    // month.
    const rt::Date first = monthStart(run::YearStartDate, int(r.between(0, 2)));
    const std::map<QString, QString> before = checksums();
    {
        // Two months of the PLA register, the first's closing the second's opening.
        rptPlaRegister &f = screen<rptPlaRegister>();
        double closing = 0;
        for (int p = 0; p < 2; ++p) {
            const rt::Date from = monthStart(first, p), to = monthEnd(from);
            f.dtFrom->setValue(rt::Variant(from));
            f.dtTo->setValue(rt::Variant(to));
            dialogs->clear();
            f.cmdOk->raiseClick();
            const std::vector<QStringList> opening =
                rows(QStringLiteral("SELECT coalesce(BalanceAmount, 0) FROM temp.tmpplaregister WHERE srno=0"));
            // Row srno 0 carries the balance brought in, so it is kept out of the movement.
            // Counting it in both would double the opening in the closing worked out below.
            const double moved = number(QStringLiteral("SELECT coalesce(sum(coalesce(PLACredit, 0) - coalesce(pladebit, 0)), 0) "
                                                       "FROM temp.tmpplaregister WHERE srno<>0"));
            if (opening.empty()) {
                fault("the PLA register of " + dayText(from) + " wrote no opening: " +
                      prompts().join(QLatin1String(" | ")).toStdString());
                break;
            }
            if (p == 1 && std::abs(opening[0][0].toDouble() - closing) > 0.005)
                fault("the PLA register opens " + dayText(from) + " at " + opening[0][0].toStdString() +
                      ", the month before closed at " + figure(closing));
            closing = opening[0][0].toDouble() + moved;
        }
    }
    // Nothing is exempted, as the rows read above come from a temporary table and not a stored
    // one.
    checkUntouched(before, {}, "the PLA register");
    {
        // Two months of the Cenvat credit register of inputs: each closing, head by head, is the
        // next month's opening, and each opening moved by the month's credits and debits.
        frmCombinedAccoutCreditRegister &f = screen<frmCombinedAccoutCreditRegister>();
        f.Option2->setValue(true);
        std::vector<double> closing;
        for (int p = 0; p < 2; ++p) {
            const rt::Date from = monthStart(first, p), to = monthEnd(from);
            f.dtFrom->setValue(rt::Variant(from));
            f.dtTo->setValue(rt::Variant(to));
            dialogs->clear();
            f.cmdOk->raiseClick();
            // The closing goes in as the earlier month's and is replaced by this month's. On the
            // first pass it is still empty, so no opening is compared.
            closing = cenvatMonthCarried("the Cenvat credit register of inputs of " + dayText(from), closing);
            if (closing.empty())
                break;
        }
    }
    checkUntouched(before, {}, "the Cenvat credit register");
    {
        // The return's clearances and assessable values are the month's excise invoices'.
        // Mostly the month of the walk, its documents many.
        const rt::Date month = monthStart(dayOf(r));
        RPTER1 &f = screen<RPTER1>();
        f.dtMonthYear->setValue(rt::Variant(month));
        dialogs->clear();
        f.Command1[0]->raiseClick();
        const rt::Date last = monthEnd(month);
        const std::vector<QStringList> listed =
            rows(QStringLiteral("SELECT coalesce(sum(qtyc), 0), coalesce(sum(assablevalue), 0) FROM temp.tmperdetl1"));
        // Quantities come from the invoice lines and values, below, from the heads alone. Summed
        // over the joined lines, the assessable value of an invoice of three lines would be
        // counted three times.
        const double cleared = number(QStringLiteral("SELECT coalesce(sum(d.Quantity), 0) FROM InvHead h JOIN InvDtl d ON "
                                                     "d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno WHERE h.entrytype='Invoice' AND "
                                                     "h.invtype='EI' AND h.chlndt>=? AND h.chlndt<=?"),
                                      {rt::Variant(month), rt::Variant(last)});
        const double assessed = number(QStringLiteral("SELECT coalesce(sum(round(assamt * 100)), 0) / 100.0 FROM InvHead WHERE "
                                                      "entrytype='Invoice' AND invtype='EI' AND chlndt>=? AND chlndt<=?"),
                                       {rt::Variant(month), rt::Variant(last)});
        if (std::abs(listed[0][0].toDouble() - cleared) > 0.0005 || std::abs(listed[0][1].toDouble() - assessed) > 0.005)
            fault("the ER-1 return of " + dayText(month) + " clears " + listed[0][0].toStdString() + " of " +
                  listed[0][1].toStdString() + "; the month's excise invoices clear " + figure(cleared) + " of " +
                  figure(assessed));
    }
    answerAsClerk();
    checkUntouched(before, {}, "the ER-1 return");
    took("excise registers");
}

// ---- The export -------------------------------------------------------------------------------

void WalkTest::exportSales(testsupport::RandomAmounts &r)
{
    // A range of the sales not yet exported: each sent as a voucher once and marked, nothing
    // else stored changed.
    useReportControl(m_report);
    rptInvoice &f = screen<rptInvoice>();
    // The upper end is drawn from the lower end onwards, so the range is never reversed and may be
    // a single invoice. With no invoices listed the print is passed over and the export still goes
    // ahead.
    if (f.Combo1->ListCount() > 0) {
        // A range of the invoices printed again first: a print writes nothing.
        const int a = int(r.between(0, f.Combo1->ListCount() - 1)), b = int(r.between(a, f.Combo1->ListCount() - 1));
        const std::map<QString, QString> before = checksums();
        const int previews = m_previews;
        f.Combo1->setText(f.Combo1->List(a));
        f.Combo2->setText(f.Combo1->List(b));
        dialogs->clear();
        f.cmdOk->raiseClick();
        const std::string what = "the print of invoices " + f.Combo1->List(a).toStdString() + " to " + f.Combo1->List(b).toStdString();
        // One preview is expected for the whole range, however many invoices it holds.
        if (m_previews != previews + 1)
            fault(what + " showed no preview: " + prompts().join(QLatin1String(" | ")).toStdString());
        checkUntouched(before, {}, what);
        took("invoice print");
    }
    // The whole year and the option are set before Combo3 is read, since its list is where the
    // range of sales to export is drawn from.
    f.dtfrom->setValue(rt::Variant(run::YearStartDate));
    f.dtto->setValue(rt::Variant(run::YearEndDate));
    f.Option1->setValue(true);
    if (f.Combo3->ListCount() == 0) {
        answerAsClerk();
        return;
    }
    const int a = int(r.between(0, f.Combo3->ListCount() - 1)), b = int(r.between(a, f.Combo3->ListCount() - 1));
    const QString from = f.Combo3->List(a), to = f.Combo3->List(b);
    // The same five values, in this order, fill the placeholders of both queries below, so what
    // was due and what is left are counted over the same invoices.
    const data::Params range{from.toInt(), to.toInt(), run::CompanyCode, rt::Variant(run::YearStartDate), rt::Variant(run::YearEndDate)};
    QStringList due;
    // An exporttally of 'Y' means the invoice still waits to be sent. The list has to be taken
    // before the export, which clears that mark, and in invoice order because the vouchers are
    // compared in the order they arrive.
    for (const QStringList &l : rows(QStringLiteral("SELECT chlnno FROM InvHead WHERE entrytype='Invoice' AND invtype='EI' AND "
                                                    "chlnno>=? AND chlnno<=? AND clientcode=? AND chlndt>=? AND chlndt<=? AND "
                                                    "exporttally='Y' ORDER BY chlnno"),
                                     range))
        due << l[0];
    // The peer keeps its requests from one export to the next, so only those past this count
    // belong to this one.
    const std::size_t sentBefore = m_package->requests().size();
    const std::map<QString, QString> before = checksums();
    f.Combo3->setText(from);
    f.Combo4->setText(to);
    f.Txtport->setText(QString::number(m_package->port()));
    dialogs->clear();
    f.Command5->raiseClick();
    const QString said = prompts().join(QLatin1String(" | "));
    answerAsClerk();
    const std::string what = "the export of sales " + from.toStdString() + " to " + to.toStdString();
    if (said != QLatin1String("Export End")) {
        fault(what + " said: " + said.toStdString());
        return;
    }
    QStringList sent;
    const std::vector<exporttest::Request> requests = m_package->requests();
    for (std::size_t i = sentBefore; i < requests.size(); ++i)
        if (requests[i].kind == QLatin1String("VOUCHER"))
            sent << requests[i].name;
    // Comparing the lists whole catches a missing voucher, a repeated one and a wrong order alike:
    // with 4, 5, 7 due, sending 4, 5, 5, 7 fails. With none due in the range, no voucher may be
    // sent.
    if (sent != due)
        fault(what + " sent " + sent.join(QLatin1Char(',')).toStdString() + " where " + due.join(QLatin1Char(',')).toStdString() +
              " were due");
    const double left = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE entrytype='Invoice' AND invtype='EI' AND "
                                              "chlnno>=? AND chlnno<=? AND clientcode=? AND chlndt>=? AND chlndt<=? AND "
                                              "exporttally='Y'"),
                               range);
    if (left != 0)
        fault(what + " left " + std::to_string(int(left)) + " of them unmarked");
    // Only the mark's own label is exempted, so a change to any other column of InvHead is still
    // reported.
    checkUntouched(before, {QStringLiteral("invhead.exporttally")}, what);
    took("export");
}

// ---- The settings ------------------------------------------------------------------------------

void WalkTest::switchSettings(testsupport::RandomAmounts &)
{
    // Which document receives stock, or whether issue slips count, turned over in the settings
    // screen, each in turn; the walk's own tallies of each side follow.
    const bool side = m_took["stock side switched"] <= m_took["issue slips' count switched"];
    frmUtility &f = screen<frmUtility>();
    // The switch turned less often so far is taken, and the stock side on a tie. From nil on both
    // sides the turns go stock side, slips, stock side and so on.
    forms::CheckBox *box = side ? f.D : f.chkdbselection;
    box->setValue(box->Value() == forms::vbChecked ? forms::vbUnchecked : forms::vbChecked);
    dialogs->clear();
    f.Command1[0]->raiseClick();
    const QString said = prompts().join(QLatin1String(" | "));
    answerAsClerk();
    if (!said.startsWith(QLatin1String("Record Saved Successfully"))) {
        fault("the settings save said: " + said.toStdString());
        return;
    }
    data::Connection &cn = db();
    // The settings are read back from the stored row, not from the tick box, so the tallies below
    // follow what was saved. An N in D means that bills receive stock, anything else goods
    // receipts.
    const QString stockSide =
        rt::Trim(cn.scalar(QStringLiteral("SELECT D FROM Utility")).toString()) == QLatin1String("N") ? QStringLiteral("BILL")
                                                                                                       : QStringLiteral("GIN");
    const bool slipsCount = rt::Trim(cn.scalar(QStringLiteral("SELECT chkdbselection FROM Utility")).toString()) == QLatin1String("N");
    // Exactly the chosen switch must have moved. With side true, the stock side has to differ from
    // the walk's record and the slips' setting has to equal it; with side false it is the other
    // way round.
    if ((stockSide != m_stockSide) != side || (slipsCount != m_slipsCount) == side)
        fault("the settings screen turned over another switch than the one ticked: " + said.toStdString());
    if (stockSide != m_stockSide) {
        // Receipts counted under the old side are taken off and those of the new side put on. An
        // item with 10 received by GIN and 8 by bill loses 10 and gains 8 when the side turns to
        // BILL, so its expected receipts fall by 2. Amounts in m_received from other sources stay.
        const auto &was = m_stockSide == QLatin1String("GIN") ? m_ginIn : m_billIn;
        const auto &now = stockSide == QLatin1String("GIN") ? m_ginIn : m_billIn;
        for (const auto &[item, q] : was)
            m_received[item] -= q;
        for (const auto &[item, q] : now)
            m_received[item] += q;
        m_stockSide = stockSide;
    }
    if (slipsCount != m_slipsCount) {
        // The whole slip tally comes in when slips begin to count and goes out when they stop,
        // including slips entered while the setting was the other way.
        for (const auto &[item, q] : m_slipsOut)
            m_issued[item] += slipsCount ? q : -q;
        m_slipsCount = slipsCount;
    }
    took(side ? "stock side switched" : "issue slips' count switched");
}

} // namespace walk
