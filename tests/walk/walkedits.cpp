// The walk's edits and deletes of what it saved: receipts and payments, supplier bills, goods
// inward notes and customers' orders shown again, their figures changed or the document deleted,
// through their screens; the books checked by the walk's checks after each.

#include "tests/walk/walkfixture.h"

#include "accounts/frmjv.h"
#include "common/frmfind.h"
#include "accounts/frmrecptissueent.h"
#include "masters/frmtarrifheadingmaster.h"
#include "masters/frmunitmaster.h"
#include "platform/runtime/functions.h"
#include "purchase/frmginentry.h"
#include "purchase/frmpurchase.h"
#include "sales/frmpo.h"
#include "tests/load/entries.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace walk {

// The next lookup window: `typed` searched in the column `caption`, the row that holds exactly
// it chosen with the arrows and Enter (the first one the search offers, when none does).
void pickBy(forms::testing::DialogScript &dialogs, const QString &caption, const QString &typed)
{
    // The handler runs when the lookup opens, after pickBy has returned, so it copies `caption`
    // and `typed` instead of holding references to them. Call pickBy before the press that opens
    // the window.
    dialogs.onModal([caption, typed](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        // Activating the form can leave it unloaded, and then there is no list to choose from.
        if (!find.isLoaded())
            return;
        // Column 0 is the item's own text and higher columns are its subitems, which is why the
        // two are read by different calls below. A caption the combo does not offer leaves column
        // 0 and the combo's own choice in force.
        int column = 0;
        for (int i = 0; i < find.cmbFind->ListCount(); ++i)
            if (find.cmbFind->List(i) == caption) {
                find.cmbFind->setListIndex(i);
                column = std::max(0, find.searchColumnOf(i));   // hidden columns come before some
            }
        find.TxtFind->setText(typed);
        // List items count from 1, unlike the combo's entries above, which count from 0.
        for (int item = 1; item <= find.lstHELP->ItemCount(); ++item) {
            const QString text = column == 0 ? find.lstHELP->itemText(item) : find.lstHELP->subItem(item, column);
            // Only a whole match is taken: with 1 typed, a row holding 10 or 21 is passed over
            // even if it stands first.
            if (rt::Trim(text) == typed) {
                find.lstHELP->setSelectedItem(item);
                QTest::keyClick(find.lstHELP->inner(), Qt::Key_Return);
                return;
            }
        }
        // Reached only when no row matched exactly. The Enter goes to the search box, so the
        // window is still answered and the caller's own check of the shown record reports a wrong
        // one.
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Return);
    });
}

// Drops the remembered names of a deleted document, so that later comparisons do not look for rows
// that are rightly gone. Both the document's entry and its line's entry go: "voucher 12" also
// removes "voucher 12 line", unless the caller gives another line name.
void WalkTest::forget(const QString &what, const QString &lineName)
{
    const QString line = lineName.isEmpty() ? what + QStringLiteral(" line") : lineName;
    m_named.erase(std::remove_if(m_named.begin(), m_named.end(), [&](const Named &n) { return n.what == what || n.what == line; }),
                  m_named.end());
    // The count of entries already checked may not pass the end of the shortened list: with 10
    // entries all checked, removing 2 brings it down to 8.
    m_namedChecked = std::min(m_namedChecked, m_named.size());
}

// Finds a saved receipt or payment again by its number, compares the amount shown with the one
// remembered, then deletes it or gives it a new amount. m_vouchers changes only after the database
// has confirmed the result, so a failed step leaves the old expectation in place.
void WalkTest::editVoucher(testsupport::RandomAmounts &r, bool remove)
{
    if (m_vouchers.empty())
        return;
    const auto at = anyOf(m_vouchers, r);
    const int entry = at->first;
    Voucher &v = at->second;
    frmRecptIssueEnt &f = screen<frmRecptIssueEnt>();
    cancelEntry(f.Command1);
    (v.payment ? f.optissue : f.optreceipt)->setValue(true);
    (v.payment ? f.optissue : f.optreceipt)->raiseClick();
    dialogs->clear();
    // The lookup's answer has to be in place before the press on the next line opens the window.
    pickInLookup(QString::number(v.number));
    f.Command1[1]->raiseClick();
    // The voucher is picked by its number but remembered by its entry number, so comparing the
    // entry shows whether the right one came up.
    if (!f.ShownVoucher || f.ShownVoucher->entryNo != entry) {
        fault("voucher " + std::to_string(entry) + " (number " + std::to_string(v.number) + ") was not shown: " +
              said(dialogs->messages()).toStdString());
        cancelEntry(f.Command1);
        return;
    }
    // Amounts are compared to within half a paisa, which absorbs floating-point noise but not a
    // difference of one paisa.
    if (std::abs(rt::Val(f.txtnetamt->Text()) - v.amount) > 0.005)
        fault("voucher " + std::to_string(entry) + " shows " + f.txtnetamt->Text().toStdString() + " where " +
              std::to_string(v.amount) + " was saved");
    const QString type = v.payment ? QStringLiteral("Payment") : QStringLiteral("Receipt");
    // Ledger lines of different documents share the account table, and an entry number alone does
    // not tell them apart: a receipt and a supplier bill may both be entry 7. The type has to go
    // with it.
    const QString where = QStringLiteral("EntryNo=%1 AND type='%2'").arg(entry).arg(type);
    if (remove) {
        pressSave(f.Command1[3]);
        const QString prompts = said(dialogs->messages());
        cancelEntry(f.Command1);
        // Header and lines must both be gone. If either stays, the voucher is kept in m_vouchers.
        if (number(QStringLiteral("SELECT count(*) FROM PayRecHeader WHERE EntryNo=?"), {entry}) != 0 ||
            number(QStringLiteral("SELECT count(*) FROM PayRecDtl WHERE EntryNo=?"), {entry}) != 0) {
            fault("voucher " + std::to_string(entry) + " was not deleted: " + prompts.toStdString());
            return;
        }
        if (number(QStringLiteral("SELECT count(*) FROM account WHERE ") + where) != 0)
            fault("voucher " + std::to_string(entry) + " was deleted and its ledger lines stayed");
        forget(QStringLiteral("voucher %1").arg(entry));
        // `v` and `at` both point into the map and are dead after this erase, so nothing below may
        // use them; `entry` is a copy.
        m_vouchers.erase(at);
        took("voucher deleted");
        return;
    }
    const double amount = r.paise(1, 5000000).toDouble();
    editCell(f.fa, 1, frmRecptIssueEnt::AmountCol, rt::CStr(amount));
    if (r.chance(30))
        f.dtpEntDt->setValue(rt::Variant(dayOf(r)));
    // The net is worked out before the ledger grid is filled from the entry. Grid and net are then
    // read before the save, so that the stored postings are compared with what the user saw on the
    // screen.
    f.CalcNetAmount();
    f.SAVEfillaccountgridnew();
    const auto shown = ledgerGridOf(f.faac);
    const double net = rt::Val(f.txtnetamt->Text());
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    cancelEntry(f.Command1);
    const double stored = number(QStringLiteral("SELECT totalamt FROM PayRecHeader WHERE EntryNo=?"), {entry});
    // Two different tolerances: the stored total must equal the net shown, while the net may
    // differ from the typed amount by up to 1. Typing 1234.56 and seeing 1235 passes, but then
    // 1235 must be stored.
    if (std::abs(stored - net) > 0.005 || std::abs(net - amount) > 1) {
        fault("voucher " + std::to_string(entry) + " edited to " + std::to_string(amount) + " showed net " + std::to_string(net) +
              " and holds " + std::to_string(stored) + ": " + prompts.toStdString());
        return;
    }
    // The stored total is remembered, not the typed amount, because the next edit compares the
    // screen's net with it to half a paisa.
    v.amount = stored;
    checkPostedAsShown(shown, 0, QStringLiteral("edited voucher %1").arg(entry), where);
    took("voucher edited");
}

// Shows a saved supplier bill by its entry number, then deletes it or changes its quantity and
// sometimes its rate. m_bills maps the entry to the quantity last stored, and the stock
// expectations are moved by the difference, so every change here has to reach m_received,
// noteReceipt and m_bills together.
void WalkTest::editBill(testsupport::RandomAmounts &r, bool remove)
{
    if (m_bills.empty())
        return;
    const auto at = anyOf(m_bills, r);
    const int entry = at->first;
    frmPurchase &f = screen<frmPurchase>();
    cancelEntry(f.Command1);
    dialogs->clear();
    f.showrecord(entry);
    f.txtEntryno->setText(QString::number(entry));
    // The record was shown by a direct call and not through the screen's lookup, so the edit and
    // delete buttons are enabled by hand before they are pressed.
    f.Command1[1]->setEnabled(true);
    f.Command1[2]->setEnabled(true);
    // Quantities carry three decimals, so the tolerance is half of the last place.
    if (std::abs(rt::Val(f.fa->TextMatrix(1, frmPurchase::ColQty)) - at->second) > 0.0005) {
        fault("bill " + std::to_string(entry) + " shows " + f.fa->TextMatrix(1, frmPurchase::ColQty).toStdString() + " where " +
              std::to_string(at->second) + " was saved");
        return;
    }
    const QString where = QStringLiteral("EntryNo=%1 AND type='SupPurchase'").arg(entry);
    // Only one document side receives stock at a time: bills when the setting is BILL, inward
    // notes when it is GIN. m_received moves only for the side in force, while noteReceipt is told
    // of the change under either setting.
    const bool receives = m_stockSide == QLatin1String("BILL");
    if (remove) {
        pressSave(f.Command1[2]);
        const QString prompts = said(dialogs->messages());
        cancelEntry(f.Command1);
        // Each string is a table with its condition, checked for the same entry. When the delete
        // did not go through, the expectations below must stay as they were.
        if (!deleted(QStringLiteral("bill"), entry, {"InvHead WHERE ENTRYNO=?", "InvDtl WHERE ENTRYNO=?"}, prompts))
            return;
        if (number(QStringLiteral("SELECT count(*) FROM account WHERE ") + where) != 0)
            fault("bill " + std::to_string(entry) + " was deleted and its ledger lines stayed");
        if (receives)
            m_received[201] -= at->second;
        // The old quantity is read from the map here, so this has to come before the erase.
        noteReceipt(false, 201, -at->second);
        forget(QStringLiteral("bill %1").arg(entry));
        m_bills.erase(at);
        took("bill deleted");
        return;
    }
    f.Command1[1]->raiseClick();
    const double quantity = r.decimal(1, 30000, 3).toDouble();
    // Half of the edits keep the rate shown on the bill and change the quantity alone.
    const double rate = r.chance(50) ? rt::Val(f.fa->TextMatrix(1, frmPurchase::ColRate)) : r.paise(100, 20000).toDouble();
    const double amount = load::paise(quantity * rate);
    // The cells are set directly, not typed, so amount and total are written along with quantity
    // and rate. A quantity of 12.345 at 10.50 comes to 129.6225 and is entered as 129.62.
    f.fa->setTextMatrix(1, frmPurchase::ColQty, rt::CStr(quantity));
    f.fa->setTextMatrix(1, frmPurchase::ColRate, rt::CStr(rate));
    f.fa->setTextMatrix(1, frmPurchase::ColAmount, rt::CStr(amount));
    f.fa->setTextMatrix(1, frmPurchase::ColTotal, rt::CStr(amount));
    f.calTotal();
    f.remarkEnter();
    f.faac->setTextMatrix(2, 1, QStringLiteral("Purchase A/c"));
    // Makes the purchase line the balancing debit. Its old figure is already inside the debit
    // total, so it is added back: with credits of 5600 and debits of 5000, of which 4500 stand on
    // this line, the new figure is 5600 - 5000 + 4500 = 5100, and the other 500 of debits bring
    // both sides to 5600.
    f.faac->setTextMatrix(2, 2, rt::CStr(load::paise(f.faac->creditTotal() - f.faac->debitTotal() + rt::Val(f.faac->TextMatrix(2, 2)))));
    f.faac->setTextMatrix(2, 3, QString());
    // The grid's totals are worked out again after the balancing line is changed and before the
    // grid is copied for the comparison.
    f.calTotalfacc();
    const auto shown = ledgerGridOf(f.faac);
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    cancelEntry(f.Command1);
    // The sum over all lines is compared with the one quantity set in row 1, so this holds only
    // for bills with a single line of goods.
    const double stored = number(QStringLiteral("SELECT sum(Quantity) FROM InvDtl WHERE ENTRYNO=?"), {entry});
    if (std::abs(stored - quantity) > 0.0005) {
        fault("bill " + std::to_string(entry) + " edited to " + std::to_string(quantity) + " holds " + std::to_string(stored) +
              ": " + prompts.toStdString());
        return;
    }
    // Only the difference is added, and before the remembered quantity is replaced: a bill going
    // from 120.5 to 100 lowers the expected receipts by 20.5.
    if (receives)
        m_received[201] += quantity - at->second;
    noteReceipt(false, 201, quantity - at->second);
    at->second = quantity;
    checkPostedAsShown(shown, 0, QStringLiteral("edited bill %1").arg(entry), where);
    took("bill edited");
}

// Works as editBill does, for goods inward notes: m_goodsInwards maps the entry to the accepted
// quantity last stored, and the stock expectations move by the difference. The note is edited with
// nothing rejected, and no ledger postings are compared.
void WalkTest::editInward(testsupport::RandomAmounts &r, bool remove)
{
    if (m_goodsInwards.empty())
        return;
    const auto at = anyOf(m_goodsInwards, r);
    const int entry = at->first;
    frmGINEntry &f = screen<frmGINEntry>();
    cancelEntry(f.Command1);
    dialogs->clear();
    // The screen is told the entry before the record is loaded, as the load itself is called
    // directly with its own query.
    f.EntryNo = entry;
    if (!f.showrecord(QStringLiteral("select * from GINHead where entryno=? and EntryType='AgPO'"), {entry})) {
        fault("inward note " + std::to_string(entry) + " could not be shown: " + said(dialogs->messages()).toStdString());
        return;
    }
    for (const int b : {1, 2})
        f.Command1[b]->setEnabled(true);
    if (std::abs(rt::Val(f.fa->TextMatrix(1, frmGINEntry::ColOkQty)) - at->second) > 0.0005) {
        fault("inward note " + std::to_string(entry) + " shows " + f.fa->TextMatrix(1, frmGINEntry::ColOkQty).toStdString() +
              " where " + std::to_string(at->second) + " was saved");
        return;
    }
    // The counterpart of the test in editBill: a note counts towards m_received only while stock
    // is taken in from inward notes.
    const bool receives = m_stockSide == QLatin1String("GIN");
    if (remove) {
        pressSave(f.Command1[2]);
        const QString prompts = said(dialogs->messages());
        cancelEntry(f.Command1);
        if (!deleted(QStringLiteral("inward note"), entry, {"GINHead WHERE entryno=?", "GINdetl WHERE entryno=?"}, prompts))
            return;
        if (receives)
            m_received[200] -= at->second;
        noteReceipt(true, 200, -at->second);
        forget(QStringLiteral("inward note %1").arg(entry));
        m_goodsInwards.erase(at);
        took("inward deleted");
        return;
    }
    f.Command1[1]->raiseClick();
    const double quantity = r.decimal(1, 50000, 3).toDouble();
    const double rate = rt::Val(f.fa->TextMatrix(1, frmGINEntry::ColRate));
    // Challan and accepted quantities are set equal and the rejected one to zero, so the three
    // cells agree and the sum of okqty checked below must come to `quantity`.
    f.fa->setTextMatrix(1, frmGINEntry::ColChlnQty, rt::CStr(quantity));
    f.fa->setTextMatrix(1, frmGINEntry::ColRejQty, QStringLiteral("0"));
    f.fa->setTextMatrix(1, frmGINEntry::ColOkQty, rt::CStr(quantity));
    f.fa->setTextMatrix(1, frmGINEntry::ColAmount, rt::CStr(load::paise(quantity * rate)));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    cancelEntry(f.Command1);
    const double stored = number(QStringLiteral("SELECT sum(okqty) FROM GINdetl WHERE entryno=?"), {entry});
    if (std::abs(stored - quantity) > 0.0005) {
        fault("inward note " + std::to_string(entry) + " edited to " + std::to_string(quantity) + " holds " +
              std::to_string(stored) + ": " + prompts.toStdString());
        return;
    }
    if (receives)
        m_received[200] += quantity - at->second;
    noteReceipt(true, 200, quantity - at->second);
    at->second = quantity;
    took("inward edited");
}

// Brings a customer's order up on its screen with edit and delete enabled. It returns null after
// recording the fault when the order cannot be shown, so callers must test the result and need not
// report it again. The caller does not own the form.
frmPO *WalkTest::shownOrder(int entry)
{
    frmPO &f = screen<frmPO>();
    cancelEntry(f.Command1);
    dialogs->clear();
    f.txtentryno->setText(QString::number(entry));
    if (!f.showrecord(QStringLiteral("select * from POHeader where entryno=? and potype=?"), {entry, QStringLiteral("EI")})) {
        fault("order " + std::to_string(entry) + " could not be shown: " + said(dialogs->messages()).toStdString());
        return nullptr;
    }
    for (const int b : {1, 2})
        f.Command1[b]->setEnabled(true);
    return &f;
}

// Deletes a customer's order or changes its quantity. Whether an invoice quotes the order is read
// before the delete is tried, since that decides which outcome is right: a quoted order must stay
// with the screen's refusal shown, an unquoted one must go with its lines.
void WalkTest::editOrder(testsupport::RandomAmounts &r, bool remove)
{
    if (m_orders.empty())
        return;
    const auto at = anyOf(m_orders, r);
    const int entry = at->first;
    const QString orderNo = at->second;
    frmPO *shown = shownOrder(entry);
    if (!shown)
        return;
    frmPO &f = *shown;
    if (rt::Trim(f.txtPO->Text()) != orderNo) {
        fault("order " + std::to_string(entry) + " shows number " + f.txtPO->Text().toStdString() + " for " + orderNo.toStdString());
        return;
    }
    // An invoice against it keeps it; one nobody invoiced goes.
    const bool quoted = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE pono=? AND entrytype='Invoice'"), {orderNo}) > 0;
    if (remove) {
        pressSave(f.Command1[2]);
        const QString prompts = said(dialogs->messages());
        cancelEntry(f.Command1);
        answerAsClerk();
        // The database, not the message, tells whether the order went. The refusal's wording is
        // compared as the screen spells it, so a change of that text there has to be made here
        // too.
        const bool still = number(QStringLiteral("SELECT count(*) FROM POHeader WHERE entryno=?"), {entry}) > 0;
        if (quoted && !still)
            fault("order " + std::to_string(entry) + " its invoices quote was deleted: " + prompts.toStdString());
        else if (quoted && !prompts.contains(QLatin1String("This PO no Already use In Other PO,Delete Thate PO First")))
            fault("the refused delete of order " + std::to_string(entry) + " said: " + prompts.toStdString());
        else if (!quoted && still)
            fault("order " + std::to_string(entry) + " nothing quotes was not deleted: " + prompts.toStdString());
        else if (!quoted && number(QStringLiteral("SELECT count(*) FROM PODetail WHERE entryno=?"), {entry}) != 0)
            fault("order " + std::to_string(entry) + " was deleted and its lines stayed");
        // The order is noted as touched whether it was deleted or refused.
        m_touchedOrders << orderNo;
        // m_orders follows the database even after a fault, so a later step cannot pick an order
        // that no longer exists.
        if (!still) {
            forget(QStringLiteral("order %1").arg(entry));
            m_orders.erase(at);
        }
        // The step is recorded under one of two names, depending on the invoices that chance has
        // made. The fixed-seed test of edits and deletes accepts either.
        took(quoted ? "delete of an invoiced order refused" : "order deleted");
        return;
    }
    f.Command1[1]->raiseClick();
    const QString quantity = r.decimal(100, 50000, 2);
    editCell(f.fa, 1, frmPO::ColQty, quantity);
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    cancelEntry(f.Command1);
    answerAsClerk();
    // Noted before the stored quantity is checked, so the early return on a fault does not lose
    // it. m_orders needs no update, as it holds the order's number and not its quantity.
    m_touchedOrders << orderNo;
    const double stored = number(QStringLiteral("SELECT sum(quantity) FROM PODetail WHERE entryno=?"), {entry});
    if (std::abs(stored - quantity.toDouble()) > 0.0005) {
        fault("order " + std::to_string(entry) + " edited to " + quantity.toStdString() + " holds " + std::to_string(stored) +
              ": " + prompts.toStdString());
        return;
    }
    took("order edited");
}

} // namespace walk

// ---- Masters: units and tariff headings added, renamed and deleted --------------------------

namespace walk {

void WalkTest::nameMasters()
{
    // What the company's items and documents carry, compared after every master step.
    for (const Item &it : m_items) {
        // The left join keeps a row for an item whose unit has been deleted: the name then comes
        // back null and differs from the expected one, so the loss shows up as a wrong name.
        m_named.push_back({QStringLiteral("item %1's unit").arg(it.code),
                           QStringLiteral("SELECT u.UnitName FROM ProductMaster p LEFT JOIN UnitMaster u ON u.UnitCode=p.unitcode "
                                          "WHERE p.ProductCode=?"),
                           {it.code}, it.unit, 0});
        // Every item in m_items is expected under the one heading 7307, so an item set up under
        // another heading would fail this comparison.
        m_named.push_back({QStringLiteral("item %1's heading").arg(it.code),
                           QStringLiteral("SELECT trim(c.TarrifNo) FROM ProductMaster p LEFT JOIN ChptMast c ON c.ChptCode=p.chptcode "
                                          "WHERE p.ProductCode=?"),
                           {it.code}, QStringLiteral("7307"), 0});
    }
}

// One random step in the unit master. m_units maps the code to the name of each unit the walk
// itself added, and only those are renamed or expected to be deletable; NOS and KG serve solely
// for the refused delete.
void WalkTest::unitStep(testsupport::RandomAmounts &r)
{
    frmUnitMaster &f = screen<frmUnitMaster>();
    int what = int(r.between(0, 3));   // add, rename or delete its own, delete one the items carry
    // With no unit of its own yet, a draw of 1 or 2 turns into an add, which also keeps anyOf
    // below from being given an empty map. A draw of 3 stands, since it needs none.
    if (m_units.empty() && (what == 1 || what == 2))
        what = 0;
    if (what == 0) {
        // Units, headings and ledgers draw on the same serial, which only goes up, so a name is
        // not used again after a rename or delete: WU5 may be followed by heading 9006.
        const QString name = QStringLiteral("WU%1").arg(++m_masterSerial);
        dialogs->clear();
        // The same button is pressed twice: first to begin a new unit, then, with the name filled
        // in, to save it.
        f.Command1[0]->raiseClick();
        f.txtUnitName->setText(name);
        f.Command1[0]->raiseClick();
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        const int code = int(number(QStringLiteral("SELECT UnitCode FROM UnitMaster WHERE UnitName=?"), {name}));
        // The message must be exactly this one and nothing else, which is why the dialogs were
        // cleared before the first press. A code of 0 means that no row has the name.
        if (code == 0 || prompts != QLatin1String("Record Saved Successfully")) {
            fault("the unit " + name.toStdString() + " was not saved: " + prompts.toStdString());
            return;
        }
        m_units[code] = name;
        took("unit added");
        return;
    }
    // One of the walk's own units, or (to delete) one the items carry.
    const bool named = what == 3;
    const QString name = named ? (r.chance(50) ? QStringLiteral("NOS") : QStringLiteral("KG")) : anyOf(m_units, r)->second;
    pickInLookup(name);
    f.Command1[3]->raiseClick();
    if (rt::Trim(f.txtUnitName->Text()) != name) {
        fault("the unit master showed " + f.txtUnitName->Text().toStdString() + " for " + name.toStdString());
        answerAsClerk();
        return;
    }
    // The code is taken while the old name is still shown. The checks after a rename or delete go
    // by the code, so they look at this same row and not at another one of that name.
    const int code = f.CurrentUnitCode;
    if (what == 1) {
        const QString renamed = QStringLiteral("WU%1").arg(++m_masterSerial);
        f.Command1[1]->raiseClick();
        f.txtUnitName->setText(renamed);
        dialogs->clear();
        f.Command1[0]->raiseClick();
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        if (db().scalar(QStringLiteral("SELECT UnitName FROM UnitMaster WHERE UnitCode=?"), {code}).toString() != renamed) {
            fault("the unit's new name was not stored: " + prompts.toStdString());
            return;
        }
        m_units[code] = renamed;
        took("unit renamed");
        return;
    }
    pressSave(f.Command1[2]);
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    const bool still = number(QStringLiteral("SELECT count(*) FROM UnitMaster WHERE UnitCode=?"), {code}) > 0;
    // A carried unit must both survive and bring up the refusal; either one missing is a fault.
    // For a free unit only its disappearance counts, and the message is merely quoted in the
    // fault.
    if (named && (!still || !prompts.contains(QLatin1String("This Item Already use In Other PO,Delete Thate PO First"))))
        fault("the delete of a unit the items carry said: " + prompts.toStdString() + (still ? "" : ", and it went"));
    else if (!named && still)
        fault("a unit nothing carries was not deleted: " + prompts.toStdString());
    if (!named && !still)
        m_units.erase(code);
    took(named ? "delete of a carried unit refused" : "free unit deleted");
}

// The same four choices as unitStep, for tariff headings: m_headings maps the code to the number
// of each heading the walk added. The lookup is answered with the code here, not with the name.
void WalkTest::headingStep(testsupport::RandomAmounts &r)
{
    frmTarrifHeadingMaster &f = screen<frmTarrifHeadingMaster>();
    int what = int(r.between(0, 3));   // add, edit or delete its own, delete the one the items carry
    if (m_headings.empty() && (what == 1 || what == 2))
        what = 0;
    if (what == 0) {
        // The numbers start above 9000, so serial 12 gives 9012, well away from the 7307 that the
        // items are expected to keep.
        const QString tariff = QString::number(9000 + ++m_masterSerial);
        dialogs->clear();
        f.Command1[0]->raiseClick();
        f.txttarrifno->setText(tariff);
        f.txtChptName->setText(QStringLiteral("Walk heading"));
        f.cmbUnit->setText(QStringLiteral("KG"));
        f.txtExcise->setText(QString::number(r.between(0, 16)));
        f.txtEdCess->setText(QStringLiteral("2"));
        f.txtHedCess->setText(QStringLiteral("1"));
        f.Command1[0]->raiseClick();
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        const int code = int(number(QStringLiteral("SELECT ChptCode FROM ChptMast WHERE trim(TarrifNo)=?"), {tariff}));
        if (code == 0 || prompts != QLatin1String("Record Saved Successfully")) {
            fault("the heading " + tariff.toStdString() + " was not saved: " + prompts.toStdString());
            return;
        }
        m_headings[code] = tariff;
        took("heading added");
        return;
    }
    // The walk's own, or (to delete) the one the items and invoices carry.
    const bool named = what == 3;
    // Code 1 is the heading the items carry, so it is used only for the delete that must be
    // refused.
    const int code = named ? 1 : anyOf(m_headings, r)->first;
    pickInLookup(QString::number(code));
    f.Command1[1]->raiseClick();
    if (f.CurrentCode != code) {
        fault("the heading master showed " + std::to_string(f.CurrentCode) + " for " + std::to_string(code));
        answerAsClerk();
        return;
    }
    if (what == 1) {
        const QString tariff = QString::number(9000 + ++m_masterSerial);
        f.txttarrifno->setText(tariff);
        f.txtExcise->setText(QString::number(r.between(0, 16)));
        dialogs->clear();
        f.Command1[0]->raiseClick();
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        if (rt::Trim(db().scalar(QStringLiteral("SELECT TarrifNo FROM ChptMast WHERE ChptCode=?"), {code}).toString()) != tariff) {
            fault("the heading's new number was not stored: " + prompts.toStdString());
            return;
        }
        m_headings[code] = tariff;
        took("heading edited");
        return;
    }
    pressSave(f.Command1[2]);
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    const bool still = number(QStringLiteral("SELECT count(*) FROM ChptMast WHERE ChptCode=?"), {code}) > 0;
    if (named && (!still || !prompts.contains(QLatin1String("This Item Already use In Other PO,Delete Thate PO First"))))
        fault("the delete of the heading the items carry said: " + prompts.toStdString() + (still ? "" : ", and it went"));
    else if (!named && still)
        fault("a heading nothing carries was not deleted: " + prompts.toStdString());
    // Only the walk's own headings are in the map, so a carried heading is never erased from it,
    // even when its delete wrongly went through.
    if (!named && !still)
        m_headings.erase(code);
    took(named ? "delete of a carried heading refused" : "free heading deleted");
}

} // namespace walk

// ---- Masters: ledgers other than parties ------------------------------------------------------

namespace walk {

// The same four choices as unitStep, for ledgers kept in the party master. The refused delete is
// tried on Cash or the Sales Account, and only once postings name them.
void WalkTest::ledgerStep(testsupport::RandomAmounts &r)
{
    int what = int(r.between(0, 3));   // add, rename or delete its own, delete one the postings name
    if (m_ledgers.empty() && (what == 1 || what == 2))
        what = 0;
    if (what == 0) {
        const QString name = QStringLiteral("Walk Expense %1").arg(++m_masterSerial);
        const QStringList prompts = addLedger(name, QStringLiteral("Indirect Expenses"), QStringLiteral("Other"));
        answerAsClerk();
        const int code = int(number(QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname=?"), {name}));
        // The list must hold exactly one message, the confirmation; a further prompt before or
        // after it counts as a fault.
        if (prompts != QStringList{QStringLiteral("Record Saved Successfully")} || code == 0) {
            fault("the ledger was not saved: " + prompts.join(QLatin1String(" | ")).toStdString());
            return;
        }
        m_ledgers[code] = name;
        took("ledger added");
        return;
    }
    const bool named = what == 3;
    // For a named ledger `own` is the end iterator and may not be dereferenced. The rename and the
    // erase below run only for the walk's own ledgers, where it points to a real entry.
    const auto own = named ? m_ledgers.end() : anyOf(m_ledgers, r);
    const QString name = named ? (r.chance(50) ? QStringLiteral("Cash") : QStringLiteral("Sales Account")) : own->second;
    frmpartyMaster &f = screen<frmpartyMaster>();
    pickInLookup(name);
    f.Command1[1]->raiseClick();
    if (rt::Trim(f.txtName->Text()) != name) {
        fault("the party master showed " + f.txtName->Text().toStdString() + " for " + name.toStdString());
        answerAsClerk();
        return;
    }
    // The code is looked up under the old name before any rename, so that the new name can be
    // checked on the same row.
    const int code = int(number(QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname=?"), {name}));
    if (what == 1) {
        const QString renamed = QStringLiteral("Walk Expense %1").arg(++m_masterSerial);
        f.txtName->setText(renamed);
        pressSave(f.Command1[0]);
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        if (db().scalar(QStringLiteral("SELECT partyname FROM PartyMaster WHERE partycode=?"), {code}).toString() != renamed) {
            fault("the ledger's new name was not stored: " + prompts.toStdString());
            return;
        }
        own->second = renamed;
        took("ledger renamed");
        return;
    }
    // Cash and the sales ledger are on the postings once any receipt or invoice is saved.
    const bool posted = number(QStringLiteral("SELECT count(*) FROM account WHERE ledgercode=?"), {code}) > 0;
    // Without postings the delete would not be refused, and the walk would lose a ledger its later
    // documents post to. The step ends here without being counted as taken.
    if (named && !posted) {
        answerAsClerk();
        return;
    }
    pressSave(f.Command1[2]);
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    const bool still = number(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partycode=?"), {code}) > 0;
    if (named && (!still || !prompts.contains(QLatin1String("This Item Already use In Other PO,Delete Thate PO First"))))
        fault("the delete of a ledger the postings name said: " + prompts.toStdString() + (still ? "" : ", and it went"));
    else if (!named && still)
        fault("a ledger nothing names was not deleted: " + prompts.toStdString());
    if (!named && !still)
        m_ledgers.erase(own);
    took(named ? "delete of a posted ledger refused" : "free ledger deleted");
}

} // namespace walk

// ---- Journals: the second desk's shown again in the journal screen, edited or deleted ----------

namespace walk {

// Brings a journal up again by its number and deletes it, or replaces its lines with one debit and
// one credit of a new equal amount on the same two ledgers.
void WalkTest::editJournal(testsupport::RandomAmounts &r, bool remove)
{
    if (m_journals.empty())
        return;
    const auto at = anyOf(m_journals, r);
    const int entry = at->first;
    // A copy, so the number and the ledger codes remain usable whatever happens to the map entry.
    const Journal j = at->second;
    frmJV &f = screen<frmJV>();
    cancelEntry(f.Command1);
    dialogs->clear();
    // The number is searched in its own column and matched whole, so journal 1 is not mistaken for
    // journal 10.
    pickBy(*dialogs, QStringLiteral("JV No"), QString::number(j.number));
    f.Command1[3]->raiseClick();
    if (rt::Val(f.txtEntryno->Text()) != entry) {
        fault("journal " + std::to_string(j.number) + " (entry " + std::to_string(entry) + ") was not shown: it shows entry " +
              f.txtEntryno->Text().toStdString() + "; " + said(dialogs->messages()).toStdString());
        answerAsClerk();
        return;
    }
    const QString where = QStringLiteral("EntryNo=%1 AND type='JV'").arg(entry);
    if (remove) {
        pressSave(f.Command1[2]);
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        // The delete is judged by the ledger lines alone: none may remain under this entry and
        // type.
        if (number(QStringLiteral("SELECT count(*) FROM account WHERE ") + where) != 0) {
            fault("journal " + std::to_string(j.number) + " was not deleted: " + prompts.toStdString());
            return;
        }
        m_journals.erase(at);
        took("journal deleted");
        return;
    }
    f.Command1[1]->raiseClick();
    const double amount = r.paise(1, 1000000).toDouble();
    // The journal remembers ledger codes, and the grid takes names. They are read at the time of
    // the edit because a ledger may have been renamed since the journal was entered.
    const auto nameOf = [this](int code) {
        return db().scalar(QStringLiteral("SELECT partyname FROM PartyMaster WHERE partycode=?"), {code}).toString();
    };
    f.faac->clearLines();
    // Row 0 is the heading, rows 1 and 2 take the debit and the credit, and row 3 stays empty.
    f.faac->setRows(4);
    f.faac->setTextMatrix(1, 1, nameOf(j.debit));
    f.faac->setTextMatrix(1, 2, rt::CStr(amount));
    // Column 2 is the debit and column 3 the credit; the opposite cell is emptied so that each
    // line stands on one side only.
    f.faac->setTextMatrix(1, 3, QString());
    f.faac->setTextMatrix(2, 1, nameOf(j.credit));
    f.faac->setTextMatrix(2, 2, QString());
    f.faac->setTextMatrix(2, 3, rt::CStr(amount));
    f.calTotalfacc();
    const auto shown = ledgerGridOf(f.faac);
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    // The postings are compared with the grid whatever the screen said, and the message is checked
    // separately, so a wrong posting and a wrong message are each reported.
    checkPostedAsShown(shown, 0, QStringLiteral("edited journal %1").arg(j.number), where);
    if (!prompts.contains(QLatin1String("Record Updated Successfully")))
        fault("the edited journal " + std::to_string(j.number) + " said: " + prompts.toStdString());
    took("journal edited");
}

} // namespace walk
