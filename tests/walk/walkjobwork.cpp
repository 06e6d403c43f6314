// The walk's job-work and sub-contract steps: material receipts of a customer's goods and the
// delivery challans that send them back, 57F4 challans out to a sub-contractor and the inward
// notes of what came back, each saved, shown, edited and deleted through its screen. Their checks:
// every receipt line's and challan line's pending from the stored documents, by plain SQL.

#include "tests/walk/walkfixture.h"

#include "common/frmfind.h"
#include "jobwork/frmdeliverychallan.h"
#include "jobwork/frmmaterialreceipt.h"
#include "platform/runtime/functions.h"
#include "subcontract/frm57a4.h"
#include "subcontract/frminwmain.h"

#include <QCoreApplication>
#include <QToolButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace walk {

namespace {

// Quantities are kept to at most three decimals, so half a thousandth is the widest gap that can
// only be floating-point noise: 12.345 and 12.3453 are the same figure, 12.345 and 12.346 are not.
bool near(double a, double b) { return std::abs(a - b) < 0.0005; }

// Scales up, rounds to the nearest whole number with halves away from zero, and scales back:
// 12.3456 to three places becomes 12345.6, then 12346, then 12.346. It takes the noise off a
// summed SQL figure before a smallest step is added to it.
double rounded(double v, int places)
{
    const double s = std::pow(10.0, places);
    return std::round(v * s) / s;
}

} // namespace

// Readies a newly made company for the job-work steps. The maps are emptied because their keys are
// entry numbers of the company before, which would name other documents, or none, in this one. The
// items are added to m_items, not put in place of what it holds.
void WalkTest::makeJobWork()
{
    m_subcontractors.clear();
    m_receipts.clear();
    m_deliveries.clear();
    m_outwards.clear();
    m_inwards.clear();
    m_nextJob = 1;
    for (const char *name : {"Precision Works", "Kiran Platers"}) {
        ledger(QString::fromLatin1(name), QStringLiteral("Sundry Creditors"), QStringLiteral("Sub Contractor"));
        // The code is read back by name, so the ledger has to be made first. The steps and the
        // names check go by this code.
        m_subcontractors.push_back({int(number(QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname=?"),
                                               {QString::fromLatin1(name)})),
                                    QString::fromLatin1(name), false});
    }
    answerAsClerk();
    data::Connection &cn = db();
    // Receipts picked from the item master, challans from the receipts' open lines, 57F4 lines
    // from the item master and inward lines from the open challan lines.
    cn.execute(QStringLiteral("UPDATE Utility SET J='Y', CHKTALLY='Y', chkmrwithoutpo='Y', nochlninv='Y', multiitems='Y'"));
    // The challan steps type the process Turning into their grid by name, so a process of that
    // name has to be in the master before the first challan.
    cn.execute(QStringLiteral("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (11, 'Turning'), (12, 'Plating')"));
    // One item starts with a large opening stock and the other with none, so the stock of 301
    // comes from the walk's own documents alone. The codes 300 and 301 are the ones the receipt
    // and 57F4 steps draw.
    const Item mine[] = {{300, QStringLiteral("CS-30"), QStringLiteral("Casting 30 mm"), QStringLiteral("NOS"), 200000},
                         {301, QStringLiteral("BR-40"), QStringLiteral("Bracket 40"), QStringLiteral("KG"), 0}};
    for (const Item &it : mine) {
        cn.execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, chptcode, "
                                  "producttype1) VALUES (?, ?, ?, ?, 10, 1, 'Finish goods')"),
                   {it.code, it.part, it.description, it.unit == QLatin1String("NOS") ? 1 : 2});
        // The opening is dated at the start of the year and written for both items, as a zero row
        // for 301. It must be the same figure as the item's opening in m_items, which is what the
        // walk itself knows of it.
        cn.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (?, ?, ?)"),
                   {it.code, rt::Variant(run::YearStartDate), it.opening});
        // From here on jobItem can find the item; a document step that drew its code before this
        // would look it up in vain.
        m_items.push_back(it);
    }
}

// Sets the answer to a lookup that opens later, so it is called before the click that opens the
// window. The handler holds its own copy of the match, but the callers' matches capture local
// names by reference, so the click has to come while those locals still live. The first row that
// matches is taken.
void WalkTest::answerLookupRow(const std::function<bool(const QStringList &)> &match)
{
    dialogs->onModal([match](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        // Activating the window can end with it no longer loaded; its list is then left alone.
        if (!find.isLoaded())
            return;
        for (int i = 1; i <= find.lstHELP->ItemCount(); ++i) {
            // The row is handed to the match as trimmed texts, the item's own text at index 0 and
            // the further columns from 1 on, so a match on value(10) reads sub-item 10. A column
            // the row lacks reads as an empty text through value().
            QStringList row{rt::Trim(find.lstHELP->itemText(i))};
            for (int c = 1; c < find.LookupColumnCount; ++c)
                row << rt::Trim(find.lstHELP->subItem(i, c));
            if (match(row)) {
                find.lstHELP->setSelectedItem(i);
                find.CmdMenu[0]->raiseClick();
                return;
            }
        }
        // No row matched. Escape leaves the window without a choice, so the step goes on and its
        // own checks say what is wrong, where a wrong row chosen would hide it.
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
    });
}

// The code must be one that m_items holds, since the result of the search is dereferenced as it
// comes. The reference points into the vector, so it is good only until an item is added or
// removed; the steps here use it within one step and add none.
const WalkTest::Item &WalkTest::jobItem(int code) const
{
    return *std::find_if(m_items.begin(), m_items.end(), [&](const Item &it) { return it.code == code; });
}

// Keeps two stored names of a new document for the names check: its party's, and its item's under
// the same text with " line" added. Forgetting the document by `what` drops both, so the text has
// to be built the same way when it is saved and when it is deleted. Table and column names go into
// the SQL as text, since only values can be bound; the entry is bound.
void WalkTest::nameDocument(const QString &what, const char *head, const char *headEntry, const char *partyColumn,
                            const char *lines, const char *lineEntry, const char *itemColumn, int entry,
                            const Party &party, const QString &description)
{
    // The left join keeps the document's row when its party is gone from the master, so the lost
    // name shows as an empty one and not as a missing document.
    m_named.push_back({what, QStringLiteral("SELECT p.partyname FROM %1 h LEFT JOIN PartyMaster p ON p.partycode=h.%2 WHERE h.%3=?")
                                 .arg(QLatin1String(head), QLatin1String(partyColumn), QLatin1String(headEntry)),
                       {entry}, party.name, party.code});
    // The min makes one value of a document with several lines. These documents hold a single
    // item, so it is that item's description whether there are one or two lines. The party code is
    // 0, so a party's rename leaves this name as it was.
    m_named.push_back({what + QStringLiteral(" line"),
                       QStringLiteral("SELECT min(p.Description) FROM %1 d LEFT JOIN ProductMaster p ON p.ProductCode=d.%2 "
                                      "WHERE d.%3=?")
                           .arg(QLatin1String(lines), QLatin1String(itemColumn), QLatin1String(lineEntry)),
                       {entry}, description, 0});
}

// ---- Material receipts -----------------------------------------------------------------------

namespace {

// The quantity of the item's lines as the receipt screen shows them.
double receiptOnScreen(frmMaterialReceipt &f, const QString &part)
{
    // Only rows of this part are summed, which passes over the heading row and the empty rows at
    // the end. Two lines of CS-30 showing 120.50 and 30.25 give 150.75, the figure the stored
    // lines must add up to.
    double sum = 0;
    for (int row = 1; row < f.fa->Rows(); ++row)
        if (f.fa->TextMatrix(row, frmMaterialReceipt::ColPartNo) == part)
            sum += rt::Val(f.fa->TextMatrix(row, frmMaterialReceipt::ColQty));
    return sum;
}

} // namespace

// Enters a customer's receipt through the screen, then compares three figures: what the grid
// showed, what the lines stored, and what the walk notes as received. The noted figure is the
// stored one, so a rounding in the cell does not drift into the later stock checks.
void WalkTest::materialReceipt(testsupport::RandomAmounts &r)
{
    // The draws come from the step's own seed in the order of the calls. A draw added, removed or
    // moved here changes the later figures of the step, and a seed noted before no longer gives
    // the same walk.
    const bool inError = r.chance(15);   // deleted again at once
    const Party &c = pick(r, true);
    const int item = r.chance(50) ? 300 : 301;
    const Item &it = jobItem(item);
    const QString typed = r.decimal(1000, 500000, 3);
    const rt::Date date = dayOf(r);
    // The counter moves on even when the save fails, so no challan number comes twice in a
    // company. The delivery challans find their receipt by this number among other things, and the
    // move to another receipt tells the two apart by it.
    const QString challan = QStringLiteral("CC-%1").arg(m_nextJob++);
    frmMaterialReceipt &f = screen<frmMaterialReceipt>();
    // The same button opens a new entry here and saves it further down, so what a press does
    // depends on the state the screen is in.
    f.Command1[0]->raiseClick();
    pickInLookup(c.name);
    f.cmbname->SetFocus();
    press(f.cmbname, Qt::Key_Return);
    reactivate(f);
    f.txtchallanno->setText(challan);
    f.DTPicker1->setValue(rt::Variant(date));
    f.DTPicker4->setValue(rt::Variant(date));
    answerLookupRow([&](const QStringList &row) { return row.value(0) == it.part; });
    f.fa->Select(1, frmMaterialReceipt::ColPartNo);
    f.fa->cellButton()->click();
    reactivate(f);
    editCell(f.fa, 1, frmMaterialReceipt::ColQty, typed);
    // Now and then a second line of the same item: the two share one balance.
    if (r.chance(20)) {
        answerLookupRow([&](const QStringList &row) { return row.value(0) == it.part; });
        f.fa->Select(2, frmMaterialReceipt::ColPartNo);
        f.fa->cellButton()->click();
        reactivate(f);
        editCell(f.fa, 2, frmMaterialReceipt::ColQty, r.decimal(1000, 500000, 3));
    }
    // The cells show what they keep (two decimals).
    const double quantity = receiptOnScreen(f, it.part);
    // A save is judged by the table, not by what the screen said: the count has to rise by exactly
    // one. A refused save leaves it as it was, and a document stored twice would fail the same
    // test.
    const double before = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype='MR'"));
    pressSave(f.Command1[0]);
    // The function is named with its namespace because the new variable already hides it within
    // its own initializer.
    const QString said = walk::said(dialogs->messages());
    cancelEntry(f.Command1);
    if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype='MR'")) != before + 1) {
        fault("the material receipt was not saved: " + said.toStdString());
        return;
    }
    // The new document is taken to be the one with the highest entry number, which is why the
    // count is tested first: after a refused save this would name an older receipt.
    const int entry = int(number(QStringLiteral("SELECT max(ENTRYNO) FROM InvHead WHERE invtype='MR'")));
    const double stored = number(QStringLiteral("SELECT sum(Quantity) FROM InvDtl WHERE ENTRYNO=?"), {entry});
    if (!near(stored, quantity))
        fault("the material receipt showed " + std::to_string(quantity) + " and stored " + std::to_string(stored));
    nameDocument(QStringLiteral("material receipt %1").arg(entry), "InvHead", "ENTRYNO", "partycode", "InvDtl", "ENTRYNO",
                 "productcode", entry, c, it.description);
    m_receipts[entry] = {item, stored};
    m_received[item] += stored;
    took("material receipt");
    // A receipt just saved has no challan against it yet, so this gives the walk a delete that
    // should go through, even when its other receipts are all quoted. The same generator goes on,
    // so the replay stays the same.
    if (inError)
        changeMaterialReceipt(r, entry);
}

// Edits or deletes a standing receipt. With `mistaken` given, that entry is deleted and nothing is
// left to choose; with 0, the step draws both the action and the receipt. What the challans
// already quote decides whether a delete or a change of date is expected to go through or to be
// refused.
void WalkTest::changeMaterialReceipt(testsupport::RandomAmounts &r, int mistaken)
{
    if (m_receipts.empty())
        return;
    // A delete: of a receipt the challans quote, which must stay, or of one they do not (one
    // saved in error just now, at times).
    const bool deleting = mistaken != 0 || r.chance(30);
    // Half the deletes look for a receipt that a challan quotes and half for one that none does,
    // so that both the refusal and the delete are met. When no receipt of the wanted sort stands,
    // the step ends without doing anything.
    const bool returned_ = deleting && r.chance(50);
    std::vector<int> candidates;
    for (const auto &[entry, moved] : m_receipts)
        if (!deleting || returned_ == (number(QStringLiteral("SELECT count(*) FROM InvDtl d JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO WHERE "
                                                 "h.invtype='SUBCDC' AND d.billnoi=(SELECT cast(chlnno AS TEXT) FROM InvHead "
                                                 "WHERE ENTRYNO=?)"),
                                  {entry}) > 0))
            candidates.push_back(entry);
    // The list made above is replaced, not filtered, so the entry is taken whatever the draw for
    // `returned_` said.
    if (mistaken != 0)
        candidates = {mistaken};
    if (candidates.empty())
        return;
    const auto at = m_receipts.find(candidates[std::size_t(r.between(0, std::int64_t(candidates.size()) - 1))]);
    const int entry = at->first;
    const Item &it = jobItem(at->second.item);
    // What the delivery challans took of it: by its key, as plain SQL.
    const double returned = number(QStringLiteral(
        "SELECT coalesce(sum(c.Quantity), 0) FROM InvDtl m JOIN InvHead mh ON mh.ENTRYNO=m.ENTRYNO AND mh.chlnno=m.chlnno, "
        "InvDtl c JOIN InvHead ch ON ch.ENTRYNO=c.ENTRYNO AND ch.chlnno=c.chlnno WHERE mh.ENTRYNO=? AND ch.invtype='SUBCDC' "
        "AND ch.partycode=mh.partycode AND c.productcode=m.productcode AND c.billnoi=cast(mh.chlnno AS TEXT) AND c.challanno=m.billnoi AND c.chlndti=m.chlndti"), {entry});
    // This match is looser than the sum above: customer, item and challan number are enough,
    // without the receipt number or the date. It settles what is expected below, a refusal or a
    // change that goes through.
    const bool quoted = number(QStringLiteral("SELECT count(*) FROM InvDtl m JOIN InvHead mh ON mh.ENTRYNO=m.ENTRYNO, InvDtl c "
                                              "JOIN InvHead ch ON ch.ENTRYNO=c.ENTRYNO WHERE mh.ENTRYNO=? AND "
                                              "ch.invtype='SUBCDC' AND ch.partycode=mh.partycode AND "
                                              "c.productcode=m.productcode AND c.challanno=m.billnoi"),
                               {entry}) > 0;
    frmMaterialReceipt &f = screen<frmMaterialReceipt>();
    f.txtentryno->setText(QString::number(entry));
    // The record is loaded straight by its entry number and not through the screen's own search,
    // so EDIT and DELETE are then enabled by hand.
    f.showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {entry});
    f.Command1[1]->setEnabled(true);
    f.Command1[2]->setEnabled(true);
    const double onScreen = receiptOnScreen(f, it.part);
    // The receipt shown again must give what the last save stored. A difference is a fault, but
    // the step goes on, so the edit or delete is tried as well.
    if (f.fa->TextMatrix(1, frmMaterialReceipt::ColPartNo) != it.part || !near(onScreen, at->second.quantity))
        fault("material receipt " + std::to_string(entry) + " shows " + f.fa->TextMatrix(1, frmMaterialReceipt::ColPartNo).toStdString() +
              " " + f.fa->TextMatrix(1, frmMaterialReceipt::ColQty).toStdString() + " where " + std::to_string(at->second.quantity) +
              " was saved");
    if (deleting) {
        // False means the receipt still stands, rightly refused or with a fault already noted. The
        // walk's own record must then stay too, or the stock and names checks would miss a
        // document that is there.
        if (!deleteShown(f.Command1, QStringLiteral("material receipt"), entry, quoted))
            return;
        // The quantity is read through the iterator before the erase below, which ends it.
        m_received[at->second.item] -= at->second.quantity;
        forget(QStringLiteral("material receipt %1").arg(entry));
        m_receipts.erase(at);
        took("material receipt deleted");
        return;
    }
    f.Command1[1]->raiseClick();
    // Never below what went back; a quoted receipt's date moved now and then, which must be refused.
    const double others = onScreen - rt::Val(f.fa->TextMatrix(1, frmMaterialReceipt::ColQty));
    // Only the first row is edited, so it must cover what went back less what the other row holds.
    // The cell keeps two decimals, so the least is rounded up: 120.251 becomes 120.26, as 120.25
    // would be too little. The 1e-6 stops noise such as 12025.0000001 from being pushed up to
    // 12026. When the other row covers it all, the least is zero or below and the drawn figure
    // wins.
    editCell(f.fa, 1, frmMaterialReceipt::ColQty,
             QString::number(std::max(std::ceil((returned - others) * 100 - 1e-6) / 100, r.decimal(1000, 500000, 3).toDouble()), 'f', 3));
    // Read back from the grid, since the cell may round what was typed and the save stores what
    // the cell holds.
    const double quantity = receiptOnScreen(f, it.part);
    const bool moveDate = r.chance(20);
    // Taken after the grid was edited but before SAVE, so these are still the stored lines. A
    // refused save must leave them the same in all their columns.
    const std::vector<QStringList> before = rows(QStringLiteral("SELECT * FROM InvDtl WHERE ENTRYNO=? ORDER BY srno"), {entry});
    if (moveDate) {
        const rt::Date was = f.DTPicker1->date().datePart();
        rt::Date to = dayOf(r);
        // A draw that falls on the receipt's own day would change nothing, and the refusal
        // expected below would rightly not come. The next day is used then.
        if (to.serial() == was.serial())
            to = rt::Date(to.serial() + 1);
        f.DTPicker1->setValue(rt::Variant(to));
    }
    pressSave(f.Command1[0]);
    const QString said = walk::said(dialogs->messages());
    cancelEntry(f.Command1);
    // Two things must hold: the lines are as they were, so the new quantity typed with the date
    // did not slip in either, and the screen gave the reason. The walk's figures are left alone
    // because nothing was saved. A receipt that is not quoted may move its date and goes on to the
    // quantity check.
    if (moveDate && quoted) {
        if (rows(QStringLiteral("SELECT * FROM InvDtl WHERE ENTRYNO=? ORDER BY srno"), {entry}) != before ||
            !said.contains(QLatin1String("You Have Related Record To This In Another Record. Delete Those First.")))
            fault("a quoted receipt's date was moved, cutting it from its challans: " + said.toStdString());
        took("a quoted receipt's date kept");
        return;
    }
    const double stored = number(QStringLiteral("SELECT sum(Quantity) FROM InvDtl WHERE ENTRYNO=?"), {entry});
    if (!near(stored, quantity)) {
        fault("material receipt " + std::to_string(entry) + " edited to " + std::to_string(quantity) + " holds " +
              std::to_string(stored) + ": " + said.toStdString());
        return;
    }
    // Only the difference counts as received: a receipt of 100 edited to 130 adds 30.
    m_received[at->second.item] += stored - at->second.quantity;
    at->second.quantity = stored;
    took("material receipt edited");
}

// ---- Delivery challans -----------------------------------------------------------------------

void WalkTest::deliveryChallan(testsupport::RandomAmounts &r)
{
    // Each row is one open receipt line with two balances: its own at index 5, and at index 7 the
    // sum over the lines that share its customer, item, receipt number, challan number and date.
    // Two such lines with 40 and 60 left give 40 and 60 at index 5 and 100 on both at index 7.
    const std::vector<QStringList> open = rows(QStringLiteral(
        "SELECT h.ENTRYNO, h.partycode, d.productcode, h.chlnno, d.billnoi, d.outwardpending, p.partyname, (SELECT "
        "sum(k.outwardpending) FROM InvDtl k JOIN InvHead kh ON kh.ENTRYNO=k.ENTRYNO AND kh.chlnno=k.chlnno WHERE "
        "kh.invtype='MR' AND kh.partycode=h.partycode AND k.productcode=d.productcode AND k.chlnno=d.chlnno AND "
        "k.billnoi=d.billnoi AND k.chlndti=d.chlndti) FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO AND "
        "d.chlnno=h.chlnno JOIN PartyMaster p ON p.partycode=h.partycode WHERE h.invtype='MR' AND d.rem='N' ORDER BY "
        "h.ENTRYNO, d.srno"));
    if (open.empty())
        return;
    const QStringList &l = open[std::size_t(r.between(0, std::int64_t(open.size()) - 1))];
    const Item &it = jobItem(l[2].toInt());
    // The lines of one key share what is left of them.
    const double pending = l[5].toDouble(), keyPending = l[7].toDouble();
    // All of it, part of it, or now and then more than is left, which must be refused.
    const bool over = r.chance(10);
    // At times the whole balance is taken, so that lines are closed to exactly nothing; otherwise
    // the draw is capped at the line's own balance.
    double quantity = r.chance(30) ? pending : std::min(pending, r.decimal(1000, 300000, 3).toDouble());
    // Rounded down to a thousandth so that the balance is not passed: 12.3456 becomes 12.345. The
    // 1e-6 keeps a figure such as 12344.9999999 from losing a whole thousandth, and the floor of
    // 0.001 avoids a challan of nothing.
    quantity = std::max(0.001, std::floor(quantity * 1000 + 1e-6) / 1000);
    // Counted from the balance of the whole key, since more than the single line holds may still
    // be covered by its twin. With 40 and 60 left, 70 would be no proof of a refusal, while
    // anything above 100 is.
    if (over)
        quantity = keyPending + r.decimal(1, 100, 2).toDouble();
    const rt::Date date = dayOf(r);
    // The party is built from the row just read, so its name is the one the master holds now, also
    // after a rename earlier in the walk.
    const Party party{l[1].toInt(), l[6], true};
    FRMDELIVERYCHALLAN &f = screen<FRMDELIVERYCHALLAN>();
    f.Command1[0]->raiseClick();
    pickInLookup(party.name);
    f.cmbname->SetFocus();
    press(f.cmbname, Qt::Key_Return);
    reactivate(f);
    f.DTPicker1->setValue(rt::Variant(date));
    const QString receiptNo = rt::CStr(rt::Val(l[3])), challan = l[4];
    // The item alone is not enough, since several receipts of it may be open. Receipt number and
    // challan number are compared as well, in the lookup's columns 10 and 11.
    answerLookupRow([&](const QStringList &row) {
        return row.value(0) == it.part && row.value(10) == receiptNo && row.value(11) == challan;
    });
    f.fa->Select(1, FRMDELIVERYCHALLAN::ColPartNo);
    f.fa->cellButton()->click();
    reactivate(f);
    // Messages of the steps before are dropped, so that what is read after the two edits can only
    // come from them.
    dialogs->clear();
    editCell(f.fa, 1, FRMDELIVERYCHALLAN::ColQty, QString::number(quantity, 'f', 3));
    editCell(f.fa, 1, FRMDELIVERYCHALLAN::ColProcess, QStringLiteral("Turning"));
    const QString edited = said(dialogs->messages());
    // The figure is read back from the cell, as the screen has the last word on it. The checks and
    // messages below speak of this figure, not of the one typed.
    quantity = rt::Val(f.fa->TextMatrix(1, FRMDELIVERYCHALLAN::ColQty));
    const double before = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype='SUBCDC'"));
    pressSave(f.Command1[0]);
    const QString said = walk::said(dialogs->messages());
    cancelEntry(f.Command1);
    // The refusal is expected when the cell is edited, so its text is looked for in what was said
    // before SAVE. The row count is tested as well, because a warning followed by a stored challan
    // would still be a fault.
    if (over) {
        if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype='SUBCDC'")) != before ||
            !edited.contains(QLatin1String("Pending Stock Not Available")))
            fault("a delivery challan of " + std::to_string(quantity) + " against pending " + std::to_string(keyPending) +
                  " was not refused: " + edited.toStdString() + " | " + said.toStdString());
        took("delivery challan beyond the pending refused");
        return;
    }
    if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype='SUBCDC'")) != before + 1) {
        fault("the delivery challan of " + std::to_string(quantity) + " against pending " + std::to_string(pending) +
              " was not saved: " + said.toStdString());
        return;
    }
    const int entry = int(number(QStringLiteral("SELECT max(ENTRYNO) FROM InvHead WHERE invtype='SUBCDC'")));
    const double stored = number(QStringLiteral("SELECT sum(Quantity) FROM InvDtl WHERE ENTRYNO=?"), {entry});
    if (!near(stored, quantity))
        fault("the delivery challan showed " + std::to_string(quantity) + " and stored " + std::to_string(stored));
    nameDocument(QStringLiteral("delivery challan %1").arg(entry), "InvHead", "ENTRYNO", "partycode", "InvDtl", "ENTRYNO",
                 "productcode", entry, party, it.description);
    m_deliveries[entry] = {it.code, stored};
    m_issued[it.code] += stored;
    took("delivery challan");
}

// Edits, moves or deletes a standing delivery challan. No later document is expected to hold it,
// so a delete must go through whole, unlike that of a receipt.
void WalkTest::changeDeliveryChallan(testsupport::RandomAmounts &r)
{
    if (m_deliveries.empty())
        return;
    auto at = m_deliveries.begin();
    std::advance(at, long(r.between(0, std::int64_t(m_deliveries.size()) - 1)));
    const int entry = at->first;
    const Item &it = jobItem(at->second.item);
    FRMDELIVERYCHALLAN &f = screen<FRMDELIVERYCHALLAN>();
    f.txtentryno->setText(QString::number(entry));
    f.showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {entry});
    f.Command1[1]->setEnabled(true);
    f.Command1[2]->setEnabled(true);
    if (f.fa->TextMatrix(1, FRMDELIVERYCHALLAN::ColPartNo) != it.part ||
        !near(rt::Val(f.fa->TextMatrix(1, FRMDELIVERYCHALLAN::ColQty)), at->second.quantity))
        fault("delivery challan " + std::to_string(entry) + " shows " + f.fa->TextMatrix(1, FRMDELIVERYCHALLAN::ColPartNo).toStdString() +
              " " + f.fa->TextMatrix(1, FRMDELIVERYCHALLAN::ColQty).toStdString() + " where " + std::to_string(at->second.quantity) +
              " was saved");
    if (r.chance(35)) {
        pressSave(f.Command1[2]);
        const QString said = walk::said(dialogs->messages());
        cancelEntry(f.Command1);
        if (!deleted(QStringLiteral("delivery challan"), entry, {"InvHead WHERE ENTRYNO=?", "InvDtl WHERE ENTRYNO=?"}, said))
            return;
        m_issued[at->second.item] -= at->second.quantity;
        forget(QStringLiteral("delivery challan %1").arg(entry));
        m_deliveries.erase(at);
        took("delivery challan deleted");
        return;
    }
    // Up to what the receipt line still holds plus this challan's own, back-dated now and then.
    const double open = number(QStringLiteral(
        "SELECT m.outwardpending FROM InvDtl c JOIN InvHead ch ON ch.ENTRYNO=c.ENTRYNO AND ch.chlnno=c.chlnno, InvDtl m JOIN "
        "InvHead mh ON mh.ENTRYNO=m.ENTRYNO AND mh.chlnno=m.chlnno WHERE c.ENTRYNO=? AND mh.invtype='MR' AND "
        "mh.partycode=ch.partycode AND m.productcode=c.productcode AND c.billnoi=cast(mh.chlnno AS TEXT) AND "
        "c.challanno=m.billnoi AND c.chlndti=m.chlndti"),
        {entry});
    // The receipt's balance is already less by this challan, so its own quantity is added back. Of
    // a receipt of 100, with this challan at 30 and another at 50, 20 is left and this one may go
    // up to 50.
    double most = open + at->second.quantity;
    f.Command1[1]->raiseClick();
    // Now and then the line moved to another receipt's open line of the customer: the first
    // receipt line gets its quantity back.
    int item = at->second.item;
    // The lines the challan could move to: open, of the same customer, and under another challan
    // number than the one it quotes now. The item may differ, which is why the item is followed
    // separately below.
    const std::vector<QStringList> others = rows(QStringLiteral(
        "SELECT d.productcode, h.chlnno, d.billnoi, d.outwardpending FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO AND "
        "d.chlnno=h.chlnno WHERE h.invtype='MR' AND d.rem='N' AND h.partycode=(SELECT partycode FROM InvHead WHERE ENTRYNO=?) "
        "AND d.billnoi<>(SELECT challanno FROM InvDtl WHERE ENTRYNO=?) ORDER BY h.ENTRYNO"),
        {entry, entry});
    if (!others.empty() && r.chance(25)) {
        const QStringList &o = others[std::size_t(r.between(0, std::int64_t(others.size()) - 1))];
        const Item &to = jobItem(o[0].toInt());
        const QString receiptNo = rt::CStr(rt::Val(o[1])), challan = o[2];
        answerLookupRow([&](const QStringList &row) {
            return row.value(0) == to.part && row.value(10) == receiptNo && row.value(11) == challan;
        });
        f.fa->Select(1, FRMDELIVERYCHALLAN::ColPartNo);
        f.fa->cellButton()->click();
        reactivate(f);
        // The move has to show in the grid before anything is saved. If it did not take, the edit
        // is cancelled and the challan stays as stored, so the walk's record still holds.
        if (f.fa->TextMatrix(1, FRMDELIVERYCHALLAN::ColGinNo) != receiptNo) {
            fault("delivery challan " + std::to_string(entry) + " could not move its line to receipt " + receiptNo.toStdString());
            cancelEntry(f.Command1);
            return;
        }
        item = to.code;
        // The new line has given nothing to this challan yet, so its balance is the limit as it
        // stands, without the challan's own quantity added.
        most = o[3].toDouble();
        took("delivery challan moved to another receipt");
    }
    editCell(f.fa, 1, FRMDELIVERYCHALLAN::ColQty,
             QString::number(std::max(0.001, std::floor(std::min(most, r.decimal(1000, 300000, 3).toDouble()) * 1000 + 1e-6) / 1000), 'f', 3));
    const double quantity = rt::Val(f.fa->TextMatrix(1, FRMDELIVERYCHALLAN::ColQty));
    if (r.chance(30))
        f.DTPicker1->setValue(rt::Variant(dayOf(r)));
    pressSave(f.Command1[0]);
    const QString said = walk::said(dialogs->messages());
    cancelEntry(f.Command1);
    const double stored = number(QStringLiteral("SELECT sum(Quantity) FROM InvDtl WHERE ENTRYNO=?"), {entry});
    if (!near(stored, quantity)) {
        fault("delivery challan " + std::to_string(entry) + " edited to " + std::to_string(quantity) + " of " +
              std::to_string(most) + " holds " + std::to_string(stored) + ": " + said.toStdString());
        return;
    }
    // The quantity alone would not show a challan saved on its old item, so the stored item is
    // compared too.
    if (int(number(QStringLiteral("SELECT min(productcode) FROM InvDtl WHERE ENTRYNO=?"), {entry})) != item) {
        fault("delivery challan " + std::to_string(entry) + " edited onto item " + std::to_string(item) + " holds another");
        return;
    }
    // The old quantity is taken from the old item and the new one given to the new item. This
    // holds for a plain edit as well: 30 edited to 45 on one item gives less 30 and plus 45. The
    // record is replaced only at the end, because these lines still need the old figures.
    m_issued[at->second.item] -= at->second.quantity;
    m_issued[item] += stored;
    if (item != at->second.item) {
        const QString what = QStringLiteral("delivery challan %1").arg(entry);
        // A challan moved to another item must be expected under that item's description, or the
        // names check would compare it with the old one.
        for (Named &n : m_named)
            if (n.what == what + QStringLiteral(" line"))
                n.name = jobItem(item).description;
    }
    at->second = {item, stored};
    took("delivery challan edited");
}

// ---- 57F4 challans ---------------------------------------------------------------------------

void WalkTest::outwardChallan(testsupport::RandomAmounts &r)
{
    // A 57F4 challan goes to one of the walk's own sub-contractors, which is what lets the inward
    // note later find its party in the same list.
    const Party &s = m_subcontractors[std::size_t(r.between(0, std::int64_t(m_subcontractors.size()) - 1))];
    const Item &it = jobItem(r.chance(70) ? 300 : 301);
    const QString typed = r.decimal(1000, 300000, 3);
    const rt::Date date = dayOf(r);
    frm57A4 &f = screen<frm57A4>();
    f.Command1[0]->raiseClick();
    f.DTPCust->setValue(rt::Variant(date));
    pickInLookup(s.name);
    f.txtcustname->SetFocus();
    press(f.txtcustname, Qt::Key_Return);
    reactivate(f);
    // This lookup has the description first and the part number second, the other way from the
    // receipt's, which is matched on its first column by part number.
    answerLookupRow([&](const QStringList &row) { return row.value(0) == it.description && row.value(1) == it.part; });
    f.fa->Select(1, frm57A4::ColPartNo);
    f.fa->cellButton()->click();
    reactivate(f);
    editCell(f.fa, 1, frm57A4::ColQty, typed);
    editCell(f.fa, 1, frm57A4::ColProcess, QStringLiteral("Turning"));
    const QString quantity = f.fa->TextMatrix(1, frm57A4::ColQty);
    const double before = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype='CO'"));
    pressSave(f.Command1[0]);
    const QString said = walk::said(dialogs->messages());
    cancelEntry(f.Command1);
    // The stock test is off (requno): a challan goes out whatever the stock.
    if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype='CO'")) != before + 1) {
        fault("the 57F4 challan of " + quantity.toStdString() + " was not saved: " + said.toStdString());
        return;
    }
    // Read only after the count has risen by one, as otherwise the highest entry would be an
    // earlier challan.
    const int entry = int(number(QStringLiteral("SELECT max(ENTRYNO) FROM InvHead WHERE invtype='CO'")));
    const double stored = number(QStringLiteral("SELECT sum(Quantity) FROM InvDtl WHERE ENTRYNO=?"), {entry});
    if (!near(stored, quantity.toDouble()))
        fault("the 57F4 challan showed " + quantity.toStdString() + " and stored " + std::to_string(stored));
    nameDocument(QStringLiteral("57F4 challan %1").arg(entry), "InvHead", "ENTRYNO", "partycode", "InvDtl", "ENTRYNO",
                 "productcode", entry, s, it.description);
    m_outwards[entry] = {it.code, stored};
    m_issued[it.code] += stored;
    took("57F4 challan");
}

// Edits or deletes a standing 57F4 challan. Inward notes name it by its entry number: once one
// does, a delete must be refused, the quantity may not fall below what was accepted back, and the
// date must stay.
void WalkTest::changeOutwardChallan(testsupport::RandomAmounts &r)
{
    if (m_outwards.empty())
        return;
    // A delete: mostly of a challan nothing has come back against yet, else of one returned against.
    const bool deleting = r.chance(40);
    const bool unreturned = deleting && r.chance(70);
    std::vector<int> candidates;
    // For an edit any challan will do. For a delete the list keeps those with or without inward
    // lines, as drawn, and the step ends quietly when there are none of that sort.
    for (const auto &[entry, moved] : m_outwards)
        if (!deleting || unreturned == (number(QStringLiteral("SELECT count(*) FROM GINdetl WHERE outentryno=?"), {entry}) == 0))
            candidates.push_back(entry);
    if (candidates.empty())
        return;
    const auto at = m_outwards.find(candidates[std::size_t(r.between(0, std::int64_t(candidates.size()) - 1))]);
    const int entry = at->first;
    const Item &it = jobItem(at->second.item);
    // Only the accepted quantity counts as returned; what a note rejected does not lower what the
    // challan has out.
    const double returned = number(QStringLiteral(
        "SELECT coalesce(sum(g.okqty), 0) FROM GINdetl g JOIN GINHead gh ON gh.entryno=g.entryno AND gh.Ginno=g.ginno WHERE "
        "gh.entrytype='Inward' AND g.outentryno=?"),
        {entry});
    const bool quoted = number(QStringLiteral("SELECT count(*) FROM GINdetl g JOIN GINHead gh ON gh.entryno=g.entryno WHERE "
                                              "gh.entrytype='Inward' AND g.outentryno=?"),
                               {entry}) > 0;
    frm57A4 &f = screen<frm57A4>();
    f.txtentryno->setText(QString::number(entry));
    f.showrecord(entry);
    f.Command1[1]->setEnabled(true);
    f.Command1[2]->setEnabled(true);
    if (f.fa->TextMatrix(1, frm57A4::ColPartNo) != it.part || !near(rt::Val(f.fa->TextMatrix(1, frm57A4::ColQty)), at->second.quantity))
        fault("57F4 challan " + std::to_string(entry) + " shows " + f.fa->TextMatrix(1, frm57A4::ColPartNo).toStdString() + " " +
              f.fa->TextMatrix(1, frm57A4::ColQty).toStdString() + " where " + std::to_string(at->second.quantity) + " was saved");
    if (deleting) {
        if (!deleteShown(f.Command1, QStringLiteral("57F4 challan"), entry, quoted))
            return;
        m_issued[at->second.item] -= at->second.quantity;
        forget(QStringLiteral("57F4 challan %1").arg(entry));
        m_outwards.erase(at);
        took("57F4 challan deleted");
        return;
    }
    // Never below what came back. Its returns are matched on its date: a returned challan keeps
    // it, another is back-dated now and then.
    f.Command1[1]->raiseClick();
    // The refusal is looked for in the control itself: once a note names the challan, the date
    // must be disabled while editing, so there is nothing to type and no message to wait for.
    if (quoted && f.DTPCust->isEnabled())
        fault("57F4 challan " + std::to_string(entry) + ", returned against, may change its date");
    if (!quoted && r.chance(25))
        f.DTPCust->setValue(rt::Variant(dayOf(r)));
    // The least is one thousandth above what came back, so something stays out after the edit. The
    // sum is rounded first: 25.1000000004 becomes 25.1 and the least 25.101.
    editCell(f.fa, 1, frm57A4::ColQty,
             QString::number(std::max(rounded(returned, 3) + 0.001, r.decimal(1000, 300000, 3).toDouble()), 'f', 3));
    const double quantity = rt::Val(f.fa->TextMatrix(1, frm57A4::ColQty));
    pressSave(f.Command1[0]);
    const QString said = walk::said(dialogs->messages());
    cancelEntry(f.Command1);
    const double stored = number(QStringLiteral("SELECT sum(Quantity) FROM InvDtl WHERE ENTRYNO=?"), {entry});
    if (!near(stored, quantity)) {
        fault("57F4 challan " + std::to_string(entry) + " edited to " + std::to_string(quantity) + " holds " + std::to_string(stored) +
              ": " + said.toStdString());
        return;
    }
    m_issued[at->second.item] += stored - at->second.quantity;
    at->second.quantity = stored;
    took("57F4 challan edited");
}

// ---- 57F4 inward notes -----------------------------------------------------------------------

void WalkTest::inwardNote(testsupport::RandomAmounts &r)
{
    // One row for each 57F4 line with something still out. The line number is taken along because
    // the note is tied to the challan's entry and to that line, not just to the item.
    const std::vector<QStringList> open = rows(QStringLiteral(
        "SELECT h.ENTRYNO, h.partycode, d.productcode, d.POSRNO, d.outwardpending, h.chlndt FROM InvHead h JOIN InvDtl d ON "
        "d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno WHERE h.invtype='CO' AND d.rem='N' ORDER BY h.ENTRYNO"));
    if (open.empty())
        return;
    const QStringList &l = open[std::size_t(r.between(0, std::int64_t(open.size()) - 1))];
    // The row gives only a party code. A challan to a party that is not among the walk's
    // sub-contractors is passed over, as there is no name to pick it by.
    const auto s = std::find_if(m_subcontractors.begin(), m_subcontractors.end(), [&](const Party &p) { return p.code == l[1].toInt(); });
    if (s == m_subcontractors.end())
        return;
    const Item &it = jobItem(l[2].toInt());
    const double pending = l[4].toDouble();
    const bool over = r.chance(10);
    double ok = r.chance(30) ? pending : std::min(pending, r.decimal(1000, 300000, 3).toDouble());
    ok = std::max(0.001, std::floor(ok * 1000 + 1e-6) / 1000);
    if (over)
        ok = pending + r.decimal(1, 100, 2).toDouble();
    // Drawn on top of the accepted quantity, not out of it, so a note can hold rejects and still
    // take the whole balance as accepted.
    const double rejected = r.chance(25) ? r.decimal(0, 50, 3).toDouble() : 0.0;   // rejects stay out
    const rt::Date sent = rt::Date(int(db().scalar(QStringLiteral("SELECT chlndt FROM InvHead WHERE ENTRYNO=?"), {l[0].toInt()}).toDate().serial()));
    // A note is not dated before its challan went out: when the drawn day is earlier, the
    // challan's own day is used.
    const rt::Date date(std::max(sent.serial(), dayOf(r).serial()));
    frmInwMain &f = screen<frmInwMain>();
    f.Command1[0]->raiseClick();
    f.dtpgin->setValue(rt::Variant(date));
    f.dtpchln->setValue(rt::Variant(date));
    pickInLookup(s->name);
    f.cmdcustname->raiseClick();
    reactivate(f);
    f.txtchln->setText(QStringLiteral("SC-%1").arg(m_nextJob++));
    const double challanEntry = l[0].toDouble(), line = l[3].toDouble();
    // Entry and line number together name a single challan line. Both are compared as numbers, so
    // the way the lookup writes them does not matter.
    answerLookupRow([&](const QStringList &row) { return rt::Val(row.value(10)) == challanEntry && rt::Val(row.value(14)) == line; });
    f.fa->Select(1, frmInwMain::ColChlnNo);
    f.fa->cellButton()->click();
    reactivate(f);
    dialogs->clear();
    // The accepted quantity is not typed; the screen works it out from these two cells. For 40
    // accepted and 5 rejected, 5 goes in first and then 45. In the other order the row would for a
    // moment hold 45 with no rejects, more than a balance of 40.
    if (rejected > 0)
        editCell(f.fa, 1, frmInwMain::ColRejQty, QString::number(rejected, 'f', 3));
    editCell(f.fa, 1, frmInwMain::ColChallanQty, QString::number(ok + rejected, 'f', 3));
    const QString edited = said(dialogs->messages());
    // Read back from the screen, this is also the test that it took the rejects off: 45 less 5 has
    // to be stored as 40.
    ok = rt::Val(f.fa->TextMatrix(1, frmInwMain::ColOkQty));
    const double before = number(QStringLiteral("SELECT count(*) FROM GINHead WHERE entrytype='Inward'"));
    pressSave(f.Command1[0]);
    const QString said = walk::said(dialogs->messages());
    cancelEntry(f.Command1);
    if (over) {
        // As with the delivery challan, a refusal needs both: no new note in the table and the
        // message at the edit. The walk's figures are left as they were.
        if (number(QStringLiteral("SELECT count(*) FROM GINHead WHERE entrytype='Inward'")) != before ||
            !edited.contains(QLatin1String("Pending  balance Qty not Available")))
            fault("an inward note of " + std::to_string(ok) + " accepted against pending " + std::to_string(pending) +
                  " was not refused: " + edited.toStdString() + " | " + said.toStdString());
        took("inward note beyond the pending refused");
        return;
    }
    if (number(QStringLiteral("SELECT count(*) FROM GINHead WHERE entrytype='Inward'")) != before + 1) {
        fault("the inward note of " + std::to_string(ok) + " against pending " + std::to_string(pending) + " was not saved: " +
              said.toStdString());
        return;
    }
    const int entry = int(number(QStringLiteral("SELECT max(entryno) FROM GINHead WHERE entrytype='Inward'")));
    const double stored = number(QStringLiteral("SELECT sum(okqty) FROM GINdetl WHERE entryno=?"), {entry});
    if (!near(stored, ok))
        fault("the inward note showed " + std::to_string(ok) + " accepted and stored " + std::to_string(stored));
    // The goods inward tables call the party and the item by other columns than the invoice tables
    // do, which is why nameDocument takes the column names as arguments.
    nameDocument(QStringLiteral("inward note %1").arg(entry), "GINHead", "entryno", "supCode", "GINdetl", "entryno",
                 "materialcode", entry, *s, it.description);
    m_inwards[entry] = {it.code, stored};
    // Only what was accepted comes back into stock; the rejects are in neither of the walk's
    // figures.
    m_received[it.code] += stored;
    took("57F4 inward note");
}

// Edits or deletes a standing inward note. Nothing is expected to quote it, so the delete must go
// through whole, and an edit is bounded by what its challan line can still give.
void WalkTest::changeInwardNote(testsupport::RandomAmounts &r)
{
    if (m_inwards.empty())
        return;
    auto at = m_inwards.begin();
    std::advance(at, long(r.between(0, std::int64_t(m_inwards.size()) - 1)));
    const int entry = at->first;
    const Item &it = jobItem(at->second.item);
    frmInwMain &f = screen<frmInwMain>();
    // This screen keeps the entry it is on in a field of its own, which is set along with showing
    // the record.
    f.CurrentEntryNo = entry;
    f.showrecord(entry);
    f.Command1[1]->setEnabled(true);
    f.Command1[2]->setEnabled(true);
    if (f.fa->TextMatrix(1, frmInwMain::ColPartNo) != it.part || !near(rt::Val(f.fa->TextMatrix(1, frmInwMain::ColOkQty)), at->second.quantity))
        fault("inward note " + std::to_string(entry) + " shows " + f.fa->TextMatrix(1, frmInwMain::ColPartNo).toStdString() + " " +
              f.fa->TextMatrix(1, frmInwMain::ColOkQty).toStdString() + " where " + std::to_string(at->second.quantity) + " was saved");
    if (r.chance(40)) {
        pressSave(f.Command1[2]);
        const QString said = walk::said(dialogs->messages());
        cancelEntry(f.Command1);
        if (!deleted(QStringLiteral("inward note"), entry, {"GINHead WHERE entryno=?", "GINdetl WHERE entryno=?"}, said))
            return;
        // The goods count as out with the sub-contractor again, so the accepted quantity is taken
        // back from what the walk received.
        m_received[at->second.item] -= at->second.quantity;
        forget(QStringLiteral("inward note %1").arg(entry));
        m_inwards.erase(at);
        took("57F4 inward note deleted");
        return;
    }
    // Up to what its challan line still has out plus this note's own.
    const double open = number(QStringLiteral(
        "SELECT d.outwardpending FROM GINdetl g JOIN InvDtl d ON d.ENTRYNO=g.outentryno AND d.productcode=g.materialcode AND "
        "d.POSRNO=g.POSRNO WHERE g.entryno=?"),
        {entry});
    const double rejected = rt::Val(f.fa->TextMatrix(1, frmInwMain::ColRejQty));
    // The balance was already lowered by this note, so its own quantity is added: with 20 still
    // out and 40 on the note, up to 60 may be accepted.
    const double most = open + at->second.quantity;
    f.Command1[1]->raiseClick();
    // The cell takes accepted and rejected together, so the rejects shown are added to the new
    // accepted figure: 55 accepted with 5 rejected is typed as 60. The limit applies to the 55
    // alone.
    editCell(f.fa, 1, frmInwMain::ColChallanQty,
             QString::number(std::max(0.001, std::floor(std::min(most, r.decimal(1000, 300000, 3).toDouble()) * 1000 + 1e-6) / 1000) +
                                 rejected, 'f', 3));
    const double ok = rt::Val(f.fa->TextMatrix(1, frmInwMain::ColOkQty));
    pressSave(f.Command1[0]);
    const QString said = walk::said(dialogs->messages());
    cancelEntry(f.Command1);
    const double stored = number(QStringLiteral("SELECT sum(okqty) FROM GINdetl WHERE entryno=?"), {entry});
    if (!near(stored, ok)) {
        fault("inward note " + std::to_string(entry) + " edited to " + std::to_string(ok) + " accepted of " + std::to_string(most) +
              " holds " + std::to_string(stored) + ": " + said.toStdString());
        return;
    }
    m_received[at->second.item] += stored - at->second.quantity;
    at->second.quantity = stored;
    took("57F4 inward note edited");
}

// ---- The checks ------------------------------------------------------------------------------

double WalkTest::jobWorkStockMoves(int item)
{
    // Receipts and accepted returns in, 57F4 challans out, and delivery challans out while the
    // settings count them (J).
    const bool deliveries =
        rt::Trim(db().scalar(QStringLiteral("SELECT J FROM Utility")).toString()) == QLatin1String("Y");
    // One signed sum from the documents themselves. With receipts of 100, accepted returns of 20,
    // 57F4 challans of 30 and delivery challans of 10, it gives 80 while the setting counts the
    // delivery challans and 90 while it does not. An inward line counts only when it is marked as
    // moving stock.
    return number(QStringLiteral(
                      "SELECT (SELECT coalesce(sum(d.Quantity), 0) FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO AND "
                      "d.chlnno=h.chlnno WHERE h.invtype='MR' AND d.productcode=?1) + (SELECT coalesce(sum(d.okqty), 0) FROM "
                      "GINHead h JOIN GINdetl d ON d.entryno=h.entryno AND d.ginno=h.Ginno WHERE h.entrytype='Inward' AND "
                      "d.STOCKEFFECT='Y' AND d.materialcode=?1) - (SELECT coalesce(sum(d.Quantity), 0) FROM InvHead h JOIN "
                      "InvDtl d ON d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno WHERE (h.invtype='CO' OR (h.invtype='SUBCDC' AND ?2=1)) "
                      "AND d.productcode=?1)"),
                  {item, deliveries ? 1 : 0});
}

bool WalkTest::jobWorkNames(int party)
{
    // A receipt or a 57F4 note leaves the party's opening-stock row of the item behind, deleted or
    // not; only a row holding an opening keeps the party.
    return number(QStringLiteral("SELECT count(*) FROM opparty WHERE PARTYCODE=? AND (coalesce(OPQTY, 0) <> 0 OR "
                                 "coalesce(opvalue, 0) <> 0)"),
                  {party}) > 0;
}

// Works out again, from the documents alone, what should still be pending on the receipt lines and
// the 57F4 lines, and compares it with the pending and the open mark the screens stored. It reads
// whole tables, so a step that upset another document's balance is found as well.
void WalkTest::checkJobWork()
{
    // The receipt lines of one five-value key share one balance: what the delivery challans on
    // the key took is taken from them in entry and line order, the last line taking any excess.
    // Each line keeps its quantity less what it gave, open while something is left; a key never
    // gives back more than it received.
    const std::vector<QStringList> lines = rows(QStringLiteral(
        "WITH dc AS (SELECT ch.partycode AS party, c.productcode AS item, c.billnoi AS receipt, c.challanno AS challan, "
        "c.chlndti AS day, sum(c.Quantity) AS q FROM InvDtl c JOIN InvHead ch ON ch.ENTRYNO=c.ENTRYNO AND ch.chlnno=c.chlnno "
        "WHERE ch.invtype='SUBCDC' GROUP BY 1, 2, 3, 4, 5) "
        "SELECT m.ENTRYNO, m.srno, m.Quantity, m.outwardpending, m.rem, mh.partycode || '|' || m.productcode || '|' || mh.chlnno || "
        "'|' || m.billnoi || '|' || m.chlndti, coalesce(dc.q, 0) FROM InvDtl m JOIN InvHead mh ON mh.ENTRYNO=m.ENTRYNO AND "
        "mh.chlnno=m.chlnno LEFT JOIN dc ON dc.party=mh.partycode AND dc.item=m.productcode AND "
        "dc.receipt=cast(mh.chlnno AS TEXT) AND dc.challan=m.billnoi AND dc.day=m.chlndti WHERE mh.invtype='MR' "
        "ORDER BY 6, m.ENTRYNO, m.srno"));
    // The rows come sorted by key, so the lines that share a balance stand together, and each turn
    // of the loop takes one such group. The group holds at least the row it starts with, so the
    // loop moves on.
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t end = i;
        double received = 0;
        while (end < lines.size() && lines[end][5] == lines[i][5])
            received += lines[end++][2].toDouble();
        // The challans' total is the same on all rows of the group, so it is read once from the
        // first and not summed, which would count it once a line.
        double left = lines[i][6].toDouble();
        if (left > received + 0.0005)
            fault("material receipt " + lines[i][0].toStdString() + " had " + std::to_string(left) + " sent back of " +
                  std::to_string(received) + " received");
        for (std::size_t k = i; k < end; ++k) {
            const double quantity = lines[k][2].toDouble();
            // Lines of 40 and 60 with 70 sent back: the first gives 40 and is left with 0, marked
            // Y; the last gives the other 30 and keeps 30, marked N. With 110 sent back the last
            // would give 70 and stand at -10.
            const double gave = k + 1 == end ? left : std::min(quantity, left);
            left -= gave;
            const double pending = quantity - gave;
            // Both the figure and the mark must agree. A remainder of up to 0.00005 counts as
            // nothing left, so noise in a sum does not keep a line open.
            if (!near(pending, lines[k][3].toDouble()) || lines[k][4] != (pending > 0.00005 ? QLatin1String("N") : QLatin1String("Y")))
                fault("material receipt " + lines[k][0].toStdString() + " line " + lines[k][1].toStdString() + " holds pending " +
                      lines[k][3].toStdString() + " " + lines[k][4].toStdString() + ", its challans leave " + std::to_string(pending));
        }
        i = end;
    }
    // Each 57F4 challan line: sent less what inward notes naming it accepted, never below nothing.
    for (const QStringList &l : rows(QStringLiteral(
             "WITH back AS (SELECT gh.supCode AS party, g.materialcode AS item, g.outentryno AS entry, g.outchlnno AS challan, "
             "g.POSRNO AS line, sum(g.okqty) AS q FROM GINdetl g JOIN GINHead gh ON gh.entryno=g.entryno AND gh.Ginno=g.ginno "
             "WHERE gh.entrytype='Inward' GROUP BY 1, 2, 3, 4, 5) "
             "SELECT d.ENTRYNO, d.productcode, d.Quantity - coalesce(back.q, 0), d.outwardpending, d.rem FROM InvDtl d JOIN "
             "InvHead h ON h.ENTRYNO=d.ENTRYNO AND h.chlnno=d.chlnno LEFT JOIN back ON back.party=h.partycode AND "
             "back.item=d.productcode AND back.entry=d.ENTRYNO AND back.challan=d.chlnno AND back.line=d.POSRNO WHERE "
             "h.invtype='CO' AND coalesce(d.BalQty, 1)<>0"))) {
        // Worked out by the query: sent less accepted, a line without any note counting as nothing
        // accepted. Lines whose BalQty is 0 are left out, while an empty BalQty is read as 1 and
        // stays in.
        const double left = l[2].toDouble();
        if (!near(left, l[3].toDouble()) || l[4] != (left > 0.00005 ? QLatin1String("N") : QLatin1String("Y")))
            fault("57F4 challan " + l[0].toStdString() + " holds pending " + l[3].toStdString() + " " + l[4].toStdString() +
                  ", its inward notes leave " + l[2].toStdString());
        // Tested apart from the comparison above, because a stored balance of -5 that agrees with
        // the notes would pass there.
        if (left < -0.0005)
            fault("57F4 challan " + l[0].toStdString() + " had " + l[2].toStdString() + " more accepted back than it sent");
    }
}

} // namespace walk
