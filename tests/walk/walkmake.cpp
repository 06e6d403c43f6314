// The walk's production entries and stock transfers, PLA deposits and combined duty debits,
// employees, pay slips and the month's pay run, each through its screen; and their checks: the
// stock the entries moved, the PLA balance each deposit and debit showed against the stored
// movements, what each debit carried into the next month, and each pay slip's net pay against
// its own earnings and deductions.

#include "tests/walk/walkfixture.h"

#include "excise/combinedaccountdebit.h"
#include "excise/frmplacredit.h"
#include "payroll/frmempmst.h"
#include "payroll/frmpayslipentry.h"
#include "payroll/payslip.h"
#include "platform/runtime/functions.h"
#include "production/frmwip.h"
#include "state/runstate.h"
#include "stores/frmtransferstock.h"

#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace walk {

namespace {

// Rounds to two decimals, halves away from zero: 10.006 becomes 1000.6, then 1001, then 10.01.
// Sums and random figures pass through here so that binary residue doesn't pile up in the amounts
// compared later.
double paisa(double v) { return std::round(v * 100) / 100; }
// The default tolerance is half a paisa, so amounts that differ by a whole paisa count as
// different. Quantities carry three decimals and are compared with 0.0005 instead. The bound
// itself is excluded, and a NaN on either side compares as not the same.
bool same(double a, double b, double within = 0.005) { return std::abs(a - b) < within; }

// Back to browsing, whatever the screen was left in.
template <class Screen>
void idle(Screen &f)
{
    // The button is clicked only while it reads CANCEL, so calling this on a screen that is
    // already browsing does nothing. The steps below call it before they start and again after a
    // save, because a refused save can leave the screen in its entry mode.
    if (f.Command1[5]->Caption() == QLatin1String("CANCEL"))
        f.Command1[5]->raiseClick();
}

// The row of the find list whose first cell is `entry`; 0 when it is not listed.
int listed(grid::FlexGrid &list, int entry)
{
    // The search starts below the fixed heading rows. Returning 0 for "not listed" therefore
    // relies on the grid having at least one fixed row, otherwise row 0 could be a real match.
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        if (rt::Trim(list.TextMatrix(r, 0)) == QString::number(entry))
            return r;
    return 0;
}

// Whole rupees, an exact half away from zero, as a pay slip's totals are shown: from whole paise.
double rupees(double v)
{
    // Working on the absolute value in whole paise makes the half exact: 2.50 gives 250, plus 50
    // is 300, and the integer division yields 3, while 2.49 gives 299 and yields 2. The sign is
    // put back afterwards, so -2.50 becomes -3.
    const long long p = std::llround(std::abs(v) * 100);
    const double whole = double((p + 50) / 100);
    return v < 0 ? -whole : whole;
}

} // namespace

// Resets what the walk remembers and inserts the master rows that the later steps pick by name.
// The names and codes here are repeated in those steps ("Forging", "Forgeman", product 100), so a
// change in one place must be made in the other.
void WalkTest::makeCompanyMake()
{
    // These members mirror what the database should hold. Left over from an earlier company they
    // would make checkMake() look for deposits that were not saved in this one, and the change
    // steps would pick entries that don't exist.
    m_moves.clear();
    m_transfers.clear();
    m_deposits.clear();
    m_employees.clear();
    m_nextEmployee = 1;
    // Zero means that no employee was edited since the last check; checkMake() tests for it before
    // comparing names.
    m_touchedEmployee = 0;
    data::Connection &cn = db();
    const int company = run::CompanyCode;
    // The forging process; the flange forged from half a kilo of 10 mm round with 0.1 of scrap
    // (batches of two places consume and scrap figures of three).
    cn.execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Forging')"));
    // This header and the detail row below tie product 100, which production() expects when it
    // picks FL-100, to material 200.
    cn.execute(QStringLiteral("INSERT INTO BOMHeader (EntryNO, EntryDate, partycode, drgDesc, clientcode, type, usercode, "
                              "txtstep, txtsize1) VALUES (1, ?, 100, 'With Material', ?, 'FINISHED GOODS', 1, 1, 'RM-10')"),
               {rt::Variant(run::YearStartDate), company});
    // A batch of 12.34 pieces needs 12.34 x 0.5 = 6.170 of material and 12.34 x 0.1 = 1.234 of
    // scrap, so both figures are exact at three decimals and no rounding rule has to be copied
    // into the checks.
    cn.execute(QStringLiteral("INSERT INTO BOMDetail (srno, entryno, MaterialProdCode, grade, weight, SCRAP, productcode, "
                              "clientcode) VALUES (1, 1, 200, 'KG', 0.5, 0.1, 100, ?)"),
               {company});
    // The deposit steps type this pair as "Camp=State Bank", the branch before the bank.
    cn.execute(QStringLiteral("INSERT INTO BankMst (uniqno, bank, Branch) VALUES (1, 'State Bank', 'Camp')"));
    // The payroll masters an employee names, the month's rates and a professional-tax slab.
    cn.execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, esi, Fpf, Epf, clientcode) VALUES "
                              "(1, ?, 12, 1.75, 8.33, 3.67, ?)"),
               {rt::Variant(run::YearStartDate), company});
    // addEmployee() types the department, designation and branch by these names, so the rows must
    // exist before the first employee is added.
    cn.execute(QStringLiteral("INSERT INTO PAYROLLDept (DeptNo, DeptName, clientcode) VALUES (1, 'Forge Shop', ?)"), {company});
    cn.execute(QStringLiteral("INSERT INTO PAYROLLDesg (DesgNo, DesgName, clientcode) VALUES (1, 'Forgeman', ?)"), {company});
    cn.execute(QStringLiteral("INSERT INTO payrollbranchmaster (clientcode, branchcode, txtName, txtcity) VALUES (?, 1, 'Pune', "
                              "'Pune')"),
               {company});
    cn.execute(QStringLiteral("INSERT INTO PAYROLLptTax (PtCode, FrWages, ToWages, TaxAmt, clientcode) VALUES "
                              "(1, 2999, 10000, 175, ?), (2, 9999, 99999999, 200, ?)"),
               {company, company});
}

// Books a set of signed movements into the running totals received and issued. Sign 1 books an
// entry and -1 takes it back, which works because m_moves keeps the very map that was booked. For
// {100: +50, 200: -30}, item 100 gains 50 received and item 200 gains 30 issued; a later call with
// -1 removes exactly those figures.
void WalkTest::applyStock(const std::map<int, double> &moved, double sign)
{
    for (const auto &[item, q] : moved) {
        // The side is chosen by the movement's own direction and not by sign times q. Undoing a
        // receipt must lower what was received; choosing by the product would book it as an issue,
        // leaving the balance right and both totals wrong.
        if (q > 0)
            m_received[item] += sign * q;
        else
            m_issued[item] -= sign * q;
    }
}

// Works out an item's net movement from the stored rows alone, independently of m_moves. An entry
// of type MANUAL matches neither 'wip' nor 'transfer', so it counts here through its scrap only,
// and production() books it the same way. A recipient that gets 10 with 1 of scrap nets 9. The
// coalesce calls keep an item without rows at 0 instead of turning the whole sum null.
double WalkTest::madeStock(int item)
{
    // A production batch receives its product and issues what its lines consume; every line's
    // scrap is issued, of any kind; a transfer issues its sender and receives its recipients.
    return number(QStringLiteral(
                      "SELECT (SELECT coalesce(sum(productqty), 0) FROM wipHeader WHERE lower(type)='wip' AND productcode=?1)"
                      " - (SELECT coalesce(sum(d.productqty), 0) FROM wipDetail d JOIN wipHeader h ON h.EntryNO=d.entryno "
                      "WHERE lower(h.type)='wip' AND d.MaterialProdCode=?1)"
                      " - (SELECT coalesce(sum(d.SCRAPQTY), 0) FROM wipDetail d JOIN wipHeader h ON h.EntryNO=d.entryno "
                      "WHERE d.MaterialProdCode=?1)"
                      " - (SELECT coalesce(sum(productqty), 0) FROM wipHeader WHERE lower(type)='transfer' AND productcode=?1)"
                      " + (SELECT coalesce(sum(d.productqty), 0) FROM wipDetail d JOIN wipHeader h ON h.EntryNO=d.entryno "
                      "WHERE lower(h.type)='transfer' AND d.MaterialProdCode=?1)"),
                  {item});
}

// ---- Production entries -------------------------------------------------------------------------

namespace {

// The material lines as the grid shows them: item code, consumed, scrap.
struct MadeLine {
    // The structure also serves transfers, where `consumes` holds the quantity a recipient gets,
    // because both the grid reader and the stored query put the line's quantity in that place.
    int item;
    double consumes, scrap;
};

// Reads the grid in row order, the order in which the stored lines are compared with it.
std::vector<MadeLine> wipLines(FRMWIP &f)
{
    std::vector<MadeLine> out;
    for (int r = f.fa->FixedRows(); r < f.fa->Rows(); ++r) {
        // Rows without a part number are blank entry rows and are left out, so that they don't
        // appear as lines of item 0.
        if (rt::Trim(f.fa->TextMatrix(r, FRMWIP::ColPartNo)).isEmpty())
            continue;
        out.push_back({int(rt::Val(f.fa->TextMatrix(r, FRMWIP::ColProdCode))), rt::Val(f.fa->TextMatrix(r, FRMWIP::ColConsumes)),
                       rt::Val(f.fa->TextMatrix(r, FRMWIP::ColScrapQty))});
    }
    return out;
}

// The stored material lines of a production entry or transfer, in their order.
const QString madeLinesSql = QStringLiteral("SELECT MaterialProdCode, productqty, SCRAPQTY FROM wipDetail WHERE entryno=? ORDER BY srno");

// Expects rows in the column order of madeLinesSql: item, quantity, scrap. Another query with the
// same number of columns would be accepted here and give wrong lines.
std::vector<MadeLine> madeLines(const std::vector<QStringList> &rows)
{
    std::vector<MadeLine> out;
    for (const QStringList &l : rows)
        out.push_back({l[0].toInt(), l[1].toDouble(), l[2].toDouble()});
    return out;
}

// The entry chosen in its screen's find list over the whole year; false when the list lacks it.
template <class Screen>
bool chosenOverTheYear(Screen &f, int entry)
{
    // The search is widened to the whole year before it is run because entries are given random
    // dates and are back-dated now and then; a narrower range could miss an entry that exists.
    // Command1[3] opens the search and Command1[6] fills the list, so the dates have to be set
    // between the two clicks.
    f.Command1[3]->raiseClick();
    f.DTPicker2->setValue(rt::Variant(run::YearStartDate));
    f.DTPicker3->setValue(rt::Variant(run::YearEndDate));
    f.Command1[6]->raiseClick();
    const int row = listed(*f.MSFlexGrid2, entry);
    // Row 0 is the "not listed" answer of listed(). The screen is taken out of its search before
    // returning, and the caller reports the fault with its own wording.
    if (row == 0) {
        idle(f);
        return false;
    }
    // The row is selected first because findListChoose() is given no row of its own.
    f.MSFlexGrid2->Select(row, 0);
    f.findListChoose();
    return true;
}

// Puts a list of lines into one string such as " 200:" followed by the two figures. One comparison
// then covers the number of lines, their order, the codes and both quantities, and the same text
// can be printed in the fault.
std::string linesText(const std::vector<MadeLine> &lines)
{
    std::string out;
    for (const MadeLine &l : lines)
        out += " " + std::to_string(l.item) + ":" + figure(l.consumes) + "/" + figure(l.scrap);
    return out;
}

} // namespace

// Enters one batch through the screen, reads what the screen shows, saves, and holds the stored
// header and lines to what was shown. Only after a confirmed save are the stock totals, m_moves
// and m_named brought up to date, so a refused batch leaves no trace in them.
void WalkTest::production(testsupport::RandomAmounts &r)
{
    // A forging batch exploded from its bill, or typed by hand from 20 mm round.
    const bool manual = r.chance(30);
    // Drawn before the screen is touched and used by both kinds of batch. It stays a string so
    // that the text typed is also the text quoted in a fault.
    const QString quantity = r.decimal(1, 6000, 2);
    FRMWIP &f = screen<FRMWIP>();
    idle(f);
    f.Command1[0]->raiseClick();
    // The kind of batch is set before the product is picked and before CommandButton1 is pressed,
    // as it decides whether the lines come from the bill or are typed.
    f.CmbbomType->setText(manual ? QStringLiteral("MANUAL") : QStringLiteral("WIP"));
    f.dtpEntDt->setValue(rt::Variant(dayOf(r)));
    pickInLookup(QStringLiteral("FL-100"));
    type(f.cmbcustname, QStringLiteral("F"));
    pickInLookup(QStringLiteral("Forging"));
    f.CommandButton1->raiseClick();
    // By hand, the material, its consumption and the rate all have to be typed. From the bill only
    // the quantity is given and the screen works out the lines, which is why they are read back
    // below and not calculated here.
    if (manual) {
        pickInCell(f.fa, 1, FRMWIP::ColPartNo, QStringLiteral("RM-20"));
        editCell(f.fa, 1, FRMWIP::ColConsumes, r.decimal(1, 90000, 3));
        f.txtqty->setText(quantity);
        f.txtrate->setText(r.paise(100, 50000));
    } else {
        f.txtqty->setText(quantity);
    }
    // Lines and value are read before the save, while the screen still holds what the user saw.
    // Reading them afterwards could compare the database with a cleared or reloaded screen.
    const std::vector<MadeLine> shown = wipLines(f);
    const QString value = f.TXTAMT->Text();
    const double before = number(QStringLiteral("SELECT count(*) FROM wipHeader"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    idle(f);
    // The row count decides whether the save happened, not the message. Exactly one more row is
    // required, so a batch written twice is caught as well as one not written.
    if (number(QStringLiteral("SELECT count(*) FROM wipHeader")) != before + 1) {
        // A refusal is an expected outcome, since a random quantity may need more material than
        // there is. It is accepted only with this message and an unchanged count; a refusal that
        // still wrote something is a fault.
        if (lastSaid(QStringLiteral("Please  Quantity More Than Zero")) && number(QStringLiteral("SELECT count(*) FROM wipHeader")) == before) {
            took("production refused, short of material");
            return;
        }
        fault("the production entry was not saved: " + prompts.toStdString());
        return;
    }
    // The highest number is taken as the new entry, which holds while new entries are numbered
    // above the existing ones and no other writer is at work.
    const int entry = int(number(QStringLiteral("SELECT max(EntryNO) FROM wipHeader")));
    const std::vector<QStringList> head =
        rows(QStringLiteral("SELECT productcode, productqty, type, TXTTOTAMT FROM wipHeader WHERE EntryNO=?"), {entry});
    // The size test comes first so that head[0] isn't read when the query returned nothing. The
    // quantity is compared to three decimals and the value to the paisa.
    if (head.size() != 1 || head[0][0] != QLatin1String("100") || !same(head[0][1].toDouble(), quantity.toDouble(), 0.0005) ||
        !same(head[0][3].toDouble(), rt::Val(value)))
        fault("production entry " + std::to_string(entry) + " showed 100/" + quantity.toStdString() + "/" + value.toStdString() +
              " and stored " + (head.empty() ? std::string("nothing") : head[0].join(QLatin1Char('/')).toStdString()));
    const std::vector<MadeLine> stored = madeLines(rows(madeLinesSql, {entry}));
    if (linesText(stored) != linesText(shown))
        fault("production entry " + std::to_string(entry) + " showed lines" + linesText(shown) + " and stored" + linesText(stored));
    // Ten flanges from the bill, with 5 of material consumed and 1 of scrap, give {100: +10, 200:
    // -6}. A hand-typed batch books its lines' scrap and nothing else: no product received and no
    // consumption, matching what madeStock() counts for it.
    std::map<int, double> moved;
    if (!manual)
        moved[100] += quantity.toDouble();
    for (const MadeLine &l : shown)
        moved[l.item] -= (manual ? 0 : l.consumes) + l.scrap;
    applyStock(moved, 1);
    // Kept so that an edit or a deletion can take back exactly what was booked here.
    m_moves[entry] = moved;
    // Pairs a query with the name it must return, so that a later check can tell whether the entry
    // still leads to the right product. The label in front is the key by which changeProduction()
    // forgets it on deletion.
    m_named.push_back({QStringLiteral("production entry %1").arg(entry),
                       QStringLiteral("SELECT p.Description FROM wipHeader h LEFT JOIN ProductMaster p ON p.ProductCode=h.productcode "
                                      "WHERE h.EntryNO=?"),
                       {entry}, QStringLiteral("Flange 100 NB"), 0});
    m_named.push_back({QStringLiteral("production line %1").arg(entry),
                       QStringLiteral("SELECT min(p.Description) FROM wipDetail d LEFT JOIN ProductMaster p ON "
                                      "p.ProductCode=d.MaterialProdCode WHERE d.entryno=?"),
                       {entry}, manual ? QStringLiteral("MS Round 20 mm") : QStringLiteral("MS Round 10 mm"), 0});
    took(manual ? "production typed by hand" : "production from its bill");
}

// Picks a batch the walk saved earlier, checks that the screen shows it as stored, then deletes or
// edits it. The stock totals are corrected from the old movements in m_moves, and only after the
// database is seen to hold the change.
void WalkTest::changeProduction(testsupport::RandomAmounts &r)
{
    std::vector<int> entries;
    // Transfers share the wipHeader table and m_moves with production entries. They belong to
    // another screen, so they are filtered out by m_transfers.
    for (const auto &[entry, moved] : m_moves)
        if (!m_transfers.count(entry))
            entries.push_back(entry);
    if (entries.empty())
        return;
    const int entry = entries[std::size_t(r.between(0, std::int64_t(entries.size()) - 1))];
    const std::vector<QStringList> head =
        rows(QStringLiteral("SELECT type, productqty, TXTTOTAMT FROM wipHeader WHERE EntryNO=?"), {entry});
    // A vanished entry is reported once and dropped from m_moves, so that later steps don't pick
    // the same number again.
    if (head.empty()) {
        fault("production entry " + std::to_string(entry) + " is gone from the file");
        m_moves.erase(entry);
        return;
    }
    const bool manual = head[0][0] == QLatin1String("MANUAL");
    FRMWIP &f = screen<FRMWIP>();
    idle(f);
    // The stored type is set before the search, so the screen is working with the entry's own kind
    // when it is looked up and opened.
    f.CmbbomType->setText(head[0][0]);
    if (!chosenOverTheYear(f, entry)) {
        fault("production entry " + std::to_string(entry) + " is not in its find list");
        return;
    }
    // Shown as stored.
    const std::vector<MadeLine> stored = madeLines(rows(madeLinesSql, {entry}));
    // Checked before anything is altered, so a difference here comes from loading the entry and
    // not from the edit that follows.
    if (!same(rt::Val(f.txtqty->Text()), head[0][1].toDouble(), 0.0005) || !same(rt::Val(f.TXTAMT->Text()), head[0][2].toDouble()) ||
        linesText(wipLines(f)) != linesText(stored))
        fault("production entry " + std::to_string(entry) + " stored " + head[0][1].toStdString() + "/" + head[0][2].toStdString() +
              linesText(stored) + " and shows " + f.txtqty->Text().toStdString() + "/" + f.TXTAMT->Text().toStdString() +
              linesText(wipLines(f)));
    if (r.chance(40)) {
        pressSave(f.Command1[2]);
        const QString prompts = said(dialogs->messages());
        idle(f);
        // When the deletion isn't confirmed the method stops with m_moves and the stock totals
        // untouched, which keeps them in line with an entry that still stands.
        if (!deleted(QStringLiteral("production entry"), entry, {"wipHeader WHERE EntryNO=?", "wipDetail WHERE entryno=?"}, prompts))
            return;
        // The movements are taken back before the entry is erased. After the erase, m_moves[entry]
        // would create an empty map and nothing would be reversed.
        applyStock(m_moves[entry], -1);
        m_moves.erase(entry);
        // The two labels must be spelled as production() built them, otherwise the names of a
        // deleted entry would still be looked up.
        forget(QStringLiteral("production entry %1").arg(entry), QStringLiteral("production line %1").arg(entry));
        took("production entry deleted");
        return;
    }
    // Changed: another quantity (exploded again), or the hand-typed line's consumption; back-dated now and then.
    f.Command1[1]->raiseClick();
    if (r.chance(30))
        f.dtpEntDt->setValue(rt::Variant(dayOf(r)));
    const QString quantity = r.decimal(1, 6000, 2);
    f.txtqty->setText(quantity);
    // Row 1 is the single material line a hand-typed batch was given. A batch from the bill needs
    // no such edit, as its lines follow from the new quantity.
    if (manual)
        editCell(f.fa, 1, FRMWIP::ColConsumes, r.decimal(1, 90000, 3));
    // Read after the edits and before the save, for the same reason as in production(): these are
    // the lines that must be stored.
    const std::vector<MadeLine> shown = wipLines(f);
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    idle(f);
    const double qty = number(QStringLiteral("SELECT productqty FROM wipHeader WHERE EntryNO=?"), {entry});
    const std::vector<MadeLine> now = madeLines(rows(madeLinesSql, {entry}));
    // If the new quantity isn't stored, the change may have been refused for lack of material.
    // That is accepted when the message says so and the lines are still those stored before. A
    // partly written change is a fault, and m_moves keeps the old movements.
    if (!same(qty, quantity.toDouble(), 0.0005)) {
        if (lastSaid(QStringLiteral("Please  Quantity More Than Zero")) && linesText(now) == linesText(stored)) {
            took("production change refused, short of material");
            return;
        }
        fault("production entry " + std::to_string(entry) + " changed to " + quantity.toStdString() + " holds " + figure(qty) + ": " +
              prompts.toStdString());
        return;
    }
    if (linesText(now) != linesText(shown))
        fault("changed production entry " + std::to_string(entry) + " showed" + linesText(shown) + " and stored" + linesText(now));
    // Built afresh from the lines now shown, by the same rule as for a new batch, and not as a
    // difference from the old ones.
    std::map<int, double> moved;
    if (!manual)
        moved[100] += quantity.toDouble();
    for (const MadeLine &l : shown)
        moved[l.item] -= (manual ? 0 : l.consumes) + l.scrap;
    // The old movements come out before the new ones go in, and m_moves is overwritten last
    // because the first call still needs the old map. For a batch changed from 10 to 12 flanges,
    // item 100 loses 10 received and then gains 12.
    applyStock(m_moves[entry], -1);
    applyStock(moved, 1);
    m_moves[entry] = moved;
    took("production entry edited");
}

// ---- Stock transfers ------------------------------------------------------------------------------

namespace {

// The counterpart of wipLines() for the transfer screen. The quantity received goes into
// `consumes`, so linesText() and madeLines() serve both kinds of entry.
std::vector<MadeLine> transferLines(frmtransferstock &f)
{
    std::vector<MadeLine> out;
    for (int r = f.fa->FixedRows(); r < f.fa->Rows(); ++r) {
        if (rt::Trim(f.fa->TextMatrix(r, frmtransferstock::ColPartNo)).isEmpty())
            continue;
        out.push_back({int(rt::Val(f.fa->TextMatrix(r, frmtransferstock::ColProdCode))),
                       rt::Val(f.fa->TextMatrix(r, frmtransferstock::ColQty)), rt::Val(f.fa->TextMatrix(r, frmtransferstock::ColScrapQty))});
    }
    return out;
}

} // namespace

// Enters a transfer from one sender to one or two recipients and checks three things against each
// other: the total the screen shows, the sum of its lines, and the stored header and lines.
void WalkTest::transfer(testsupport::RandomAmounts &r)
{
    // Stock of one item turned into one or two others.
    const std::size_t from = std::size_t(r.between(0, std::int64_t(m_items.size()) - 1));
    const Item &sender = m_items[from];
    // Pointers into m_items, valid as long as that list isn't changed during the method. The
    // sender is left out so that an item is not transferred to itself.
    std::vector<const Item *> others;
    for (const Item &it : m_items)
        if (it.code != sender.code)
            others.push_back(&it);
    // Recipients are taken from the front of `others`, so two of them need m_items to hold at
    // least three items with different codes.
    const int count = r.chance(40) ? 2 : 1;
    frmtransferstock &f = screen<frmtransferstock>();
    idle(f);
    f.Command1[0]->raiseClick();
    pickInLookup(sender.part);
    f.cmdcustname->raiseClick();
    pickInLookup(QStringLiteral("Forging"));
    f.CommandButton1->raiseClick();
    f.dtpEntDt->setValue(rt::Variant(dayOf(r)));
    for (int i = 0; i < count; ++i) {
        const int row = f.fa->FixedRows() + i;
        // The grid is lengthened before the cell is edited, because the second recipient may need
        // a row that isn't there yet.
        if (f.fa->Rows() <= row)
            f.fa->setRows(row + 1);
        pickInCell(f.fa, row, frmtransferstock::ColPartNo, others[std::size_t(i)]->part);
        if (r.chance(50))
            editCell(f.fa, row, frmtransferstock::ColRate, r.paise(100, 9000));
        editCell(f.fa, row, frmtransferstock::ColQty, r.decimal(1, 40000, 3));
    }
    const std::vector<MadeLine> shown = transferLines(f);
    // The quantity sent is not typed by this step. The screen arrives at it from the lines, and it
    // is compared below with a sum made here.
    const double sent = rt::Val(f.txtqty->Text());
    const double before = number(QStringLiteral("SELECT count(*) FROM wipHeader"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    idle(f);
    if (number(QStringLiteral("SELECT count(*) FROM wipHeader")) != before + 1) {
        fault("the stock transfer was not saved: " + prompts.toStdString());
        return;
    }
    const int entry = int(number(QStringLiteral("SELECT max(EntryNO) FROM wipHeader")));
    const std::vector<QStringList> head = rows(QStringLiteral("SELECT productcode, productqty, type FROM wipHeader WHERE EntryNO=?"), {entry});
    // Lines of 12.5 and 7.25 must show 19.75 as sent. The scrap isn't part of this sum: the sender
    // gives up the full quantity.
    double total = 0;
    for (const MadeLine &l : shown)
        total += l.consumes;
    // The stored type is compared with its exact spelling here, while madeStock() ignores case.
    if (head.size() != 1 || head[0][0].toInt() != sender.code || !same(head[0][1].toDouble(), sent, 0.0005) ||
        head[0][2] != QLatin1String("Transfer") || !same(sent, total, 0.0005))
        fault("transfer " + std::to_string(entry) + " showed " + std::to_string(sender.code) + "/" + figure(sent) + " of lines" +
              linesText(shown) + " and stored " + (head.empty() ? std::string("nothing") : head[0].join(QLatin1Char('/')).toStdString()));
    const std::vector<MadeLine> stored = madeLines(rows(madeLinesSql, {entry}));
    if (linesText(stored) != linesText(shown))
        fault("transfer " + std::to_string(entry) + " showed lines" + linesText(shown) + " and stored" + linesText(stored));
    // A sender giving 40 to one item with 1.5 of scrap is booked as -40 for the sender and +38.5
    // for the recipient, which agrees with the transfer and scrap terms of madeStock().
    std::map<int, double> moved;
    moved[sender.code] -= sent;
    for (const MadeLine &l : shown)
        moved[l.item] += l.consumes - l.scrap;
    applyStock(moved, 1);
    m_moves[entry] = moved;
    // Marks the entry as a transfer, which keeps changeProduction() from picking it out of the
    // shared m_moves.
    m_transfers.insert(entry);
    m_named.push_back({QStringLiteral("transfer %1").arg(entry),
                       QStringLiteral("SELECT p.Description FROM wipHeader h LEFT JOIN ProductMaster p ON p.ProductCode=h.productcode "
                                      "WHERE h.EntryNO=?"),
                       {entry}, sender.description, 0});
    took("stock transfer");
}

// Works like changeProduction(), with one difference: no refusal is accepted as a good outcome, so
// an edit that isn't stored as shown is reported as a fault.
void WalkTest::changeTransfer(testsupport::RandomAmounts &r)
{
    if (m_transfers.empty())
        return;
    auto at = m_transfers.begin();
    // A set has no access by position, so the iterator is stepped forward to the chosen entry. The
    // early return above guarantees that there is one.
    std::advance(at, long(r.between(0, std::int64_t(m_transfers.size()) - 1)));
    // Copied out of the set because `at` is no longer usable once the element is erased, and the
    // number is still needed after that.
    const int entry = *at;
    const std::vector<QStringList> head = rows(QStringLiteral("SELECT productqty FROM wipHeader WHERE EntryNO=?"), {entry});
    if (head.empty()) {
        fault("transfer " + std::to_string(entry) + " is gone from the file");
        m_transfers.erase(at);
        m_moves.erase(entry);
        return;
    }
    frmtransferstock &f = screen<frmtransferstock>();
    idle(f);
    if (!chosenOverTheYear(f, entry)) {
        fault("transfer " + std::to_string(entry) + " is not in its find list");
        return;
    }
    const std::vector<MadeLine> stored = madeLines(rows(madeLinesSql, {entry}));
    if (!same(rt::Val(f.txtqty->Text()), head[0][0].toDouble(), 0.0005) || linesText(transferLines(f)) != linesText(stored))
        fault("transfer " + std::to_string(entry) + " stored " + head[0][0].toStdString() + linesText(stored) + " and shows " +
              f.txtqty->Text().toStdString() + linesText(transferLines(f)));
    if (r.chance(40)) {
        pressSave(f.Command1[2]);
        const QString prompts = said(dialogs->messages());
        idle(f);
        if (!deleted(QStringLiteral("transfer"), entry, {"wipHeader WHERE EntryNO=?", "wipDetail WHERE entryno=?"}, prompts))
            return;
        // The booked movements are reversed while m_moves still has them; only then is the entry
        // removed from both collections.
        applyStock(m_moves[entry], -1);
        m_moves.erase(entry);
        m_transfers.erase(entry);
        forget(QStringLiteral("transfer %1").arg(entry));
        took("stock transfer deleted");
        return;
    }
    f.Command1[1]->raiseClick();
    if (r.chance(30))
        f.dtpEntDt->setValue(rt::Variant(dayOf(r)));
    // Only the first recipient's quantity changes. A second line keeps its figures, so the total
    // sent has to be read from the screen again.
    editCell(f.fa, 1, frmtransferstock::ColQty, r.decimal(1, 40000, 3));
    const std::vector<MadeLine> shown = transferLines(f);
    const double sent = rt::Val(f.txtqty->Text());
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    idle(f);
    const std::vector<MadeLine> now = madeLines(rows(madeLinesSql, {entry}));
    const double qty = number(QStringLiteral("SELECT productqty FROM wipHeader WHERE EntryNO=?"), {entry});
    // Summed from the stored lines and not from the shown ones, so that the stored header is
    // checked against its own details as well as against the screen.
    double received = 0;
    for (const MadeLine &l : now)
        received += l.consumes;
    if (linesText(now) != linesText(shown) || !same(qty, sent, 0.0005) || !same(qty, received, 0.0005)) {
        fault("transfer " + std::to_string(entry) + " changed to " + figure(sent) + linesText(shown) + " holds " + figure(qty) +
              linesText(now) + ": " + prompts.toStdString());
        return;
    }
    std::map<int, double> moved;
    // The sender's code isn't kept by the walk, so it is read from the stored header. The edit
    // doesn't touch it.
    const int sender = int(number(QStringLiteral("SELECT productcode FROM wipHeader WHERE EntryNO=?"), {entry}));
    moved[sender] -= sent;
    for (const MadeLine &l : shown)
        moved[l.item] += l.consumes - l.scrap;
    applyStock(m_moves[entry], -1);
    applyStock(moved, 1);
    m_moves[entry] = moved;
    took("stock transfer edited");
}

// ---- PLA deposits and combined duty debits ---------------------------------------------------------

std::array<double, 3> WalkTest::plaAt(const rt::Date &day, int leftOut)
{
    // The opening of the latest month holding an OpeningMaster row on or before the day's month
    // (its earliest row), then the deposits less the debits from that month's first day through
    // the day; without such a row, every movement through the day.
    std::array<double, 3> at{0, 0, 0};
    // The three figures run in the same order throughout: basic duty, education cess, higher
    // education cess. Until an opening is found they are zero and `from` is unused.
    rt::Date from;
    bool opened = false;
    // The limit is the end of the day's month and not the day itself, so an opening dated later in
    // the same month still counts.
    for (const QStringList &o : rows(QStringLiteral("SELECT sdate, coalesce(pla, 0), coalesce(plaedcess, 0), coalesce(plahedcess, 0) "
                                                    "FROM OpeningMaster WHERE sdate<=? ORDER BY sdate DESC"),
                                     {rt::Variant(monthEnd(day))})) {
        // Rows come latest first, and each further row of the same month overwrites the one
        // before, so the month's earliest row is left. With rows of 15 June, 1 June and 1 May, the
        // first sets the month, the second replaces its figures, and the third ends the loop.
        const rt::Date d = rt::CDate(o[0]);
        if (opened && monthStart(d).serial() != from.serial())
            break;
        opened = true;
        from = monthStart(d);
        at = {o[1].toDouble(), o[2].toDouble(), o[3].toDouble()};
    }
    // With an opening, earlier movements are already contained in its figures and must not be
    // added again. The placeholder stands at the end of the statement, so its value has to be the
    // last parameter.
    const QString since = opened ? QStringLiteral(" AND entrydate>=?") : QString();
    data::Params params{rt::Variant(day), leftOut};
    if (opened)
        params.push_back(rt::Variant(from));
    // A row of type 1 adds and one of type 0 subtracts. The entry to leave out is matched among
    // deposits alone, so a debit with the same number still counts. Callers pass 0 when nothing is
    // to be left out.
    const std::vector<QStringList> moved = rows(
        QStringLiteral("SELECT coalesce(sum(CASE trantype WHEN 1 THEN cenvatcr WHEN 0 THEN -cenvatcr END), 0), "
                       "coalesce(sum(CASE trantype WHEN 1 THEN edcesscr WHEN 0 THEN -edcesscr END), 0), "
                       "coalesce(sum(CASE trantype WHEN 1 THEN hedcess WHEN 0 THEN -hedcess END), 0) FROM PLACr WHERE entrydate<=? "
                       "AND NOT (trantype=1 AND entryno=?)") +
            since,
        params);
    // Rounded to whole paise after the addition, so that residue from summing many rows doesn't
    // reach the comparisons.
    for (int i = 0; i < 3; ++i)
        at[std::size_t(i)] = paisa(at[std::size_t(i)] + moved[0][i].toDouble());
    return at;
}

// Saves a deposit and checks its balances from two sides: the screen's figure must be the one
// stored, and it must equal what the stored movements make without the help of the screen.
void WalkTest::plaDeposit(testsupport::RandomAmounts &r)
{
    const rt::Date date = dayOf(r);
    // The first head has an amount in every deposit, while the two cesses are often 0, so deposits
    // with empty heads are covered too.
    const std::array<double, 3> amounts{r.paise(100, 50000000).toDouble(), r.chance(60) ? r.paise(0, 1000000).toDouble() : 0,
                                        r.chance(40) ? r.paise(0, 500000).toDouble() : 0};
    frmPLACredit &f = screen<frmPLACredit>();
    idle(f);
    f.Command1[0]->raiseClick();
    // The date goes in before the amounts because the balances being checked are those of that
    // day.
    f.DTPicker1->setValue(rt::Variant(date));
    f.txtCenvatDr->setText(rt::CStr(amounts[0]));
    f.txtEdCessDr->setText(rt::CStr(amounts[1]));
    f.txthedcess->setText(rt::CStr(amounts[2]));
    f.txtDrawn->setText(QStringLiteral("Camp=State Bank"));
    f.cmbType->setText(r.oneOf({QStringLiteral("Cash"), QStringLiteral("Cheque"), QStringLiteral("Draft")}));
    f.txtParticulars->setText(QStringLiteral("GAR-7 deposit"));
    const std::array<double, 3> shown{rt::Val(f.txtBal1->Text()), rt::Val(f.txtBal2->Text()), rt::Val(f.txtbal3->Text())};
    // Taken before the save, so the new deposit isn't among the movements yet and has to be added
    // to get the expected balance. Called after the save, plaAt() would already include it and the
    // sum below would count it twice.
    const std::array<double, 3> held = plaAt(date, 0);
    const double before = number(QStringLiteral("SELECT count(*) FROM PLACr WHERE trantype=1"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    idle(f);
    if (number(QStringLiteral("SELECT count(*) FROM PLACr WHERE trantype=1")) != before + 1) {
        fault("the PLA deposit was not saved: " + prompts.toStdString());
        return;
    }
    const int entry = int(number(QStringLiteral("SELECT max(entryno) FROM PLACr WHERE trantype=1")));
    const std::vector<QStringList> row = rows(
        QStringLiteral("SELECT cenvatcr, edcesscr, hedcess, balance1, balance2, balance3 FROM PLACr WHERE trantype=1 AND entryno=?"), {entry});
    // With 1500.00 held and 250.50 typed, the shown and the stored balance must both be 1750.50.
    // The query returns three amounts and then three balances, so the balance of head i is at 3 +
    // i.
    for (int i = 0; i < 3; ++i) {
        const double stored = row[0][i].toDouble(), balance = row[0][3 + i].toDouble();
        if (!same(stored, amounts[std::size_t(i)]) || !same(balance, shown[std::size_t(i)]) ||
            !same(balance, held[std::size_t(i)] + amounts[std::size_t(i)]))
            fault("PLA deposit " + std::to_string(entry) + " head " + std::to_string(i + 1) + ": typed " + figure(amounts[std::size_t(i)]) +
                  ", showed balance " + figure(shown[std::size_t(i)]) + ", stored " + figure(stored) + " with balance " + figure(balance) +
                  "; its movements make " + figure(held[std::size_t(i)] + amounts[std::size_t(i)]));
    }
    // Remembered so that checkMake() can find a later step that alters or loses the deposit by
    // mistake.
    m_deposits[entry] = amounts;
    took("PLA deposit");
}

// Finds a remembered deposit by its number, compares it with its stored row, then deletes it or
// changes its first head. m_deposits follows only after the stored row agrees.
void WalkTest::changePlaDeposit(testsupport::RandomAmounts &r)
{
    if (m_deposits.empty())
        return;
    auto at = m_deposits.begin();
    std::advance(at, long(r.between(0, std::int64_t(m_deposits.size()) - 1)));
    const int entry = at->first;
    frmPLACredit &f = screen<frmPLACredit>();
    idle(f);
    f.Command1[3]->raiseClick();
    f.txtSearch->setText(QString::number(entry));
    if (listed(*f.MSFlexGrid1, entry) == 0) {
        fault("PLA deposit " + std::to_string(entry) + " is not in its find list");
        idle(f);
        return;
    }
    // The row is made current before the key press, since Enter (code 13) is how this list opens
    // an entry and the key itself doesn't name a row.
    f.MSFlexGrid1->setRow(listed(*f.MSFlexGrid1, entry));
    int enter = 13;
    f.MSFlexGrid1->raiseKeyPress(enter);
    const std::vector<QStringList> row =
        rows(QStringLiteral("SELECT cenvatcr, edcesscr, hedcess, balance1, entrydate FROM PLACr WHERE trantype=1 AND entryno=?"), {entry});
    if (!same(rt::Val(f.txtCenvatDr->Text()), row[0][0].toDouble()) || !same(rt::Val(f.txtEdCessDr->Text()), row[0][1].toDouble()) ||
        !same(rt::Val(f.txthedcess->Text()), row[0][2].toDouble()))
        fault("PLA deposit " + std::to_string(entry) + " stored " + row[0].join(QLatin1Char('/')).toStdString() + " and shows " +
              f.txtCenvatDr->Text().toStdString() + "/" + f.txtEdCessDr->Text().toStdString() + "/" + f.txthedcess->Text().toStdString());
    if (r.chance(40)) {
        pressSave(f.Command1[2]);
        const QString prompts = said(dialogs->messages());
        idle(f);
        if (!deleted(QStringLiteral("PLA deposit"), entry, {"PLACr WHERE trantype=1 AND entryno=?"}, prompts))
            return;
        // The iterator is still valid here because nothing has changed the map since it was taken.
        m_deposits.erase(at);
        took("PLA deposit deleted");
        return;
    }
    f.Command1[1]->raiseClick();
    // The stored date remains in force unless a new one is set, as the balance below must be
    // worked out for the date the deposit will have after the edit.
    rt::Date date = rt::CDate(row[0][4]);
    if (r.chance(30)) {
        date = dayOf(r);
        f.DTPicker1->setValue(rt::Variant(date));
    }
    // Only the first head gets a new amount. The cesses are taken from the screen, so the record
    // kept in m_deposits stays complete.
    const std::array<double, 3> amounts{r.paise(100, 50000000).toDouble(), rt::Val(f.txtEdCessDr->Text()), rt::Val(f.txthedcess->Text())};
    f.txtCenvatDr->setText(rt::CStr(amounts[0]));
    f.txtDrawn->setText(QStringLiteral("Camp=State Bank"));
    f.cmbType->setText(QStringLiteral("Cheque"));
    const double shown = rt::Val(f.txtBal1->Text());
    // The old version of this deposit is still stored, so it is left out by its number. If the
    // movements make 1000 including its former 200, changing it to 300 gives 800 held and 1100 as
    // the balance to be shown.
    const std::array<double, 3> held = plaAt(date, entry);
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    idle(f);
    const std::vector<QStringList> now =
        rows(QStringLiteral("SELECT cenvatcr, balance1 FROM PLACr WHERE trantype=1 AND entryno=?"), {entry});
    if (now.size() != 1 || !same(now[0][0].toDouble(), amounts[0]) || !same(now[0][1].toDouble(), shown) ||
        !same(shown, held[0] + amounts[0])) {
        fault("PLA deposit " + std::to_string(entry) + " changed to " + figure(amounts[0]) + " showed balance " + figure(shown) +
              ", its movements make " + figure(held[0] + amounts[0]) + ", stored " +
              (now.empty() ? std::string("nothing") : now[0].join(QLatin1Char('/')).toStdString()) + ": " + prompts.toStdString());
        return;
    }
    at->second = amounts;
    took("PLA deposit edited");
}

// Debits a random part of each PLA balance and checks that the balance shown, the balance stored
// and the one worked out from the movements agree. The debit isn't kept in a member;
// changeDutyDebit() reads the entries back from the table.
void WalkTest::dutyDebit(testsupport::RandomAmounts &r)
{
    // The month's duty paid partly out of the PLA.
    const rt::Date date = dayOf(r);
    CombinedAccountDebit &f = screen<CombinedAccountDebit>();
    idle(f);
    f.Command1[0]->raiseClick();
    f.DTPicker1->setValue(rt::Variant(date));
    f.cmbPayment->setText(QStringLiteral("Not Applicable"));
    // Read before the debits are typed, because these are both the balances to be stored and the
    // limits for the random amounts.
    const std::array<double, 3> shown{rt::Val(f.plabal->Text()), rt::Val(f.placess->Text()), rt::Val(f.plahcess->Text())};
    // The balance runs to the end of the month and not to the debit's own date, so deposits made
    // later in that month are included.
    const std::array<double, 3> held = plaAt(monthEnd(date), 0);
    std::array<double, 3> debit{};
    // In the order of the balances and of the columns read back below, so one index stands for the
    // same head everywhere.
    forms::TextBox *boxes[] = {f.pladebit, f.placessdebit, f.plahcessdebit};
    for (int i = 0; i < 3; ++i) {
        // The limit is counted in whole paise: a balance of 12.34 allows 0 to 1234. A balance of
        // zero or less gives a limit of 0 and no debit. Rounding down means that an inexact
        // product can lower the limit by a paisa but not raise it above the balance.
        const std::int64_t most = std::int64_t(std::max(0.0, std::floor(shown[std::size_t(i)] * 100)));
        debit[std::size_t(i)] = most > 0 && r.chance(70) ? paisa(double(r.between(0, most)) / 100) : 0;
        boxes[i]->setText(rt::CStr(debit[std::size_t(i)]));
    }
    // A blank CENVAT box is given an explicit 0 before saving; a figure the screen has filled in
    // is left alone.
    if (f.txtCenvatDr->Text().isEmpty())
        f.txtCenvatDr->setText(QStringLiteral("0"));
    const double before = number(QStringLiteral("SELECT count(*) FROM CADEBIT"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    idle(f);
    if (number(QStringLiteral("SELECT count(*) FROM CADEBIT")) != before + 1) {
        fault("the duty debit was not saved: " + prompts.toStdString());
        return;
    }
    const int entry = int(number(QStringLiteral("SELECT max(EntryNo) FROM CADEBIT")));
    const std::vector<QStringList> row =
        rows(QStringLiteral("SELECT plabal, placess, plahcess, pladebit, placessdebit, plahcessdebit FROM CADEBIT WHERE EntryNo=?"), {entry});
    // Three comparisons per head: the shown balance against the movements, the stored balance
    // against the shown one, and the stored debit against the typed one. The debit is not
    // subtracted from the stored balance, which is the one before it.
    for (int i = 0; i < 3; ++i)
        if (!same(shown[std::size_t(i)], held[std::size_t(i)]) || !same(row[0][i].toDouble(), shown[std::size_t(i)]) ||
            !same(row[0][3 + i].toDouble(), debit[std::size_t(i)]))
            fault("duty debit " + std::to_string(entry) + " PLA head " + std::to_string(i + 1) + ": showed balance " +
                  figure(shown[std::size_t(i)]) + " and debit " + figure(debit[std::size_t(i)]) + ", stored " + row[0][i].toStdString() +
                  " and " + row[0][3 + i].toStdString() + "; the PLA's movements make " + figure(held[std::size_t(i)]));
    took("duty debit");
}

// Picks any stored debit from the screen's list and deletes or edits it. An edit may give the
// debit another number, so the result is judged by what is left under the old number and what
// stands under the highest one.
void WalkTest::changeDutyDebit(testsupport::RandomAmounts &r)
{
    const std::vector<QStringList> debits = rows(QStringLiteral("SELECT EntryNo FROM CADEBIT ORDER BY EntryNo"));
    if (debits.empty())
        return;
    CombinedAccountDebit &f = screen<CombinedAccountDebit>();
    idle(f);
    f.Command1[3]->raiseClick();
    f.cmdOk->raiseClick();
    // Rows with an empty first cell are padding and are skipped. The remaining count must match
    // the table, so a debit missing from the list is noticed even when another one would have been
    // picked.
    std::vector<int> listedRows;
    for (int row = f.MSFlexGrid1->FixedRows(); row < f.MSFlexGrid1->Rows(); ++row)
        if (!rt::Trim(f.MSFlexGrid1->TextMatrix(row, 0)).isEmpty())
            listedRows.push_back(row);
    if (listedRows.size() != debits.size()) {
        fault("the duty debits' find list holds " + std::to_string(listedRows.size()) + " of " + std::to_string(debits.size()));
        idle(f);
        return;
    }
    const int row = listedRows[std::size_t(r.between(0, std::int64_t(listedRows.size()) - 1))];
    // The number is taken from the chosen row itself, so the choice doesn't depend on the list
    // being in the order of the query above.
    const int entry = int(rt::Val(f.MSFlexGrid1->TextMatrix(row, 0)));
    f.MSFlexGrid1->setRow(row);
    int enter = 13;
    f.MSFlexGrid1->raiseKeyPress(enter);
    const std::vector<QStringList> stored =
        rows(QStringLiteral("SELECT plabal, pladebit, chlndt FROM CADEBIT WHERE EntryNo=?"), {entry});
    // An entry that doesn't open as stored ends the step before anything is deleted or edited, as
    // later comparisons would say nothing useful.
    if (stored.empty() || !same(rt::Val(f.plabal->Text()), stored[0][0].toDouble()) ||
        !same(rt::Val(f.pladebit->Text()), stored[0][1].toDouble())) {
        fault("duty debit " + std::to_string(entry) + " stored " +
              (stored.empty() ? std::string("nothing") : stored[0].join(QLatin1Char('/')).toStdString()) + " and shows " +
              f.plabal->Text().toStdString() + "/" + f.pladebit->Text().toStdString());
        idle(f);
        return;
    }
    // Counts what a debit leaves in four tables: its own row, its PLA debit, the opening it
    // carried and the invoices flagged under its number or the next one. The sum is 0 only when
    // all of them are gone.
    const auto rowsOf = [&](int e) {
        return number(QStringLiteral("SELECT count(*) FROM CADEBIT WHERE EntryNo=?"), {e}) +
               number(QStringLiteral("SELECT count(*) FROM PLACr WHERE trantype=0 AND EntryNo=?"), {e}) +
               number(QStringLiteral("SELECT count(*) FROM OpeningMaster WHERE EntryNo=?"), {e}) +
               number(QStringLiteral("SELECT count(*) FROM InvHead WHERE exciseflag=2 AND EntryNo IN (?, ?)"), {e, e + 1});
    };
    if (r.chance(50)) {
        pressSave(f.Command1[2]);
        const QString prompts = said(dialogs->messages());
        idle(f);
        if (rowsOf(entry) != 0)
            fault("duty debit " + std::to_string(entry) + " was deleted and left rows: " + prompts.toStdString());
        took("duty debit deleted");
        return;
    }
    // Another PLA debit out of the balance shown.
    f.Command1[1]->raiseClick();
    // The new debit is again limited to the balance shown, in whole paise, and a balance of zero
    // or less gives a debit of 0.
    const double most = std::max(0.0, rt::Val(f.plabal->Text()));
    const double debit = most > 0 ? paisa(double(r.between(0, std::int64_t(std::floor(most * 100)))) / 100) : 0;
    f.pladebit->setText(rt::CStr(debit));
    const double before = number(QStringLiteral("SELECT count(*) FROM CADEBIT"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    idle(f);
    // The edit is written anew under the next free numbers, which are its own when it was the last.
    const int now = int(number(QStringLiteral("SELECT max(EntryNo) FROM CADEBIT")));
    // With debits 1, 2 and 3, editing 2 stores it as 4 and must leave nothing under 2, while
    // editing 3 stores it as 3 again, so no check for remains is made. In both cases the number of
    // debits must be what it was.
    if (number(QStringLiteral("SELECT count(*) FROM CADEBIT")) != before || (now != entry && rowsOf(entry) != 0) ||
        !same(number(QStringLiteral("SELECT pladebit FROM CADEBIT WHERE EntryNo=?"), {now}), debit))
        fault("duty debit " + std::to_string(entry) + " edited to a PLA debit of " + figure(debit) + " left " +
              figure(number(QStringLiteral("SELECT count(*) FROM CADEBIT"))) + " debits, the edited as " + std::to_string(now) + ": " +
              prompts.toStdString());
    took("duty debit edited");
}

// ---- Employees, pay slips, the pay run -------------------------------------------------------------

void WalkTest::addEmployee(testsupport::RandomAmounts &r)
{
    // The counter moves on even if the save fails, so a name isn't used twice. Padding to three
    // digits gives "Emp-001" and "Emp-010", so the first word of one isn't the beginning of the
    // other, and that word is how later steps look employees up.
    const int n = m_nextEmployee++;
    const QString name = QStringLiteral("Emp-%1 Rao").arg(n, 3, 10, QLatin1Char('0'));
    frmEmpMst &f = screen<frmEmpMst>();
    // The payroll screens keep their buttons in CmdMenu and not in Command1, so idle() can't be
    // used and its test is written out here and in the steps below.
    if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
        f.CmdMenu[5]->raiseClick();
    f.CmdMenu[0]->raiseClick();
    f.txtTicketNo->setText(QString::number(100 + n));
    f.txtEmpNm->setText(name);
    f.cmbStaff->setText(QStringLiteral("Monthly"));
    f.txtbranch->setText(QStringLiteral("Pune"));
    f.CmbDesigNo->setText(QStringLiteral("Forgeman"));
    f.CmbDeptNo->setText(QStringLiteral("Forge Shop"));
    f.txtBasic->setText(r.paise(300000, 2500000));
    f.txtHra->setText(r.chance(60) ? r.paise(0, 500000) : QString());
    f.txtOTRt->setText(r.paise(0, 20000));
    f.CHKPF->setValue(r.chance(70) ? forms::vbChecked : forms::vbUnchecked);
    f.CHKESI->setValue(r.chance(30) ? forms::vbChecked : forms::vbUnchecked);
    f.chkPt->setValue(r.chance(60) ? forms::vbChecked : forms::vbUnchecked);
    if (r.chance(30))
        f.txtothded2->setText(r.paise(0, 50000));
    // Earlier messages are cleared so that the text checked below belongs to this save.
    dialogs->clear();
    // The same button starts a new record on the first click and saves it on the second.
    f.CmdMenu[0]->raiseClick();
    const QString prompts = said(dialogs->messages());
    if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
        f.CmdMenu[5]->raiseClick();
    // The employee's number isn't chosen by this step, so it is looked up by the name, which the
    // counter makes unique. Both a row and the success message are needed for the save to count.
    const int number_ = int(number(QStringLiteral("SELECT empno FROM PAYROLLEmpMast WHERE empname=?"), {name}));
    if (number_ == 0 || !lastSaid(QStringLiteral("Record Save Successfully"))) {
        fault("the employee was not saved: " + prompts.toStdString());
        return;
    }
    m_employees.push_back({number_, name});
    took("employee added");
}

// Changes an employee's basic pay and sometimes the name, then passes the new name on to the
// expectations in m_named for slips already written.
void WalkTest::editEmployee(testsupport::RandomAmounts &r)
{
    if (m_employees.empty())
        return;
    Employee &e = m_employees[std::size_t(r.between(0, std::int64_t(m_employees.size()) - 1))];
    frmEmpMst &f = screen<frmEmpMst>();
    if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
        f.CmdMenu[5]->raiseClick();
    // The first word, such as "Emp-003", is not altered by a rename, so the lookup works for a
    // renamed employee too.
    pickInLookup(e.name.section(QLatin1Char(' '), 0, 0));
    f.CmdMenu[1]->raiseClick();
    reactivate(f);
    if (rt::Trim(f.txtEmpNm->Text()) != e.name) {
        fault("the employee master showed " + f.txtEmpNm->Text().toStdString() + " for " + e.name.toStdString());
        if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
            f.CmdMenu[5]->raiseClick();
        return;
    }
    // An earlier suffix is cut off before a new one is added: "Emp-003 Rao (12)" becomes "Emp-003
    // Rao (845)" and doesn't grow longer with each rename.
    const QString name = r.chance(50) ? QStringLiteral("%1 (%2)").arg(e.name.section(QLatin1String(" ("), 0, 0)).arg(r.between(1, 9999))
                                      : e.name;
    const QString basic = r.paise(300000, 2500000);
    f.txtEmpNm->setText(name);
    f.txtBasic->setText(basic);
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    const QString prompts = said(dialogs->messages());
    if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
        f.CmdMenu[5]->raiseClick();
    const std::vector<QStringList> stored =
        rows(QStringLiteral("SELECT empname, Basic FROM PAYROLLEmpMast WHERE empno=? AND clientcode=?"), {e.number, run::CompanyCode});
    if (stored.size() != 1 || stored[0][0] != name || !same(stored[0][1].toDouble(), basic.toDouble())) {
        fault("employee " + std::to_string(e.number) + " edited to " + name.toStdString() + "/" + basic.toStdString() + " holds " +
              (stored.empty() ? std::string("nothing") : stored[0].join(QLatin1Char('/')).toStdString()) + ": " + prompts.toStdString());
        return;
    }
    // The trailing space matters: without it the prefix for employee 1 would also match the slips
    // of employee 10.
    const QString of = QStringLiteral("pay slip of %1 ").arg(e.number);
    for (Named &n : m_named)
        if (n.what.startsWith(of))
            n.name = name;
    // The name and the mark are set only after the stored row has been confirmed. The mark tells
    // the next checkMake() whose slips to compare.
    e.name = name;
    m_touchedEmployee = e.number;
    took("employee edited");
}

// Enters a slip for one employee and month. If there is none yet, the stored totals must be those
// shown; if one exists, the save must be refused and the existing slip left as it was.
void WalkTest::paySlip(testsupport::RandomAmounts &r)
{
    if (m_employees.empty())
        return;
    const Employee &e = m_employees[std::size_t(r.between(0, std::int64_t(m_employees.size()) - 1))];
    // Slips are stored under the first day of their month, so any day drawn is brought back to it
    // before it is typed or used in a query.
    const rt::Date month = monthStart(dayOf(r));
    frmPaySlipEntry &f = screen<frmPaySlipEntry>();
    if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
        f.CmdMenu[5]->raiseClick();
    f.CmdMenu[0]->raiseClick();
    f.DtpMY->setValue(rt::Variant(month));
    pickInLookup(e.name.section(QLatin1Char(' '), 0, 0));
    f.txtEmpNm->SetFocus();
    type(f.txtEmpNm, QStringLiteral("E"));
    reactivate(f);
    f.txtPd->setText(QString::number(r.between(0, 31)));
    if (r.chance(50))
        f.txtWo->setText(QString::number(r.between(0, 5)));
    if (r.chance(40))
        f.TXToTDAY->setText(r.decimal(0, 400, 1));
    if (r.chance(30))
        f.txtCant->setText(r.paise(0, 50000));
    // Read after the last figure is typed and before the save, so these are the totals the user
    // would have accepted.
    const QString net = f.txtNet->Text(), pay = f.TxtTotalPay->Text(), deducted = f.txtTotDedu->Text();
    // Asked before the save, as afterwards a slip exists in either case and a new one couldn't be
    // told from an old one.
    const bool stood = number(QStringLiteral("SELECT count(*) FROM PAYROLLTranS WHERE EmpNo=? AND MMYYYY=? AND clientcode=?"),
                              {e.number, rt::Variant(month), run::CompanyCode}) > 0;
    const std::vector<QStringList> held =
        rows(QStringLiteral("SELECT NetPay FROM PAYROLLTranS WHERE EmpNo=? AND MMYYYY=?"), {e.number, rt::Variant(month)});
    const QString netBefore = held.empty() ? QString() : held[0][0];
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    const QString prompts = said(dialogs->messages());
    if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
        f.CmdMenu[5]->raiseClick();
    const std::vector<QStringList> stored = rows(QStringLiteral("SELECT NetPay, TotalPay, TotDed FROM PAYROLLTranS WHERE EmpNo=? AND "
                                                                "MMYYYY=? AND clientcode=?"),
                                                 {e.number, rt::Variant(month), run::CompanyCode});
    // The refusal has to show in three ways: the message, a single row for the month, and a net
    // pay with the same text as before. A message alone could hide an overwritten slip.
    if (stood) {
        if (!lastSaid(QStringLiteral("Pay Slip Entry Already Present For This Emp On Selected Month & Year ")) || stored.size() != 1 ||
            stored[0][0] != netBefore)
            fault("a second slip of employee " + std::to_string(e.number) + " for " + month.toIso().toStdString() + " was not refused: " +
                  prompts.toStdString());
        took("second pay slip refused");
        return;
    }
    if (stored.size() != 1 || !same(stored[0][0].toDouble(), rt::Val(net)) || !same(stored[0][1].toDouble(), rt::Val(pay)) ||
        !same(stored[0][2].toDouble(), rt::Val(deducted))) {
        fault("the pay slip of employee " + std::to_string(e.number) + " showed " + pay.toStdString() + " - " + deducted.toStdString() +
              " = " + net.toStdString() + " and stored " +
              (stored.empty() ? std::string("nothing") : stored[0].join(QLatin1Char('/')).toStdString()) + ": " + prompts.toStdString());
        return;
    }
    // The label consists of the employee's number and the month. editEmployee() finds it by its
    // beginning, changePaySlip() forgets it by the whole text, and payRun() uses it to avoid a
    // second entry.
    m_named.push_back({QStringLiteral("pay slip of %1 %2").arg(e.number).arg(month.toIso()),
                       QStringLiteral("SELECT min(e.empname) FROM PAYROLLTranS s LEFT JOIN PAYROLLEmpMast e ON e.empno=s.EmpNo AND "
                                      "e.clientcode=s.clientcode WHERE s.EmpNo=? AND s.MMYYYY=?"),
                       {e.number, rt::Variant(month)}, e.name, 0});
    took("pay slip");
}

// Opens a slip by employee, since that is what the list is searched by, then checks it and deletes
// or edits it. Which month comes up is left to the screen and read back from it.
void WalkTest::changePaySlip(testsupport::RandomAmounts &r)
{
    const std::vector<QStringList> slips =
        rows(QStringLiteral("SELECT DISTINCT EmpNo FROM PAYROLLTranS WHERE clientcode=? ORDER BY EmpNo"), {run::CompanyCode});
    if (slips.empty())
        return;
    const int number_ = slips[std::size_t(r.between(0, std::int64_t(slips.size()) - 1))][0].toInt();
    const auto e = std::find_if(m_employees.begin(), m_employees.end(), [&](const Employee &x) { return x.number == number_; });
    // A slip whose employee isn't among those the walk remembers can't be picked by name, so the
    // step ends without a fault.
    if (e == m_employees.end())
        return;
    frmPaySlipEntry &f = screen<frmPaySlipEntry>();
    if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
        f.CmdMenu[5]->raiseClick();
    pickInLookup(e->name.section(QLatin1Char(' '), 0, 0));
    f.CmdMenu[1]->raiseClick();
    reactivate(f);
    // An employee can have slips for several months, so the month of the opened slip is taken from
    // the screen and used in the queries below.
    const rt::Date month = monthStart(f.DtpMY->date());
    const std::vector<QStringList> stored =
        rows(QStringLiteral("SELECT NetPay, TotalPay, TotDed, wages FROM PAYROLLTranS WHERE EmpNo=? AND MMYYYY=? AND clientcode=?"),
             {e->number, rt::Variant(month), run::CompanyCode});
    // Both the stored row and the employee number on the screen must fit before the figures are
    // compared or anything is changed.
    if (stored.size() != 1 || rt::Val(f.txtEmpno->Text()) != e->number) {
        fault("the pay slip list showed employee " + f.txtEmpno->Text().toStdString() + " for " + month.toIso().toStdString() +
              " picking " + e->name.toStdString());
        if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
            f.CmdMenu[5]->raiseClick();
        return;
    }
    if (!same(rt::Val(f.TxtTotalPay->Text()), stored[0][1].toDouble()) || !same(rt::Val(f.txtBasicErn->Text()), stored[0][3].toDouble()) ||
        !same(rt::Val(f.txtNet->Text()), stored[0][0].toDouble()) || !same(rt::Val(f.txtTotDedu->Text()), stored[0][2].toDouble()))
        fault("the pay slip of employee " + std::to_string(e->number) + " for " + month.toIso().toStdString() + " stored " +
              stored[0].join(QLatin1Char('/')).toStdString() + " and shows " + f.txtNet->Text().toStdString() + "/" +
              f.TxtTotalPay->Text().toStdString() + "/" + f.txtTotDedu->Text().toStdString() + "/" + f.txtBasicErn->Text().toStdString());
    if (r.chance(50)) {
        dialogs->clear();
        f.CmdMenu[3]->raiseClick();
        const QString prompts = said(dialogs->messages());
        if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
            f.CmdMenu[5]->raiseClick();
        // The rows are counted after the deletion, and the expected name is forgotten only when
        // none is left.
        if (number(QStringLiteral("SELECT count(*) FROM PAYROLLTranS WHERE EmpNo=? AND MMYYYY=?"), {e->number, rt::Variant(month)}) != 0) {
            fault("the pay slip of employee " + std::to_string(e->number) + " was not deleted: " + prompts.toStdString());
            return;
        }
        forget(QStringLiteral("pay slip of %1 %2").arg(e->number).arg(month.toIso()));
        took("pay slip deleted");
        return;
    }
    f.txtPd->setText(QString::number(r.between(0, 30)));
    if (r.chance(40))
        f.txtTds->setText(r.paise(0, 100000));
    // The totals are read again after the edits, because the new days and tax change what the
    // screen shows.
    const QString net = f.txtNet->Text(), pay = f.TxtTotalPay->Text();
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    const QString prompts = said(dialogs->messages());
    if (f.CmdMenu[5]->Caption() == QLatin1String("CANCEL"))
        f.CmdMenu[5]->raiseClick();
    const std::vector<QStringList> now = rows(QStringLiteral("SELECT NetPay, TotalPay FROM PAYROLLTranS WHERE EmpNo=? AND MMYYYY=?"),
                                              {e->number, rt::Variant(month)});
    if (now.size() != 1 || !same(now[0][0].toDouble(), rt::Val(net)) || !same(now[0][1].toDouble(), rt::Val(pay)))
        fault("the changed pay slip of employee " + std::to_string(e->number) + " showed " + pay.toStdString() + "/" + net.toStdString() +
              " and stored " + (now.empty() ? std::string("nothing") : now[0].join(QLatin1Char('/')).toStdString()) + ": " +
              prompts.toStdString());
    took("pay slip edited");
}

// Runs a month for a random share of the employees. Unlike the other steps it calls
// payroll::runMonth() directly and not through a screen.
void WalkTest::payRun(testsupport::RandomAmounts &r)
{
    if (m_employees.empty())
        return;
    const rt::Date month = monthStart(dayOf(r));
    std::vector<payroll::Attendance> attendance;
    // Each employee is left out about one time in five, so a run must also cope with people who
    // have no attendance. The last figure is halved to give steps of 0.5 between 0 and 20.
    for (const Employee &e : m_employees)
        if (r.chance(80))
            attendance.push_back({e.number, {double(r.between(0, 26)), 0, 0, 0, 0, 0, double(r.between(0, 4))},
                                  double(r.between(0, 40)) / 2});
    // The slips are written within one transaction and committed before the count is compared.
    data::Transaction t(db());
    // The four rates repeat those in the PAYROLLTaxMst row of makeCompanyMake(), so slips from the
    // run and slips from the screen rest on the same figures.
    const int written = payroll::runMonth(db(), run::CompanyCode, month, monthEnd(month), attendance, {12, 1.75, 8.33, 3.67});
    t.commit();
    // One slip is expected for every attendance handed in, including those of employees who
    // already had a slip for that month.
    if (written != int(attendance.size()))
        fault("the pay run of " + month.toIso().toStdString() + " wrote " + std::to_string(written) + " of " +
              std::to_string(attendance.size()) + " slips");
    // An employee may already have an expectation for this month from paySlip() or an earlier run,
    // so a new one is added only when the label is missing. The search for the employee can't
    // fail, as the attendance was built from the same list.
    for (const payroll::Attendance &a : attendance) {
        const auto e = std::find_if(m_employees.begin(), m_employees.end(), [&](const Employee &x) { return x.number == a.employee; });
        const QString what = QStringLiteral("pay slip of %1 %2").arg(a.employee).arg(month.toIso());
        if (std::none_of(m_named.begin(), m_named.end(), [&](const Named &n) { return n.what == what; }))
            m_named.push_back({what,
                               QStringLiteral("SELECT min(e.empname) FROM PAYROLLTranS s LEFT JOIN PAYROLLEmpMast e ON e.empno=s.EmpNo "
                                              "AND e.clientcode=s.clientcode WHERE s.EmpNo=? AND s.MMYYYY=?"),
                               {a.employee, rt::Variant(month)}, e->name, 0});
    }
    took("pay run");
}

// ---- The checks ------------------------------------------------------------------------------------

void WalkTest::checkMake(bool whole)
{
    // Every pay slip: its net pay is its total pay less its deductions, each total in whole
    // rupees from the fourteen deductions it stores.
    for (const QStringList &s : rows(QStringLiteral(
             "SELECT EmpNo, MMYYYY, coalesce(TotalPay, 0), coalesce(TotDed, 0), coalesce(NetPay, 0), coalesce(Esi, 0), "
             "coalesce(PfAmt, 0), coalesce(Pt, 0), coalesce(Lwf, 0), coalesce(Tds, 0), coalesce(Advance, 0), "
             "coalesce(txtCurrentAdvance, 0), coalesce(MisCded, 0), txtothded11, txtothded21, txtroom1, txtdress1, txtothded31, "
             "coalesce(Canteen, 0), coalesce(TotEarn, 0), coalesce(OtAmt, 0) FROM PAYROLLTranS"))) {
        // Summed in whole paise, so a half rupee is exactly a half.
        long long paiseSum = 0;
        // Columns 5 to 18 of the query are the fourteen deductions, from Esi to Canteen, so its
        // order must not change without this range. Amounts of 100.25 and 50.25 add up to 15050
        // paise, or 150.50, which rupees() turns into 151.
        for (int i = 5; i <= 18; ++i)
            paiseSum += std::llround(rt::Val(s[i]) * 100);
        const double deductions = double(paiseSum) / 100;
        const double pay = s[2].toDouble(), ded = s[3].toDouble(), net = s[4].toDouble();
        // Earnings of 8000.30 and overtime of 120.40 make 8120.70, so the total pay must be 8121;
        // less deductions of 151 the net must be 7970. The rounding is done on each total, and the
        // net is a plain difference of the two.
        if (!same(ded, rupees(deductions)) || !same(net, pay - ded) || !same(pay, rupees(s[19].toDouble() + s[20].toDouble())))
            fault("the pay slip of employee " + s[0].toStdString() + " for " + s[1].toStdString() + " holds total pay " + s[2].toStdString() +
                  " (earned " + s[19].toStdString() + " and overtime " + s[20].toStdString() + "), deductions " + s[3].toStdString() +
                  " of " + figure(deductions) + " and net " + s[4].toStdString());
    }
    // Every combined debit: its PLA debit row follows from its own figures, and its carried opening,
    // while it stands, is its month's closing; the latest debit of a month carries its opening.
    for (const QStringList &d : rows(QStringLiteral(
             "SELECT c.EntryNo, c.plabal, c.placess, c.plahcess, c.pladebit, c.placessdebit, c.plahcessdebit, "
             "(SELECT count(*) FROM PLACr p WHERE p.trantype=0 AND p.EntryNo=c.EntryNo), "
             "(SELECT sum(p.cenvatcr) FROM PLACr p WHERE p.trantype=0 AND p.EntryNo=c.EntryNo), "
             "(SELECT sum(p.edcesscr) FROM PLACr p WHERE p.trantype=0 AND p.EntryNo=c.EntryNo), "
             "(SELECT sum(p.hedcess) FROM PLACr p WHERE p.trantype=0 AND p.EntryNo=c.EntryNo), "
             "(SELECT count(*) FROM OpeningMaster o WHERE o.EntryNo=c.EntryNo), "
             "(SELECT sum(o.pla) FROM OpeningMaster o WHERE o.EntryNo=c.EntryNo), "
             "(SELECT sum(o.plaedcess) FROM OpeningMaster o WHERE o.EntryNo=c.EntryNo), "
             "(SELECT sum(o.plahedcess) FROM OpeningMaster o WHERE o.EntryNo=c.EntryNo), c.chlndt FROM CADEBIT c"))) {
        // A later debit of the same month replaces the month after's opening with its own; the
        // opening carried is the month's closing by the stored movements, deposits saved back in
        // the month after the debit included.
        const bool carried = d[11] == QLatin1String("1");
        // A debit must have exactly one PLA row and at most one carried opening. The counts are
        // tested as well as the sums, since two rows could add up to the right amount, and a
        // missing row would pass for a debit of zero.
        bool ok = d[7] == QLatin1String("1") && (carried || d[11] == QLatin1String("0"));
        // The closing is worked out only for a debit that still has its opening; otherwise the
        // zeros just fill the array and aren't compared.
        const std::array<double, 3> closing = carried ? plaAt(monthEnd(rt::CDate(d[15])), 0) : std::array<double, 3>{};
        // In the query the debits begin at column 4, the sums of the PLA rows at 8 and the sums of
        // the openings at 12, each in the order of the three heads, so the index lines them up.
        for (int i = 0; i < 3; ++i)
            ok = ok && same(d[8 + i].toDouble(), d[4 + i].toDouble()) && (!carried || same(d[12 + i].toDouble(), closing[i]));
        if (!ok)
            fault("duty debit " + d[0].toStdString() + " holds " + d.join(QLatin1Char('/')).toStdString() +
                  (carried ? ", its month closing " + figure(closing[0]) + "/" + figure(closing[1]) + "/" + figure(closing[2]) : std::string()));
    }
    // The loop above starts from the debits and can't see a PLA row whose debit is gone, so the
    // opposite direction is asked for separately.
    if (number(QStringLiteral("SELECT count(*) FROM PLACr p WHERE p.trantype=0 AND NOT EXISTS (SELECT 1 FROM CADEBIT c WHERE "
                              "c.EntryNo=p.EntryNo)")) > 0)
        fault("a PLA debit stands without its duty debit");
    // Every deposit as it was saved.
    if (whole || m_stepText.find("PLA") != std::string::npos) {
        // The table is read once into a map and then compared with m_deposits by number. This is
        // done on a whole check or after a step with "PLA" in its text, and skipped after the
        // others.
        std::map<int, std::array<double, 3>> stored;
        for (const QStringList &p : rows(QStringLiteral("SELECT entryno, cenvatcr, edcesscr, hedcess FROM PLACr WHERE trantype=1")))
            stored[p[0].toInt()] = {p[1].toDouble(), p[2].toDouble(), p[3].toDouble()};
        for (const auto &[entry, amounts] : m_deposits) {
            const auto it = stored.find(entry);
            if (it == stored.end() || !same(it->second[0], amounts[0]) || !same(it->second[1], amounts[1]) ||
                !same(it->second[2], amounts[2]))
                fault("PLA deposit " + std::to_string(entry) + " was saved as " + figure(amounts[0]) + " and holds " +
                      (it == stored.end() ? std::string("nothing") : figure(it->second[0])));
        }
        // The loop finds deposits that are missing or altered. The counts find the opposite case,
        // a row in the table that the walk didn't save or has since deleted.
        if (stored.size() != m_deposits.size())
            fault(std::to_string(stored.size()) + " PLA deposits stand where " + std::to_string(m_deposits.size()) + " were saved");
    }
    // The slips of an employee renamed name the new name.
    if (m_touchedEmployee != 0) {
        // The same prefix as in editEmployee(), again with the trailing space that keeps employee
        // 1 apart from employee 10.
        const QString of = QStringLiteral("pay slip of %1 ").arg(m_touchedEmployee);
        for (const Named &n : m_named)
            if (n.what.startsWith(of) && db().scalar(n.sql, n.params).toString() != n.name)
                fault(n.what.toStdString() + " names " + db().scalar(n.sql, n.params).toString().toStdString() + ", not " +
                      n.name.toStdString());
        // Cleared so that the names are compared once after an edit and not again in every later
        // check.
        m_touchedEmployee = 0;
    }
}

} // namespace walk
