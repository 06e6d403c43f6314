// The walk's items and consignees added, edited and deleted through their masters (a delete
// refused while a document names one), journals typed in the journal screen, a customer's order
// rate changed after its invoices, invoices and bills of several items, a second desk's
// production entries, and the runs of RG23 Part I, the capital goods register, the ER-6 return
// and the pay slips' print; the books checked by the walk's checks after each.

#include "tests/walk/walkfixture.h"

#include "accounts/frmjv.h"
#include "accounts/ledgerbalance.h"
#include "app/startup.h"
#include "excise/excisereports.h"
#include "excise/extractreports.h"
#include "excise/frmer1.h"
#include "masters/frmconsignormst.h"
#include "masters/frmproductmast.h"
#include "payroll/payrollprints.h"
#include "platform/data/datasource.h"
#include "platform/runtime/functions.h"
#include "production/wipentry.h"
#include "purchase/frmpoissue.h"
#include "purchase/frmpurchase.h"
#include "sales/frminvoice.h"
#include "sales/frmpo.h"
#include "schema/schema.h"
#include "tests/load/entries.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace walk {

namespace {

} // namespace

// Resets what the master steps remember and prepares the data they and the register runs need. It
// has to run once m_items holds the company's items and before the first master step, because the
// item count taken here is what later separates the company's items from the walk's own.
void WalkTest::makeMasters()
{
    m_consignees.clear();
    m_itemHeadings.clear();
    m_itemUses.clear();
    m_consigneeUses.clear();
    // One serial numbers items and consignees, both when they are added and when they are renamed,
    // so a number is not used twice. If serial 3 names Walk Bar 3, the next consignee is Walk Site
    // 4. renamed() finds documents by name and depends on this.
    m_mastersSerial = 0;
    // Kept as an index into m_items: positions below it are the company's items, positions from it
    // onwards are the walk's own. New items are appended at the end, which keeps the split in
    // place.
    m_companyItems = m_items.size();
    // A second tariff heading the walk's own items move to and from, and the templates the runs
    // print.
    db().execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, cenvat, edcess, hedecess) VALUES "
                                "(2, '7318', 'Screws', 10, 2, 1)"));
    // A template already in the folder is left as it is; one that is absent is copied from the
    // source tree.
    for (const char *name : {"rptRG-23PART-1.rpt", "CrptCapitalGoodsReg.rpt", "rptER6.rpt", "RPTPaySlip.rpt"}) {
        const QString to = folder->path(QStringLiteral("Reports/") + QString::fromLatin1(name));
        if (!QFile::exists(to))
            QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + QString::fromLatin1(name), to);
    }
}

// Searches the values, because m_consignees is keyed by the consignee's entry number and not by
// its customer. With no consignees the answer is false.
bool WalkTest::consigneesName(int party)
{
    return std::any_of(m_consignees.begin(), m_consignees.end(), [&](const auto &c) { return c.second.party == party; });
}

// Carries a rename into the names the walk expects, then reads the documents recorded against that
// code to see that they show the new name. `from` has to be the name before the edit. Entries with
// a party code are passed over, since they expect a party's name and not an item's or a
// consignee's.
void WalkTest::renamed(std::multimap<int, QString> &uses, int code, const QString &from, const QString &name)
{
    // Every stored name of it, whichever step saved the document (the walk's names are unique).
    for (Named &n : m_named)
        if (n.partyCode == 0 && n.name == from)
            n.name = name;
    // `uses` maps a code to the labels of the documents that name it, several labels to a code. A
    // code no document has used gives an empty range, so nothing is read.
    const auto [first, last] = uses.equal_range(code);
    for (auto u = first; u != last; ++u)
        for (const Named &n : m_named)
            if (n.what == u->second) {
                // The entry's own query goes through the document to the master by code. A
                // document that had kept a copy of the name, or had lost its code, would show up
                // here as something other than the new name.
                const QString now = db().scalar(n.sql, n.params).toString();
                if (now != name)
                    fault(n.what.toStdString() + " names " + now.toStdString() + " after the master was renamed " +
                          name.toStdString());
            }
}

// Draws up to `count` different items and may return fewer, even none, so callers test the size
// before they type a document. The pointers lead into m_items and hold only until an item is added
// to or erased from that vector.
std::vector<const WalkTest::Item *> WalkTest::someItems(testsupport::RandomAmounts &r, int count)
{
    // Items of the company's heading only: a document carries one tariff heading.
    std::vector<const Item *> of;
    // The company's items have no entry in m_itemHeadings and count as 7307. Testing count() first
    // matters: operator[] on an absent code would add an empty heading for it, and the item would
    // be left out from then on.
    for (const Item &it : m_items)
        if (!m_itemHeadings.count(it.code) || m_itemHeadings[it.code] == QLatin1String("7307"))
            of.push_back(&it);
    std::vector<const Item *> out;
    // A drawn item is taken out of the candidates, so it cannot come twice on one document. With 3
    // candidates and a count of 4 the loop ends after 3, when `of` is empty.
    while (int(out.size()) < count && !of.empty()) {
        // The bounds of between() are inclusive, hence the size less one: 5 candidates give an
        // index from 0 to 4.
        const std::size_t i = std::size_t(r.between(0, std::int64_t(of.size()) - 1));
        out.push_back(of[i]);
        of.erase(of.begin() + long(i));
    }
    return out;
}

// ---- Items ------------------------------------------------------------------------------------

void WalkTest::itemMaster(testsupport::RandomAmounts &r)
{
    // One step at the item master: draw an action, work the screen, read the tables back with
    // separate queries, and then bring m_items, m_itemHeadings, m_named and m_itemUses into line.
    // Later documents are typed from these, so a step that changed the table without changing them
    // would make later checks report false differences.
    frmProductmast &f = screen<frmProductmast>();
    cancelEntry(f.Command1);
    int what = int(r.between(0, 3));   // add, edit or delete one of the walk's, delete a named one
    // Editing or deleting one of the walk's items needs one to exist, so both turn into an add
    // while there is none. Action 3 is left alone because it may aim at a company item.
    if (m_items.size() <= m_companyItems && (what == 1 || what == 2))
        what = 0;
    if (what == 0) {
        const int serial = ++m_mastersSerial;
        // The code stays 0 until the row is read back, since the master assigns it at the save.
        // The opening may have three decimals, as quantities do.
        const Item it{0, QStringLiteral("WI-%1").arg(serial), QStringLiteral("Walk Bar %1").arg(serial),
                      r.chance(50) ? QStringLiteral("NOS") : QStringLiteral("KG"), r.decimal(0, 90000, 3).toDouble()};
        const QString rate = r.paise(1, 5000);
        dialogs->clear();
        // The same button is pressed twice: here it begins a new entry, and after the fields are
        // filled it saves it.
        f.Command1[0]->raiseClick();
        f.TXTPARTNO->setText(it.part);
        f.TXTDESC->setText(it.description);
        f.cmbUnit->setText(it.unit);
        f.cmbTarrifNo->setText(QStringLiteral("7307"));
        f.txtrate->setText(rate);
        f.txtOpeningStocks->setText(rt::CStr(it.opening));
        f.Command1[0]->raiseClick();
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        // The new code is not known yet, so the row is looked up by description and part number,
        // which the serial makes unique. The LEFT JOINs keep the item's row when its unit or
        // heading code leads nowhere, so that shows as a wrong value and not as an item that was
        // not saved.
        const std::vector<QStringList> stored = rows(
            QStringLiteral("SELECT p.ProductCode, u.UnitName, c.TarrifNo, p.rate, (SELECT sum(QTY) FROM OPDSAPRODUCT o WHERE "
                           "o.Productcode=p.ProductCode) FROM ProductMaster p LEFT JOIN UnitMaster u ON u.UnitCode=p.unitcode "
                           "LEFT JOIN ChptMast c ON c.ChptCode=p.chptcode WHERE p.Description=? AND p.PartNo=?"),
            {it.description, it.part});
        // Two rows are as wrong as none. The item is not added to the walk's lists in either case,
        // so no later document is typed with it.
        if (stored.size() != 1 || prompts != QLatin1String("Record Saved Successfully")) {
            fault("the item " + it.description.toStdString() + " was not saved once (" + std::to_string(stored.size()) +
                  " rows): " + prompts.toStdString());
            return;
        }
        // The tolerances are half of the last place typed: 0.005 for a rate in paise, 0.0005 for a
        // quantity of three decimals. A rate typed 12.34 and stored 12.35 is reported; the noise
        // of converting between text and double is not.
        const QStringList &s = stored[0];
        if (s[1] != it.unit || rt::Trim(s[2]) != QLatin1String("7307") || std::abs(s[3].toDouble() - rate.toDouble()) > 0.005 ||
            std::abs(s[4].toDouble() - it.opening) > 0.0005)
            fault("the item " + it.description.toStdString() + " was typed " + it.unit.toStdString() + "/7307/" +
                  rate.toStdString() + "/" + figure(it.opening) + " and stored " + s.join(QLatin1Char('/')).toStdString());
        Item saved = it;
        saved.code = s[0].toInt();
        // Appending may move the vector's storage, so pointers obtained earlier from someItems()
        // must not be used after this.
        m_items.push_back(saved);
        m_itemHeadings[saved.code] = QStringLiteral("7307");
        const QString unitOf = QStringLiteral("walk item %1's unit").arg(saved.code),
                      headingOf = QStringLiteral("walk item %1's heading").arg(saved.code);
        // The unit and the heading are stored in the item as codes, so each gets an entry whose
        // query follows the code to the text. The labels contain the item's code, which is how the
        // edit and the delete below find them again. The last field, 0, says the name is not a
        // party's.
        m_named.push_back({unitOf,
                           QStringLiteral("SELECT u.UnitName FROM ProductMaster p LEFT JOIN UnitMaster u ON u.UnitCode=p.unitcode "
                                          "WHERE p.ProductCode=?"),
                           {saved.code}, saved.unit, 0});
        m_named.push_back({headingOf,
                           QStringLiteral("SELECT trim(c.TarrifNo) FROM ProductMaster p LEFT JOIN ChptMast c ON "
                                          "c.ChptCode=p.chptcode WHERE p.ProductCode=?"),
                           {saved.code}, QStringLiteral("7307"), 0});
        took("item added");
        return;
    }
    // One of the walk's own items, or (to delete) the round the supplier's order names.
    const bool companys = what == 3 && r.chance(50);
    const std::size_t at = companys ? 1 : std::size_t(r.between(std::int64_t(m_companyItems), std::int64_t(m_items.size()) - 1));
    if (what == 3 && !companys && m_items.size() <= m_companyItems)
        return;
    // A copy, not a reference. The edit below overwrites m_items[at] and the delete erases it, yet
    // the code and the old description are still needed afterwards.
    const Item it = m_items[at];
    dialogs->clear();
    // The choice is set up before the button is pressed, so that it is there when the find list
    // asks for it.
    pickBy(*dialogs, QStringLiteral("Description"), it.description);
    f.Command1[1]->raiseClick();
    // The screen must hold the chosen item before anything is typed or deleted. If the find had
    // brought up another one, going on would change an item the walk is not following.
    if (f.CurrentItemCode != it.code || rt::Trim(f.TXTDESC->Text()) != it.description) {
        fault("the item master showed " + std::to_string(f.CurrentItemCode) + " " + f.TXTDESC->Text().toStdString() + " for " +
              std::to_string(it.code) + " " + it.description.toStdString());
        answerAsClerk();
        return;
    }
    // Lines of stored documents name it (independently of the master's own guard).
    const bool named = number(QStringLiteral("SELECT (SELECT count(*) FROM InvDtl WHERE productcode=?1) + (SELECT count(*) FROM "
                                             "GINdetl WHERE materialcode=?1) + (SELECT count(*) FROM PODetail WHERE "
                                             "productcode=?1) + (SELECT count(*) FROM wipDetail WHERE MaterialProdCode=?1) + "
                                             "(SELECT count(*) FROM wipHeader WHERE productcode=?1)"),
                              {it.code}) > 0;
    if (what == 1) {
        // Another name, unit and rate; another heading while no document carries it.
        const QString name = QStringLiteral("Walk Bar %1").arg(++m_mastersSerial);
        const QString unit = r.chance(50) ? QStringLiteral("NOS") : QStringLiteral("KG");
        // The heading swaps between the two: an unnamed item at 7307 goes to 7318 and on a later
        // edit may come back. While it stands at 7318 someItems() leaves it out, so it does not
        // get onto an invoice or bill of 7307 goods. An item that documents name keeps the heading
        // it has.
        const QString heading = !named && r.chance(50) ? (m_itemHeadings[it.code] == QLatin1String("7307") ? QStringLiteral("7318")
                                                                                                        : QStringLiteral("7307"))
                                                       : m_itemHeadings[it.code];
        const QString rate = r.paise(1, 5000);
        f.TXTDESC->setText(name);
        f.cmbUnit->setText(unit);
        f.cmbTarrifNo->setText(heading);
        f.txtrate->setText(rate);
        // Cleared after the fields are set, so that `prompts` tells what the save said and not
        // what the find or the typing brought up.
        dialogs->clear();
        f.Command1[0]->raiseClick();
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        // Read by code this time: the description is one of the things being changed, and the code
        // has to stay the same through the edit.
        const std::vector<QStringList> stored = rows(
            QStringLiteral("SELECT p.Description, u.UnitName, trim(c.TarrifNo), p.rate, (SELECT sum(QTY) FROM OPDSAPRODUCT o "
                           "WHERE o.Productcode=p.ProductCode) FROM ProductMaster p LEFT JOIN UnitMaster u ON "
                           "u.UnitCode=p.unitcode LEFT JOIN ChptMast c ON c.ChptCode=p.chptcode WHERE p.ProductCode=?"),
            {it.code});
        if (stored.size() != 1 || stored[0][0] != name || stored[0][1] != unit || stored[0][2] != heading ||
            std::abs(stored[0][3].toDouble() - rate.toDouble()) > 0.005) {
            // The walk's own record is left unchanged on this path, since the new values did not
            // reach the table as typed.
            fault("the item " + std::to_string(it.code) + " edited to " + name.toStdString() + "/" + unit.toStdString() + "/" +
                  heading.toStdString() + "/" + rate.toStdString() + " holds " +
                  (stored.empty() ? std::string("nothing") : stored[0].join(QLatin1Char('/')).toStdString()) + ": " +
                  prompts.toStdString());
            return;
        }
        // The opening was not typed in this edit, so it must still be the figure the item was
        // added with. This is reported without leaving, because the new name did get stored and
        // the walk has to follow it.
        if (std::abs(stored[0][4].toDouble() - it.opening) > 0.0005)
            fault("the item " + std::to_string(it.code) + "'s opening " + figure(it.opening) + " became " +
                  stored[0][4].toStdString() + " by an edit of its name");
        Item &now = m_items[at];
        now.description = name;
        now.unit = unit;
        m_itemHeadings[it.code] = heading;
        // The unit and heading entries are found by label and not by their text, because many
        // items share NOS or 7307 and changing by text would alter the others' entries too.
        for (Named &n : m_named) {
            if (n.what == QStringLiteral("walk item %1's unit").arg(it.code))
                n.name = unit;
            if (n.what == QStringLiteral("walk item %1's heading").arg(it.code))
                n.name = heading;
        }
        // it.description is still the old name here, which is what renamed() searches for.
        // m_itemUses gives it the invoice and bill lines that were typed with this item.
        renamed(m_itemUses, it.code, it.description, name);
        took(named ? "named item edited" : "item edited");
        return;
    }
    // Action 3 is meant to meet a refusal. If no document names the item, the delete would go
    // through, so the step ends without pressing the button.
    if (!named && what == 3) {
        answerAsClerk();
        return;
    }
    pressSave(f.Command1[2]);
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    // Whether the item went is decided from the table and not from the prompt, so a refusal that
    // deletes anyway, or a silent failure to delete, is seen.
    const bool still = number(QStringLiteral("SELECT count(*) FROM ProductMaster WHERE ProductCode=?"), {it.code}) > 0;
    // A named item must stay and the screen must give its refusal, compared in the screen's own
    // spelling. An unnamed item must go and take its opening rows in OPDSAPRODUCT with it; a
    // leftover opening would still count as stock of a code that no longer exists.
    if (named && (!still || !prompts.contains(QLatin1String("This Item Already use In Other PO,Delete Thate PO First"))))
        fault("the delete of an item documents name said: " + prompts.toStdString() + (still ? "" : ", and it went"));
    else if (!named && still)
        fault("an item nothing names was not deleted: " + prompts.toStdString());
    else if (!named && number(QStringLiteral("SELECT count(*) FROM OPDSAPRODUCT WHERE Productcode=?"), {it.code}) > 0)
        fault("the item " + std::to_string(it.code) + " was deleted and its opening stayed");
    // The walk follows what the table shows and not what was expected. If a named item did go, it
    // is still dropped here, so later steps do not type a document with it.
    if (!still) {
        // Without this the unit and heading queries would find no row for the deleted code and
        // would be reported as changed names.
        forget(QStringLiteral("walk item %1's unit").arg(it.code));
        forget(QStringLiteral("walk item %1's heading").arg(it.code));
        m_items.erase(m_items.begin() + long(at));
        m_stockChecked.erase(it.code);
        m_itemHeadings.erase(it.code);
    }
    took(named ? "delete of a named item refused" : "free item deleted");
}

// ---- Consignees -------------------------------------------------------------------------------

void WalkTest::consigneeMaster(testsupport::RandomAmounts &r)
{
    // Works like the item master's step: draw an action, press the buttons, read ConsignorMst
    // back, then update m_consignees and m_named. The invoices pick their consignees from
    // m_consignees, so it has to agree with the table when the step ends.
    frmconsignorMst &f = screen<frmconsignorMst>();
    cancelEntry(f.Command1);
    int what = int(r.between(0, 2));   // add, rename, delete
    if (m_consignees.empty())
        what = 0;
    if (what == 0) {
        // The flag asks for a customer; the bills pass false to get a supplier.
        const Party &c = pick(r, true);
        const QString name = QStringLiteral("Walk Site %1").arg(++m_mastersSerial);
        dialogs->clear();
        f.Command1[0]->raiseClick();
        pickBy(*dialogs, QStringLiteral("Party Name"), c.name);
        f.cmdcusthelp->raiseClick();
        f.txtcongname->setText(name);
        f.txtcongaddr->setText(QStringLiteral("Chakan"));
        f.Command1[0]->raiseClick();
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        // The entry number is assigned at the save, so the row is found by its name, which the
        // shared serial keeps unique.
        const std::vector<QStringList> stored =
            rows(QStringLiteral("SELECT entno, partycode FROM ConsignorMst WHERE consignname=?"), {name});
        if (stored.size() != 1 || stored[0][1].toInt() != c.code || prompts != QLatin1String("Record Saved Successfully")) {
            fault("the consignee " + name.toStdString() + " of " + c.name.toStdString() + " was not saved once: " +
                  prompts.toStdString());
            return;
        }
        const int entry = stored[0][0].toInt();
        // Keyed by entno because that is the number an invoice stores in InvHead.consinee.
        m_consignees[entry] = {c.code, name};
        // This entry expects the customer's name, so it carries the customer's code. That keeps
        // renamed() from touching it when the consignee itself gets another name.
        m_named.push_back({QStringLiteral("consignee %1's customer").arg(entry),
                           QStringLiteral("SELECT p.partyname FROM ConsignorMst c LEFT JOIN PartyMaster p ON "
                                          "p.partycode=c.partycode WHERE c.entno=?"),
                           {entry}, c.name, c.code});
        took("consignee added");
        return;
    }
    const auto at = anyOf(m_consignees, r);
    const int entry = at->first;
    dialogs->clear();
    pickBy(*dialogs, QStringLiteral("Consignee Name"), at->second.name);
    f.Command1[1]->raiseClick();
    // As in the item master, the step goes no further unless the consignee on the screen is the
    // one that was asked for.
    if (int(f.CurrentEntryNo) != entry || rt::Trim(f.txtcongname->Text()) != at->second.name) {
        fault("the consignee master showed " + std::to_string(int(f.CurrentEntryNo)) + " " + f.txtcongname->Text().toStdString() +
              " for " + std::to_string(entry) + " " + at->second.name.toStdString());
        answerAsClerk();
        return;
    }
    if (what == 1) {
        const QString name = QStringLiteral("Walk Site %1").arg(++m_mastersSerial);
        f.txtcongname->setText(name);
        dialogs->clear();
        f.Command1[0]->raiseClick();
        const QString prompts = said(dialogs->messages());
        answerAsClerk();
        const std::vector<QStringList> stored =
            rows(QStringLiteral("SELECT consignname, partycode FROM ConsignorMst WHERE entno=?"), {entry});
        // A rename must leave the consignee with the same customer, so the party code is compared
        // along with the new name.
        if (stored.size() != 1 || stored[0][0] != name || stored[0][1].toInt() != at->second.party) {
            fault("the consignee " + std::to_string(entry) + " renamed " + name.toStdString() + " holds " +
                  (stored.empty() ? std::string("nothing") : stored[0].join(QLatin1Char('/')).toStdString()) + ": " +
                  prompts.toStdString());
            return;
        }
        // The old name is put aside before it is overwritten, because renamed() needs it to find
        // the entries that still expect it.
        const QString was = at->second.name;
        at->second.name = name;
        renamed(m_consigneeUses, entry, was, name);
        took("consignee renamed");
        return;
    }
    // The invoices are asked directly, so the refusal is judged by what is stored and not by the
    // master's own opinion.
    const bool named = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE consinee=?"), {entry}) > 0;
    pressSave(f.Command1[2]);
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    const bool still = number(QStringLiteral("SELECT count(*) FROM ConsignorMst WHERE entno=?"), {entry}) > 0;
    // The consignee master refuses with the same sentence as the item master, so the same text is
    // looked for.
    if (named && (!still || !prompts.contains(QLatin1String("This Item Already use In Other PO,Delete Thate PO First"))))
        fault("the delete of a consignee an invoice names said: " + prompts.toStdString() + (still ? "" : ", and it went"));
    else if (!named && still)
        fault("a consignee nothing names was not deleted: " + prompts.toStdString());
    // As with the items, the record follows the table. `at` stays valid up to here because the map
    // has not been erased from since it was drawn.
    if (!still) {
        forget(QStringLiteral("consignee %1's customer").arg(entry));
        m_consignees.erase(at);
    }
    took(named ? "delete of a named consignee refused" : "free consignee deleted");
}

// ---- Journals typed in the journal screen ------------------------------------------------------

void WalkTest::enterJournal(testsupport::RandomAmounts &r)
{
    // Between two parties, or a party and cash, back-dated now and then; two or three lines.
    const Party &a = pick(r, r.chance(50));
    const Party &b = pick(r, r.chance(50));
    const int cash = int(number(QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname='Cash'")));
    // Two independent draws can give the same party; the credit then goes to cash, so the journal
    // does not debit and credit one ledger. Otherwise cash is used in about 30 of 100 journals.
    const bool toCash = a.code == b.code || r.chance(30);
    const int debit = a.code, credit = toCash ? cash : b.code;
    const QString debitName = a.name, creditName = toCash ? QStringLiteral("Cash") : b.name;
    const double whole = r.paise(1, 1000000).toDouble();
    // A second debit line splits the amount. With 200.00 and 25 percent the part is 50.00, so the
    // debits are 150.00 and 50.00 against one credit of 200.00. A tiny amount can leave a part of
    // 0.00, and the `part > 0` tests then keep the journal at two lines.
    const double part = r.chance(40) ? load::paise(whole * double(r.between(1, 99)) / 100) : 0;
    const rt::Date date = dayOf(r);
    frmJV &f = screen<frmJV>();
    cancelEntry(f.Command1);
    dialogs->clear();
    f.Command1[0]->raiseClick();
    f.DTPicker1->setValue(rt::Variant(date));
    f.txtnarr->setText(QStringLiteral("walk journal"));
    f.faac->clearLines();
    // Row 0 is not typed in and the lines start at row 1. Two lines need rows 1 and 2, three lines
    // also need row 3, and one blank row is left after them.
    f.faac->setRows(part > 0 ? 5 : 4);
    // Column 1 takes the ledger's name, column 2 the debit and column 3 the credit.
    f.faac->setTextMatrix(1, 1, debitName);
    // The first debit is the whole less the part, rounded again to paise, so that the subtraction
    // leaves no stray fraction and both sides agree to the paisa.
    f.faac->setTextMatrix(1, 2, rt::CStr(load::paise(whole - part)));
    f.faac->setTextMatrix(2, 1, creditName);
    f.faac->setTextMatrix(2, 3, rt::CStr(whole));
    if (part > 0) {
        f.faac->setTextMatrix(3, 1, debitName);
        f.faac->setTextMatrix(3, 2, rt::CStr(part));
    }
    f.calTotalfacc();
    // The grid is taken before the save, as the record of what the clerk saw; the posted lines are
    // compared with it afterwards.
    const auto shown = ledgerGridOf(f.faac);
    // One journal posts several lines to the account table, so distinct entry numbers are counted
    // and not rows.
    const double before = number(QStringLiteral("SELECT count(DISTINCT EntryNo) FROM account WHERE type='JV'"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    if (number(QStringLiteral("SELECT count(DISTINCT EntryNo) FROM account WHERE type='JV'")) != before + 1) {
        fault("the journal was not saved: " + prompts.toStdString());
        return;
    }
    // The count has just risen by one, so the highest entry number is taken as the journal saved
    // here. Its printed number, chlnno, is used in the messages, while the queries go by EntryNo.
    const std::vector<QStringList> key =
        rows(QStringLiteral("SELECT EntryNo, chlnno, min(chlndate) FROM account WHERE type='JV' GROUP BY EntryNo, chlnno "
                            "ORDER BY EntryNo DESC LIMIT 1"));
    const int entry = key[0][0].toInt();
    checkPostedAsShown(shown, 0, QStringLiteral("journal %1").arg(key[0][1]), QStringLiteral("EntryNo=%1 AND type='JV'").arg(entry));
    // Tested on the journal's lines together, since one line stored under another date would put
    // the two sides of the journal into different days.
    if (number(QStringLiteral("SELECT count(*) FROM account WHERE EntryNo=? AND type='JV' AND chlndate<>?"),
               {entry, rt::Variant(date)}) > 0)
        fault("journal " + key[0][1].toStdString() + " was dated " + dayText(date) + " and stored another date");
    // Each ledger's balance as every ledger reader computes it, against its openings and lines.
    for (const int code : {debit, credit}) {
        // The ledger is added up straight from the tables, debits positive: an opening of 500 with
        // debits of 200 and credits of 50 makes 650. The coalesce calls let a ledger without
        // openings or with empty DR or CR cells count as 0.
        const double books = number(QStringLiteral("SELECT (SELECT coalesce(sum(opvalue), 0) FROM opledger WHERE PARTYCODE=?1) + "
                                                   "(SELECT coalesce(sum(coalesce(DR, 0) - coalesce(CR, 0)), 0) FROM account "
                                                   "WHERE ledgercode=?1)"),
                                    {code});
        // The sum above has no date limit, so the balance is read at the year's end, where it
        // takes in the back-dated journals and those dated later alike.
        const double read = accounts::ledgerBalanceAt(db(), code, run::YearEndDate);
        if (std::abs(books - read) > 0.005)
            fault("after journal " + key[0][1].toStdString() + " ledger " + std::to_string(code) + " reads " + figure(read) +
                  ", its openings and lines make " + figure(books));
    }
    m_journals[entry] = {key[0][1].toInt(), debit, credit};
    took(part > 0 ? "journal of three lines entered" : "journal entered");
}

// ---- A customer's order rate changed after its invoices ----------------------------------------

void WalkTest::orderRate(testsupport::RandomAmounts &r)
{
    // About a third of the steps go to the supplier's order. The others change a customer's order
    // and check that its quantity, its balance and the invoices made against it stay as they were.
    if (r.chance(35)) {
        supplierOrderRate(r);
        return;
    }
    // An order some invoice serves, where there is one.
    std::vector<std::pair<int, QString>> served, any;
    for (const auto &[entry, orderNo] : m_orders) {
        any.push_back({entry, orderNo});
        // The order number is trimmed on the invoice's side because it is stored there as text and
        // may be padded.
        if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE trim(pono)=? AND entrytype='Invoice'"), {orderNo}) > 0)
            served.push_back({entry, orderNo});
    }
    // Orders with an invoice are preferred, as they are the ones where a rate change could reach
    // stored documents. An order without one is used while no order has been invoiced, and with no
    // orders at all the step ends.
    const auto &from = served.empty() ? any : served;
    if (from.empty())
        return;
    const auto [entry, orderNo] = from[std::size_t(r.between(0, std::int64_t(from.size()) - 1))];
    // What its invoices stored and posted, before.
    const QString invoicesSql = QStringLiteral(
        "SELECT (SELECT coalesce(sum(round(d.Amount * 100)), 0) || '/' || coalesce(sum(round(d.Quantity * 1000)), 0) FROM InvDtl d "
        "JOIN InvHead h ON h.ENTRYNO=d.ENTRYNO WHERE trim(d.pono)=?1 AND h.entrytype='Invoice') || '/' || (SELECT "
        "coalesce(sum(round(coalesce(a.DR, 0) * 100)), 0) FROM account a JOIN InvHead h ON h.ENTRYNO=a.EntryNo AND "
        "h.chlnno=a.chlnno AND h.invtype=a.type WHERE trim(h.pono)=?1 AND h.entrytype='Invoice')");
    // One text holds the amounts in paise, the quantities in thousandths and the posted debits in
    // paise. An amount of 1250.50 counts as 125050 and a quantity of 10.125 as 10125. Rounding to
    // whole units lets the two texts be compared for equality, without a tolerance.
    const QString invoicesBefore = db().scalar(invoicesSql, {orderNo}).toString();
    // Read before the screen is touched, since these are the values the save must leave alone.
    const std::vector<QStringList> lineBefore =
        rows(QStringLiteral("SELECT quantity, BalQty FROM PODetail WHERE entryno=? ORDER BY SRNO"), {entry});
    frmPO *shown = shownOrder(entry);
    // Without the order on the screen there is nothing to edit, and the step ends without being
    // counted.
    if (!shown)
        return;
    frmPO &f = *shown;
    f.Command1[1]->raiseClick();
    const QString rate = r.paise(50, 90000);
    // Grid row 1 is the order's first line, so the check below looks at the first row by SRNO.
    editCell(f.fa, 1, frmPO::ColRate, rate);
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    cancelEntry(f.Command1);
    answerAsClerk();
    // Noted before the result is examined, so an order whose save went wrong is also remembered as
    // touched.
    m_touchedOrders << orderNo;
    const std::vector<QStringList> line =
        rows(QStringLiteral("SELECT Rate, quantity, BalQty FROM PODetail WHERE entryno=? ORDER BY SRNO"), {entry});
    if (line.empty() || std::abs(line[0][0].toDouble() - rate.toDouble()) > 0.005) {
        fault("order " + std::to_string(entry) + "'s rate changed to " + rate.toStdString() + " holds " +
              (line.empty() ? std::string("no line") : line[0][0].toStdString()) + ": " + prompts.toStdString());
        return;
    }
    // lineBefore has no Rate column, so its columns 0 and 1 stand against columns 1 and 2 of
    // `line`. Both were read from the same columns in the same way, which makes comparing them as
    // text exact.
    if (lineBefore.empty() || line[0][1] != lineBefore[0][0] || line[0][2] != lineBefore[0][1])
        fault("order " + std::to_string(entry) + "'s rate change moved its quantity or balance from " +
              (lineBefore.empty() ? std::string("nothing") : lineBefore[0].join(QLatin1Char('/')).toStdString()) + " to " +
              line[0][1].toStdString() + "/" + line[0][2].toStdString());
    // Invoices keep the rate they were made at. A change of the order must not reach their lines
    // or their ledger postings, so the text must be identical.
    if (const QString after = db().scalar(invoicesSql, {orderNo}).toString(); after != invoicesBefore)
        fault("order " + std::to_string(entry) + "'s rate change rewrote its invoices: " + invoicesBefore.toStdString() + " became " +
              after.toStdString());
    // The two cases are counted under separate names, so a walk that never edited an invoiced
    // order can be told from one that did.
    took(served.empty() ? "order rate edited" : "invoiced order's rate edited");
}

// Works on one fixed order, which has entry number 678 and is named 45 on the goods inward notes.
// That is why the queries on PODetail use the one number and those on GINdetl the other.
void WalkTest::supplierOrderRate(testsupport::RandomAmounts &r)
{
    // The supplier's order the goods inward notes come against, found in its find list, its
    // line's rate changed: the balance stays what the notes leave, and the notes as stored.
    const QString notesSql = QStringLiteral("SELECT coalesce(sum(round(d.amount * 100)), 0) || '/' || coalesce(sum(round(d.okqty * "
                                            "1000)), 0) FROM GINdetl d JOIN GINHead h ON h.entryno=d.entryno WHERE d.pono='45'");
    // The notes' amounts and accepted quantities in whole units, as one text, in the same manner
    // as the invoices in orderRate().
    const QString notesBefore = db().scalar(notesSql).toString();
    frmPOIssue &f = screen<frmPOIssue>();
    cancelEntry(f.Command1);
    dialogs->clear();
    f.Command1[3]->raiseClick();
    // Row 0 stands for not found, since the search starts at row 1. Column 4 of the list is
    // compared with the order's entry number.
    int row = 0;
    for (int i = 1; i < f.MSFlexGrid2->Rows(); ++i)
        if (f.MSFlexGrid2->TextMatrix(i, 4) == QLatin1String("678"))
            row = i;
    if (row == 0) {
        fault("the supplier's order 678 is not in its find list: " + said(dialogs->messages()).toStdString());
        answerAsClerk();
        return;
    }
    // The row has to be selected before findListChoose(), which takes no argument saying which
    // order is meant.
    f.MSFlexGrid2->Select(row, 0);
    f.findListChoose();
    f.Command1[1]->raiseClick();
    const QString rate = r.paise(1, 900);
    editCell(f.fa, 1, frmPOIssue::ColRate, rate);
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    const std::vector<QStringList> line = rows(QStringLiteral("SELECT Rate, quantity, BalQty FROM PODetail WHERE entryno=678"));
    // This order has a single line, so two rows would mean that the save wrote the line again
    // beside the old one.
    if (line.size() != 1 || std::abs(line[0][0].toDouble() - rate.toDouble()) > 0.005) {
        fault("the supplier's order's rate changed to " + rate.toStdString() + " holds " +
              (line.empty() ? std::string("no line") : line[0][0].toStdString()) + ": " + prompts.toStdString());
        return;
    }
    // The order number alone does not identify the order, because another supplier's notes could
    // carry the same 45. The join on the supplier, the AgPO type, the material and the order line
    // narrow the sum to what was received against this very line.
    const double received = number(QStringLiteral("SELECT coalesce(sum(d.okqty), 0) FROM GINdetl d JOIN GINHead h ON "
                                                   "h.entryno=d.entryno AND h.Ginno=d.ginno JOIN POHeader o ON o.entryno=678 "
                                                   "AND o.CustCode=h.supCode WHERE h.entrytype='AgPO' AND d.pono='45' AND "
                                                   "d.materialcode=200 AND d.POSRNO=1"));
    // The balance must be the ordered quantity less what was received: 1000 ordered and 250
    // accepted leave 750. A save that set the balance back to the full quantity would be caught
    // here.
    if (std::abs(line[0][1].toDouble() - received - line[0][2].toDouble()) > 0.0005)
        fault("the supplier's order holds balance " + line[0][2].toStdString() + " of " + line[0][1].toStdString() +
              ", its supplier's goods inward notes received " + figure(received));
    if (const QString after = db().scalar(notesSql).toString(); after != notesBefore)
        fault("the supplier's order's rate change rewrote its goods inward notes: " + notesBefore.toStdString() + " became " +
              after.toStdString());
    took("supplier's order rate edited");
}

// ---- Invoices and bills of several items -------------------------------------------------------

void WalkTest::storedAsTyped(const QString &what, int entry, const std::vector<const Item *> &items,
                             const std::vector<double> &quantities, const Party &party)
{
    // Each line its own item and quantity, in the order typed.
    const std::vector<QStringList> lines =
        rows(QStringLiteral("SELECT productcode, Quantity FROM InvDtl WHERE ENTRYNO=? ORDER BY srno"), {entry});
    // The sizes are compared first and the loop stops at the first difference, so lines[i] is not
    // read beyond the rows that were stored.
    bool same = lines.size() == items.size();
    for (std::size_t i = 0; same && i < items.size(); ++i)
        same = lines[i][0].toInt() == items[i]->code && std::abs(lines[i][1].toDouble() - quantities[i]) < 0.0005;
    if (!same) {
        // The report lists both sides as code and quantity pairs, such as 200:12.5, which shows
        // whether a line was lost, swapped or altered.
        QStringList typed, stored;
        for (std::size_t i = 0; i < items.size(); ++i)
            typed << QStringLiteral("%1:%2").arg(items[i]->code).arg(quantities[i]);
        for (const QStringList &l : lines)
            stored << l.join(QLatin1Char(':'));
        fault(what.toStdString() + " was typed " + typed.join(QLatin1Char(' ')).toStdString() + " and stored " +
              stored.join(QLatin1Char(' ')).toStdString());
    }
    // Recorded even after a difference was reported, so the document's party is still followed.
    // The party's code goes with the name, which keeps this entry out of the renames of items and
    // consignees.
    m_named.push_back({what, QStringLiteral("SELECT p.partyname FROM InvHead h LEFT JOIN PartyMaster p ON p.partycode=h.partycode "
                                            "WHERE h.ENTRYNO=?"),
                       {entry}, party.name, party.code});
    // Line numbers count from 1 and the vector from 0, so items[0] is expected at srno 1. The
    // label is stored in m_itemUses under the item's code as well, and through it renamed() finds
    // this line when the item gets another name.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString line = QStringLiteral("%1 line %2").arg(what).arg(i + 1);
        m_named.push_back({line,
                           QStringLiteral("SELECT p.Description FROM InvDtl d LEFT JOIN ProductMaster p ON p.ProductCode=d.productcode "
                                          "WHERE d.ENTRYNO=? AND d.srno=?"),
                           {entry, int(i) + 1}, items[i]->description, 0});
        m_itemUses.insert({items[i]->code, line});
    }
}

// Types an invoice in two stages: load::enterInvoice fills the head and the first line, then the
// further lines go straight into the grid. The totals and the ledger grid are therefore taken
// again before the save. What was shown is compared with what was stored and posted, and the
// quantities go into m_issued.
void WalkTest::invoiceOfItems(testsupport::RandomAmounts &r)
{
    const std::vector<const Item *> items = someItems(r, int(r.between(2, 4)));
    if (items.size() < 2)
        return;
    const Party &c = pick(r, true);
    // Both vectors run parallel to `items`: position i belongs to the same line in all three.
    std::vector<double> quantities, rates;
    for (std::size_t i = 0; i < items.size(); ++i) {
        quantities.push_back(r.decimal(1, 900, 3).toDouble());
        rates.push_back(r.paise(100, 90000).toDouble());
    }
    frmInvoice &f = screen<frmInvoice>();
    const Item &first = *items[0];
    load::enterInvoice(f, {c.name, first.part, first.description, first.unit, quantities[0], rates[0], dayOf(r),
                           QStringLiteral("Sales Account"), QStringLiteral("VAT 12.5%"), QStringLiteral("7307"), {}, {}});
    // One row more than there are items, because row 0 is not a line: 3 items take rows 1 to 3 of
    // 4. Row 1 is already filled, so the loop starts with the second item, on row 2.
    f.fa->setRows(int(items.size()) + 1);
    for (std::size_t i = 1; i < items.size(); ++i) {
        const int row = int(i) + 1;
        f.fa->setTextMatrix(row, frmInvoice::ColPartNo, items[i]->part);
        f.fa->setTextMatrix(row, frmInvoice::ColDescription, items[i]->description);
        f.fa->setTextMatrix(row, frmInvoice::ColQty, rt::CStr(quantities[i]));
        f.fa->setTextMatrix(row, frmInvoice::ColUnit, items[i]->unit);
        f.fa->setTextMatrix(row, frmInvoice::ColRate, rt::CStr(rates[i]));
        // The amount is brought to paise line by line, before the lines are added up: 2.345 at
        // 10.10 is 23.6845 and goes in as 23.68.
        f.fa->setTextMatrix(row, frmInvoice::ColAmount, rt::CStr(load::paise(quantities[i] * rates[i])));
    }
    // One of the customer's consignees, now and then.
    std::vector<int> sites;
    for (const auto &[entry, site] : m_consignees)
        if (site.party == c.code)
            sites.push_back(entry);
    // 0 stands for no consignee, here and in the comparison with the stored consinee, where an
    // empty value also reads as 0.
    int site = 0;
    if (!sites.empty() && r.chance(40)) {
        site = sites[std::size_t(r.between(0, std::int64_t(sites.size()) - 1))];
        pickBy(*dialogs, QStringLiteral("Consignor Name"), m_consignees[site].name);
        f.cmdcongn->raiseClick();
        if (f.ConsigneeNumber != site)
            fault("the invoice picked consignee " + std::to_string(f.ConsigneeNumber) + " for " + std::to_string(site));
    }
    // The totals come first and the ledger grid after them, because the ledger has to balance to
    // the net of the full set of lines. In the other order it would still carry the figures of the
    // first line alone.
    f.calTotal();
    f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
    f.txttariffhead->setText(QStringLiteral("7307"));
    load::balanceInvoiceLedger(f, QStringLiteral("Sales Account"));
    // Both the ledger grid and the net are read off the screen before the save, while they still
    // show this invoice.
    const auto shown = ledgerGridOf(f.faac);
    const QString net = f.txtnetamount->Text();
    const double heads = number(QStringLiteral("SELECT count(*) FROM InvHead"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    if (number(QStringLiteral("SELECT count(*) FROM InvHead")) != heads + 1) {
        fault("the invoice of " + std::to_string(items.size()) + " items was not saved: " + prompts.toStdString());
        cancelEntry(f.Command1);
        return;
    }
    cancelEntry(f.Command1);
    // The number of heads has just risen by one, so the highest entry number is taken as this
    // invoice.
    const std::vector<QStringList> head = rows(
        QStringLiteral("SELECT ENTRYNO, chlnno, invtype, netamt, consinee FROM InvHead ORDER BY ENTRYNO DESC LIMIT 1"));
    const int entry = head[0][0].toInt();
    const QString what = QStringLiteral("invoice of items %1").arg(entry);
    if (std::abs(head[0][3].toDouble() - rt::Val(net)) > 0.001)
        fault(what.toStdString() + " showed net " + net.toStdString() + " and stored " + head[0][3].toStdString());
    if (head[0][4].toInt() != site)
        fault(what.toStdString() + " was typed for consignee " + std::to_string(site) + " and stored " + head[0][4].toStdString());
    storedAsTyped(what, entry, items, quantities, c);
    // Entered once the invoice is known to be stored. A refused save returns earlier and leaves
    // the issued quantities alone.
    for (std::size_t i = 0; i < items.size(); ++i)
        m_issued[items[i]->code] += quantities[i];
    // The consignee's name is followed with party code 0, unlike the customer's, so that renamed()
    // changes it. m_consigneeUses ties it to the consignee's entry number for that.
    if (site) {
        const QString of = what + QStringLiteral("'s consignee");
        m_named.push_back({of, QStringLiteral("SELECT c.consignname FROM InvHead h LEFT JOIN ConsignorMst c ON c.entno=h.consinee "
                                              "WHERE h.ENTRYNO=?"),
                           {entry}, m_consignees[site].name, 0});
        m_consigneeUses.insert({site, of});
    }
    // The entry number is not enough to find the postings, since the account table also holds
    // journals and bills under their own types. The document number and the type taken from the
    // head complete the key.
    checkPostedAsShown(shown, 0, what, QStringLiteral("EntryNo=%1 AND chlnno=%2 AND type='%3'").arg(head[0][0], head[0][1], head[0][2]));
    took(site ? "invoice of several items to a consignee" : "invoice of several items");
}

// The purchase side of invoiceOfItems(): the first line goes in through load::enterBill, the
// others into the grid, then the totals, the tax and the ledger grid are worked out again and the
// bill is saved. Whether it adds to the stock received depends on m_stockSide.
void WalkTest::billOfItems(testsupport::RandomAmounts &r)
{
    const std::vector<const Item *> items = someItems(r, int(r.between(2, 4)));
    if (items.size() < 2)
        return;
    const Party &s = pick(r, false);
    std::vector<double> quantities, rates;
    for (std::size_t i = 0; i < items.size(); ++i) {
        quantities.push_back(r.decimal(1, 9000, 3).toDouble());
        rates.push_back(r.paise(100, 20000).toDouble());
    }
    const rt::Date date = dayOf(r);
    frmPurchase &f = screen<frmPurchase>();
    const Item &first = *items[0];
    // The bill number comes from m_documentSerial, so two bills of the walk do not carry the same
    // supplier's number.
    load::enterBill(f, {s.name, QStringLiteral("BM-%1").arg(++m_documentSerial), date, date, first.part, first.description,
                        first.unit, quantities[0], rates[0], QStringLiteral("Purchase A/c"), QStringLiteral("7307"),
                        QStringLiteral("Purchase VAT 12.5%")});
    // A capital goods bill now and then; the other lines typed after the first, the totals and
    // the ledger grid taken again.
    const bool capital = r.chance(35);
    if (capital)
        f.cmbEntrytype->setText(QStringLiteral("Capital Goods"));
    f.fa->setRows(int(items.size()) + 1);
    for (std::size_t i = 1; i < items.size(); ++i) {
        const int row = int(i) + 1;
        const double value = load::paise(quantities[i] * rates[i]);
        f.fa->setTextMatrix(row, frmPurchase::ColSrNo, QString::number(row));
        f.fa->setTextMatrix(row, frmPurchase::ColDescription, items[i]->description);
        f.fa->setTextMatrix(row, frmPurchase::ColPartNo, items[i]->part);
        f.fa->setTextMatrix(row, frmPurchase::ColQty, rt::CStr(quantities[i]));
        f.fa->setTextMatrix(row, frmPurchase::ColUnit, items[i]->unit);
        f.fa->setTextMatrix(row, frmPurchase::ColRate, rt::CStr(rates[i]));
        f.fa->setTextMatrix(row, frmPurchase::ColAmount, rt::CStr(value));
        // The line total equals the amount, as these lines are typed without charges of their own.
        f.fa->setTextMatrix(row, frmPurchase::ColTotal, rt::CStr(value));
    }
    // The tax is chosen after the lines are totalled and before the ledger grid is adjusted, so
    // that row 2 below is balanced against figures that include both.
    f.calTotal();
    f.cmbTax->setText(QStringLiteral("Purchase VAT 12.5%"));
    f.cmbTax->raiseClick();
    f.remarkEnter();
    f.faac->setTextMatrix(2, 1, QStringLiteral("Purchase A/c"));
    // Row 2, the purchase account, takes whatever makes the debits equal the credits. Its present
    // figure is added back because debitTotal() already contains it. With credits of 1125, debits
    // of 1025 and 900 in row 2, the new figure is 1125 - 1025 + 900 = 1000, and the debits come to
    // 1125.
    f.faac->setTextMatrix(2, 2, rt::CStr(load::paise(f.faac->creditTotal() - f.faac->debitTotal() +
                                                     rt::Val(f.faac->TextMatrix(2, 2)))));
    // The credit cell is emptied so that the row counts on the debit side alone.
    f.faac->setTextMatrix(2, 3, QString());
    f.calTotalfacc();
    const auto shown = ledgerGridOf(f.faac);
    const double before = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE entrytype='Purchase'"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    cancelEntry(f.Command1);
    if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE entrytype='Purchase'")) != before + 1) {
        fault("the bill of " + std::to_string(items.size()) + " items was not saved: " + prompts.toStdString());
        return;
    }
    const int entry = int(number(QStringLiteral("SELECT max(ENTRYNO) FROM InvHead WHERE entrytype='Purchase'")));
    const QString what = QStringLiteral("bill of items %1").arg(entry);
    storedAsTyped(what, entry, items, quantities, s);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The bill raises the received stock only when bills are the side that moves it.
        // noteReceipt() is told of the quantity in both cases.
        if (m_stockSide == QLatin1String("BILL"))
            m_received[items[i]->code] += quantities[i];
        noteReceipt(false, items[i]->code, quantities[i]);
    }
    // A bill is stored in InvHead as Purchase but posted to the account table as SupPurchase, so
    // the two queries name different types.
    checkPostedAsShown(shown, 0, what, QStringLiteral("EntryNo=%1 AND type='SupPurchase'").arg(entry));
    if (capital)
        f.cmbEntrytype->setText(QStringLiteral("Cenvat"));
    took(capital ? "capital goods bill of several items" : "bill of several items");
}

// ---- The second desk's production ---------------------------------------------------------------

void WalkTest::secondDeskMakes(testsupport::RandomAmounts &r)
{
    // A forging batch exploded from its bill and saved on a connection of its own, as another
    // desk's production screen saves it.
    data::Connection other;
    // The second connection opens the same company's data. The entry is saved through `other` and
    // looked for afterwards with the walk's usual queries, which are not given that connection.
    schema::openCompanyConnection(other, data::resolveDataSource(run::DsnName), app::userDatabasePath());
    const double quantity = r.decimal(1, 3000, 2).toDouble();
    const rt::Date date = dayOf(r);
    const production::WipExplosion x = production::explodeForEntry(other, 0, 100, 1, quantity, date, 0);
    // The entry is built by hand from the explosion, without a screen. Item 100 is the flange
    // named here, and both the explosion and the entry are for step 1.
    production::WipEntry e;
    e.date = date;
    e.type = QStringLiteral("WIP");
    e.partNo = QStringLiteral("FL-100");
    e.description = QStringLiteral("Flange 100 NB");
    e.quantity = quantity;
    e.process = QStringLiteral("Forging");
    // The next batch is the highest number plus one; in an empty wipHeader the coalesce makes it
    // 1.
    e.batch = QString::number(other.scalar(QStringLiteral("SELECT coalesce(max(bno), 0) + 1 FROM wipHeader")).toDoubleOr(0));
    e.step = 1;
    e.rate = x.productRate;
    e.value = load::paise(quantity * x.productRate);
    e.childItems = x.childItems;
    e.lines = x.lines;
    // The scrap as the screen's grid holds it, to two places.
    for (production::WipLine &l : e.lines)
        l.scrapQty = rt::Val(rt::Format(rt::Variant(l.scrapQty), QStringLiteral("0.00")));
    const double before = number(QStringLiteral("SELECT count(*) FROM wipHeader"));
    const production::WipSave saved = production::saveWipEntry(other, e, false, false);
    // A refusal comes back in the result and not as a prompt, so its text is taken from there.
    if (!saved.saved) {
        fault("the second desk's production entry was refused: " + saved.refusal.toStdString());
        return;
    }
    if (number(QStringLiteral("SELECT count(*) FROM wipHeader")) != before + 1) {
        fault("the second desk's production entry " + std::to_string(saved.entryNo) + " is not in the file");
        return;
    }
    const int entry = saved.entryNo;
    // The stock change by item code: the made item goes up, and its materials go down by what was
    // consumed plus the scrap. Ten flanges from a line that consumes 25 with 0.5 scrap give +10
    // for item 100 and -25.5 for the material. Lines of the same material add up, which is why the
    // stored rows are grouped by material.
    std::map<int, double> moved;
    moved[100] += quantity;
    for (const production::WipLine &l : e.lines)
        moved[l.material] -= l.consumes + l.scrapQty;
    // The stored lines are what the desk saved.
    for (const QStringList &l : rows(QStringLiteral("SELECT MaterialProdCode, sum(productqty + coalesce(SCRAPQTY, 0)) FROM wipDetail "
                                                    "WHERE entryno=? GROUP BY MaterialProdCode"),
                                     {entry}))
        if (std::abs(-moved[l[0].toInt()] - l[1].toDouble()) > 0.0005)
            fault("the second desk's production entry " + std::to_string(entry) + " consumed " + figure(-moved[l[0].toInt()]) +
                  " of " + l[0].toStdString() + " and stored " + l[1].toStdString());
    // Done after the entry was found in the file, so a refused or lost entry does not move the
    // stock the walk expects. The same changes are kept in m_moves under the entry number.
    applyStock(moved, 1);
    m_moves[entry] = moved;
    m_named.push_back({QStringLiteral("production entry %1").arg(entry),
                       QStringLiteral("SELECT p.Description FROM wipHeader h LEFT JOIN ProductMaster p ON p.ProductCode=h.productcode "
                                      "WHERE h.EntryNO=?"),
                       {entry}, QStringLiteral("Flange 100 NB"), 0});
    took("second desk's production");
}

// ---- RG23 Part I, the capital goods register, ER-6, the pay slips --------------------------------

void WalkTest::runPartOne(testsupport::RandomAmounts &r)
{
    // Runs the register for two months in a row, so that the closing of the first can be compared
    // with the opening of the second. The tables' checksums are taken before the runs and compared
    // after them, because printing a register must not change the books.
    useReportControl(m_report);
    const rt::Date first = monthStart(run::YearStartDate, int(r.between(0, 2)));
    const std::map<QString, QString> before = checksums();
    frmCombinedAccoutCreditRegister &f = screen<frmCombinedAccoutCreditRegister>();
    f.Option1->setValue(true);
    std::vector<double> closing;
    for (int p = 0; p < 2; ++p) {
        const rt::Date from = monthStart(first, p), to = monthEnd(from);
        const std::string month = "RG23 Part I of " + dayText(from);
        f.dtFrom->setValue(rt::Variant(from));
        f.dtTo->setValue(rt::Variant(to));
        dialogs->clear();
        f.cmdOk->raiseClick();
        // Nothing listed without a Cenvat credit of inputs in the month.
        const double credits = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE ExciseType='CenCr' AND "
                                                     "PurchaseType='Cenvat' AND exciseflag=1 AND chlndt>=? AND chlndt<=?"),
                                      {rt::Variant(from), rt::Variant(to)});
        // An empty register is right only in a month without flagged Cenvat bills. The closing is
        // cleared as well, so that the following month is not compared with a balance from before
        // the gap.
        if (lastSaid(QStringLiteral("No Records To Show"))) {
            if (credits > 0)
                fault(month + " said there is nothing to show beside " + std::to_string(int(credits)) + " Cenvat bills");
            closing.clear();
            continue;
        }
        // Takes the previous month's closing, empty on the first run, and hands back this month's
        // for the next turn. An empty result ends the runs, since there is nothing left to carry.
        closing = cenvatMonthCarried(month, closing);
        if (closing.empty())
            break;
    }
    answerAsClerk();
    checkUntouched(before, {}, "RG23 Part I");
    took("RG23 Part I");
}

// Runs the register over a period of one or two months and compares the number of lines listed
// with the number of capital goods lines in the bills.
void WalkTest::runCapitalGoods(testsupport::RandomAmounts &r)
{
    useReportControl(m_report);
    const rt::Date from = monthStart(run::YearStartDate, int(r.between(0, 2)));
    // The period is one month or two: from 1 May it ends on 31 May, or on 30 June when the next
    // month is included.
    const rt::Date to = r.chance(50) ? monthEnd(from) : monthEnd(monthStart(from, 1));
    const std::map<QString, QString> before = checksums();
    frmCapitalGoodRegister &f = screen<frmCapitalGoodRegister>();
    f.dtfrom->setValue(rt::Variant(from));
    f.dtto->setValue(rt::Variant(to));
    dialogs->clear();
    f.cmdShow->raiseClick();
    // One row a line of the period's capital goods bills.
    const double lines = number(QStringLiteral("SELECT count(*) FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO WHERE "
                                               "h.PurchaseType='Capital Goods' AND h.chlndt>=? AND h.chlndt<=?"),
                                {rt::Variant(from), rt::Variant(to)});
    // The register's working table is in the temp schema, which in SQLite belongs to one
    // connection, so it has to be read on the connection the screen used. Rows without a srno are
    // not bill lines and are left out of the count.
    const double listed = number(QStringLiteral("SELECT count(*) FROM temp.tmpcom WHERE srno IS NOT NULL"));
    if (listed != lines)
        fault("the capital goods register of " + dayText(from) + " to " + dayText(to) + " lists " + std::to_string(int(listed)) +
              " lines, the period's capital goods bills hold " + std::to_string(int(lines)) + ": " +
              said(dialogs->messages()).toStdString());
    answerAsClerk();
    checkUntouched(before, {}, "the capital goods register");
    took("capital goods register");
}

void WalkTest::runEr6(testsupport::RandomAmounts &r)
{
    useReportControl(m_report);
    // Two months in turn: the Cenvat credit account's closing of the first is the second's
    // opening, head by head.
    const rt::Date first = monthStart(run::YearStartDate, int(r.between(0, 2)));
    // Taken before the screen is opened, so that whatever the two returns write to the books shows
    // up in the comparison at the end.
    const std::map<QString, QString> before = checksums();
    frmer6 &f = screen<frmer6>();
    std::vector<QStringList> closing;
    for (int p = 0; p < 2; ++p) {
        const rt::Date month = monthStart(first, p);
        f.dtMonthYear->setValue(rt::Variant(month));
        dialogs->clear();
        f.Command1[0]->raiseClick();
        // The entry number is read from the form after the button is pressed, so the row belongs
        // to this run. Columns 0 to 2 are the openings of the three heads and 3 to 5 their
        // closings in the same order.
        const std::vector<QStringList> account =
            rows(QStringLiteral("SELECT coalesce(opbalcenvat, 0), coalesce(opbaledcess, 0), coalesce(opbalhedcess, 0), "
                                "coalesce(clbalcenvat, 0), coalesce(clbaledcess, 0), coalesce(clbalhedcess, 0) FROM "
                                "temp.tmperdetl4 WHERE entryno=?"),
                 {f.EntryNo});
        // The return must have exactly one account row. Leaving the loop here also ensures that
        // closing[0] exists whenever the second month is compared.
        if (account.size() != 1) {
            fault("the ER-6 return of " + dayText(month) + " wrote " + std::to_string(account.size()) + " Cenvat accounts: " +
                  said(dialogs->messages()).toStdString());
            break;
        }
        // Head h opens in column h and closed in column h + 3. For the education cess, h is 1, so
        // this month's column 1 must equal last month's column 4 to within half a paisa.
        if (p == 1)
            for (int h = 0; h < 3; ++h)
                if (std::abs(account[0][h].toDouble() - closing[0][h + 3].toDouble()) > 0.005)
                    fault("the ER-6 return of " + dayText(month) + " opens head " + std::to_string(h + 1) + " at " +
                          account[0][h].toStdString() + ", the month before closed at " + closing[0][h + 3].toStdString());
        closing = account;
    }
    answerAsClerk();
    checkUntouched(before, {}, "the ER-6 return");
    took("ER-6 return");
}

void WalkTest::printPaySlips(testsupport::RandomAmounts &r)
{
    useReportControl(m_report);
    const std::map<QString, QString> before = checksums();
    // The count before the run, since m_previews goes on counting through the whole walk and only
    // the difference belongs to this print.
    const int previews = m_previews;
    frmPaySlipRpt &f = screen<frmPaySlipRpt>();
    f.DtpMY->setValue(rt::Variant(monthStart(dayOf(r))));
    // One employee's slips now and then, else everyone's.
    const bool one = !m_employees.empty() && r.chance(50);
    if (one) {
        const Employee &e = m_employees[std::size_t(r.between(0, std::int64_t(m_employees.size()) - 1))];
        pickBy(*dialogs, QStringLiteral("Emp Name"), e.name);
        // The box is emptied first and then the first letter of the name is typed, with the choice
        // of the employee already set up. ChosenEmpNo shows whether the screen took that employee,
        // which the name alone would not prove if two were alike.
        f.cmbEmpName->setText(QString());
        type(f.cmbEmpName, e.name.left(1));
        if (f.ChosenEmpNo != e.number)
            fault("the pay slips' print picked employee " + std::to_string(f.ChosenEmpNo) + " for " + std::to_string(e.number));
    } else {
        // An empty name asks for everyone's slips, so a name left from an earlier run has to be
        // removed.
        f.cmbEmpName->setText(QString());
    }
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    // One press must open exactly one preview, for a single employee as well as for everyone.
    // None, or a second one, is reported together with what the screen said.
    if (m_previews != previews + 1)
        fault("the pay slips' print opened " + std::to_string(m_previews - previews) + " previews: " +
              said(dialogs->messages()).toStdString());
    answerAsClerk();
    checkUntouched(before, {}, "the pay slips' print");
    took(one ? "one employee's pay slips printed" : "pay slips printed");
}

// ---- The checks ---------------------------------------------------------------------------------

void WalkTest::checkMasters(bool whole)
{
    // These checks send a query for each of the walk's items and consignees, so they are left to
    // the whole check and skipped in the short one.
    if (!whole)
        return;
    // Each of the walk's items keeps the opening it was saved with; each consignee its customer.
    for (std::size_t i = m_companyItems; i < m_items.size(); ++i) {
        // An item whose opening rows are gone reads 0 through the coalesce, so the loss is
        // reported unless the item was saved with an opening of 0.
        const double stored = number(QStringLiteral("SELECT coalesce(sum(QTY), 0) FROM OPDSAPRODUCT WHERE Productcode=?"),
                                     {m_items[i].code});
        if (std::abs(stored - m_items[i].opening) > 0.0005)
            fault("the item " + std::to_string(m_items[i].code) + " was saved with opening " + figure(m_items[i].opening) +
                  " and holds " + figure(stored));
    }
    // Entry number, customer and name must match together in one row, so a lost consignee, a
    // changed customer and a name that was not carried over all end in the same report.
    for (const auto &[entry, c] : m_consignees)
        if (number(QStringLiteral("SELECT count(*) FROM ConsignorMst WHERE entno=? AND partycode=? AND consignname=?"),
                   {entry, c.party, c.name}) != 1)
            fault("the consignee " + std::to_string(entry) + " " + c.name.toStdString() + " is gone or changed");
}

} // namespace walk
