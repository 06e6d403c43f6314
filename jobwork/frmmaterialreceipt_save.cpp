// The data side of the material receipt: the checks before a save, the one write of head, lines,
// pending returns and stock marks, the showing of a stored receipt, the find list and the delete.

#include "jobwork/frmmaterialreceipt.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/documents.h"
#include "common/keyedlookup.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <algorithm>
#include <cmath>

using forms::MsgBox;

namespace {

// Moves a receipt between the form's controls and grid and the InvHead and InvDtl tables. A save
// reads the controls once into m_saving, and the head write, the line write and the final
// numbering all work from that copy, with m_takenEntry and m_takenNumber carrying the numbers
// between them. Head and lines are tied by ENTRYNO, while challans point at a line by a key of
// item, customer, receipt number, challan number and date. Edits and deletes therefore lock those
// keys and ask whether challans quote them before they change a row. Showing goes the other way,
// from the stored rows to the controls and grid.
const QString kPartyNameByCode = QStringLiteral("select partyname from PartyMaster where partycode=?");
const QString kProcessNameByCode = QStringLiteral("select processname from ProcessMaster where processcode=?");

} // namespace

// ---- Checks -----------------------------------------------------------------------------------

bool frmMaterialReceipt::validate()
{
    // The duplicate check reads the database, so an rt::Error raised there ends as a message and a
    // refused save instead of leaving the method.
    try {
        if (cmbname->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select Name From List"), cmbname);
        const QString challan = rt::Trim(txtchallanno->Text());
        if (challan.isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Excise Challan No"), txtchallanno);
        // The duplicate check runs for new receipts only, and only with setting "C" at "N". The
        // same challan number from another party, or outside the year filter, is no duplicate.
        if (setting("C") == QLatin1String("N") && AddMode &&
            RecordExists(QStringLiteral("select ENTRYNO from InvHead where ") + yearFilter() +
                             QStringLiteral(" and challanno=? and partycode=? and ENTRYNO<>?"),
                         [&] {
                             // The year's values come first because yearFilter() stands first in
                             // the statement; the three values added here follow the order of its
                             // remaining marks.
                             data::Params p = yearParams();
                             p.insert(p.end(), {challan, partyCode(cmbname->Text()), rt::Val(txtentryno->Text())});
                             return p;
                         }()))
            return entry::refuseEntry(QStringLiteral("Duplicate Challan No."), txtchallanno);
        // Every line deleted leaves no first line at all.
        if (fa->Rows() <= fa->FixedRows() || fa->TextMatrix(1, ColSrNo).isEmpty()) {
            MsgBox(QStringLiteral("Detail Part Should Not be Empty"), forms::vbInformation);
            return false;
        }
        // Only the first line is tested for an empty quantity here; the positive check that
        // follows is given the whole grid.
        if (fa->TextMatrix(1, ColQty).isEmpty()) {
            MsgBox(QStringLiteral("Detail Qty"), forms::vbInformation);
            return false;
        }
        if (!GridQuantitiesPositive(*fa, ColQty)) {
            MsgBox(QStringLiteral("Please Enter Quantity More Than Zero"), forms::vbInformation);
            return false;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// Turns the form into codes and numbers in two passes over the grid: the first collects the names
// to look up, the second builds the lines from the codes found. On a line whose item is unknown it
// returns nothing and fills both refusal and row, which are otherwise left untouched.
std::optional<frmMaterialReceipt::Receipt> frmMaterialReceipt::readReceipt(data::Connection &cn, QString *refusal,
                                                                            int *row) const
{
    Receipt receipt;
    receipt.customer = partyCodeIn(cn, cmbname->Text());
    receipt.process = processCodeIn(cn, cmbprocess->Text());
    receipt.challanNo = rt::Trim(txtchallanno->Text());
    receipt.date = DTPicker1->date().datePart();
    // The lines' items and processes by their names in one statement.
    KeyedLookup items(QStringLiteral("select productcode from ProductMaster where PartNo=? and Description=?"), 1);
    KeyedLookup processes(QStringLiteral("select processcode from ProcessMaster where processname=?"), 1);
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        // A row without a part number is not a line, which covers the blank row readLines leaves
        // at the end of the grid. Both passes must skip by the same test.
        if (fa->TextMatrix(r, ColPartNo).isEmpty())
            continue;
        // The part number is trimmed and the description is not. The second pass has to ask with
        // keys built in exactly this way, or a name that was found would not be matched.
        items.add({rt::Trim(fa->TextMatrix(r, ColPartNo)), fa->TextMatrix(r, ColDescription)});
        processes.add({rt::Trim(fa->TextMatrix(r, ColProcess))});
    }
    if (!items.empty())
        KeyedLookup::find(cn, {&items, &processes});
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        if (fa->TextMatrix(r, ColPartNo).isEmpty())
            continue;
        Line line;
        // The grid row is kept because skipped rows make it differ from the place in the list.
        // With one heading row and grid row 2 blank, the line in grid row 3 is the second in the
        // list, so it is stored with srno 2 but its texts are still read from row 3.
        line.row = r;
        line.item = items.code({rt::Trim(fa->TextMatrix(r, ColPartNo)), fa->TextMatrix(r, ColDescription)});
        if (line.item == 0) {
            // A line without an item could never be returned against.
            *refusal = notAnItemText(r, rt::Trim(fa->TextMatrix(r, ColPartNo)), fa->TextMatrix(r, ColDescription));
            *row = r;
            return std::nullopt;
        }
        line.process = processes.code({rt::Trim(fa->TextMatrix(r, ColProcess))});
        line.quantity = NumericValue(fa->TextMatrix(r, ColQty));
        line.weight = NumericValue(fa->TextMatrix(r, ColWeight));
        line.rate = NumericValue(fa->TextMatrix(r, ColRate));
        line.amount = NumericValue(fa->TextMatrix(r, ColAmount));
        receipt.lines.push_back(line);
    }
    return receipt;
}

// Customer, challan number and date come from m_saving, so this works only while a save is under
// way. The number is passed in because a new receipt's lines are keyed first with 0 and later with
// the final number.
jobwork::ReceiptLineKey frmMaterialReceipt::lineKey(const Line &line, double number) const
{
    const Receipt &r = *m_saving;
    return {line.item, r.customer, number, r.challanNo, r.date};
}

// Compares the stored keys with those the edited receipt would have, and refuses when a key quoted
// by a challan would vanish. If a challan quotes item A but not item B, line B may go, while
// removing A is refused. Changing the customer, number, challan number or date changes every key,
// so one quoted line blocks it. Quantity and rate are not in the key and do not matter here. An
// empty text means no objection.
QString frmMaterialReceipt::quotedRefusal(data::Connection &cn, std::int32_t entry, const Receipt &receipt,
                                          double number) const
{
    const std::vector<jobwork::ReceiptLineKey> keys = jobwork::ReceiptKeys(cn, entry);
    const std::vector<bool> quoted = jobwork::QuotedByChallans(cn, keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const jobwork::ReceiptLineKey &stored = keys[i];
        // quoted runs parallel to keys, one answer for each stored key at the same index.
        if (!quoted[i])
            continue;
        const bool kept = std::any_of(receipt.lines.begin(), receipt.lines.end(), [&](const Line &l) {
            return jobwork::ReceiptLineKey{l.item, receipt.customer, number, receipt.challanNo, receipt.date} == stored;
        });
        if (!kept)
            return entry::relatedRecordText();
    }
    return QString();
}

// ---- Saving -----------------------------------------------------------------------------------

bool frmMaterialReceipt::saverecord()
{
    // Saved beside other desks' saves: an edit under its receipt's lock; a new receipt's number
    // last, under the series' lock, held from there to the commit only, its lines' returns
    // reckoned again under it by the keys with that number; the lines' returns under their keys'
    // locks, which the challans take too.
    // The number typed, or the series' next for a proposal another desk has taken since: the
    // check and the series' largest under the series' lock (which the series' largest takes).
    const auto numberOf = [this](data::Connection &cn) {
        LockNumbering(cn, QStringLiteral("InvHead"), QStringLiteral("MR"));
        // The first callback says whether a number is already used within the year, the second
        // supplies the series' next one. Both run after the lock above, so two desks cannot settle
        // on the same number.
        return takeNumber(
            std::int32_t(rt::Val(txtdcno->Text())), m_proposedNumber, setting("invno") == QLatin1String("Y"),
            [&](std::int32_t number) {
                data::Params p = yearParams();
                p.push_back(number);
                return cn.scalar(QStringLiteral("select count(*) from InvHead where ") + yearFilter() +
                                     QStringLiteral(" and chlnno=?"),
                                 p)
                           .toLong() != 0;
            },
            [&] { return proposedNumber(cn); });
    };
    const bool saved = writeRecord([this, &numberOf](data::Connection &cn) {
        QString refusal;
        int row = 0;
        // Read inside the write, so the codes come through the connection that stores them. The
        // refusal below has to leave this callback, because m_saving is dereferenced right after
        // it.
        m_saving = readReceipt(cn, &refusal, &row);
        if (!m_saving) {
            fa->setRow(row);
            entry::refuse(refusal, fa, forms::vbInformation);
        }
        const Receipt &r = *m_saving;
        m_takenEntry = AddMode ? TakeEntryNumber(cn, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO"))
                               : std::int32_t(rt::Val(txtentryno->Text()));
        // The delete takes a lock of this same name, so an edit and a delete of one receipt wait
        // for each other. A new entry number has no stored receipt to guard.
        if (!AddMode)
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(m_takenEntry));
        // With EditMode set, the number typed on the form stands as it is, and neither branch
        // below changes it.
        m_takenNumber = std::int32_t(rt::Val(txtdcno->Text()));
        // A new receipt's number is set on the rows last: until then they carry 0, which the
        // series' largest never counts.
        if (AddMode && !EditMode)
            m_takenNumber = 0;
        else if (!EditMode)
            m_takenNumber = numberOf(cn);
        if (EditMode) {
            // The keys the receipt held and will hold, locked at once before the challans'
            // returns of them are read.
            std::vector<jobwork::ReceiptLineKey> keys = jobwork::ReceiptKeys(cn, m_takenEntry);
            // Old and new keys go into one list: moving a receipt from party 5 to party 8 locks
            // its lines' keys under both parties.
            for (const Line &l : r.lines)
                keys.push_back(lineKey(l, m_takenNumber));
            jobwork::LockReturnsOf(cn, keys);
            // Asked only once the locks are held, so no challan can begin to quote a line between
            // this answer and the write.
            const QString quoted = quotedRefusal(cn, m_takenEntry, r, m_takenNumber);
            if (!quoted.isEmpty())
                entry::refuse(quoted, nullptr, forms::vbInformation);
        }
        // Two dates are easily confused here: chlndt is the receipt's own date from DTPicker1 and
        // is part of the line keys, while challandt is the date in DTPicker4, stored on the lines
        // as billdatei.
        entry::Fields head = {{"chlnno", m_takenNumber},
                              {"PONo", cmbpo},
                              {"podate", rt::Variant(DTPicker5->date().datePart())},
                              {"challanno", r.challanNo},
                              {"challandt", rt::Variant(DTPicker4->date().datePart())},
                              {"chlndt", rt::Variant(r.date)},
                              {"billable", Check1->Value() == forms::vbChecked ? 1 : 0},
                              {"partycode", r.customer},
                              {"vehno", txtvehno},
                              {"entrytype", QStringLiteral("Material Receipt")},
                              {"invtype", QStringLiteral("MR")},
                              {"dono", rt::CStr(NumericValue(txtdono->Text()))},
                              {"processcode", r.process},
                              {"clientcode", run::CompanyCode},
                              {"usercode", run::LoginUserId},
                              {"remark", TXTREMARK}};
        // The time is written only with a new head, so an edit keeps the time first stored.
        if (AddMode)
            head.push_back({"TIMEALL", timeOfDay()});
        entry::writeRow(cn, QStringLiteral("InvHead"), {QStringLiteral("ENTRYNO"), m_takenEntry}, head, AddMode);
        // The entry number returned here is the head key by which writeLines and savedRows find
        // the rows.
        return rt::Variant(m_takenEntry);
    }, [this, &numberOf](data::Connection &cn, const rt::Variant &) {
        if (!AddMode || EditMode)
            return;
        m_takenNumber = numberOf(cn);
        // Head and lines must change together: the registers join InvDtl to InvHead on both
        // ENTRYNO and chlnno, so lines left at 0 would drop out of them.
        cn.execute(QStringLiteral("update InvHead set chlnno=? where ENTRYNO=?"), {m_takenNumber, m_takenEntry});
        cn.execute(QStringLiteral("update InvDtl set chlnno=? where ENTRYNO=?"), {m_takenNumber, m_takenEntry});
        // The lines' keys name the receipt's number: what challans returned of them by it.
        std::vector<jobwork::ReceiptLineKey> keys;
        // writeLines reckoned the returns under number 0, so the same lines are keyed again with
        // the final number. For a receipt that becomes 58, the keys now end up naming 58.
        for (const Line &l : m_saving->lines)
            keys.push_back(lineKey(l, m_takenNumber));
        jobwork::RecomputePendingReturns(cn, keys);
    });
    // The copy is dropped whether or not the save went through, so the next save reads the form
    // afresh.
    m_saving.reset();
    if (!saved)
        return false;
    // The form takes over the numbers only after a successful save; a refused one leaves both
    // boxes as they were.
    txtentryno->setText(QString::number(m_takenEntry));
    txtdcno->setText(QString::number(m_takenNumber));
    return true;
}

// Replaces all lines of the entry instead of matching old to new; for a new receipt the delete
// finds nothing. It needs m_saving and m_takenNumber, so the head step must have run first.
void frmMaterialReceipt::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const std::int32_t entry = headKey.toLong();
    const Receipt &r = *m_saving;
    const double number = m_takenNumber;
    cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {entry});
    // The lines a few statements in all, then each key's pending returns once and the stock marks
    // once. A key's recompute rewrites every line of it, so once after all its lines leaves what
    // once after each line left.
    data::insertRows(cn,
                     QStringLiteral("insert into InvDtl (ENTRYNO, chlnno, invtypei, chlndti, billnoi, billdatei, srno, "
                                    "productcode, Description1, Quantity, outwardpending, BalQty, rem, okqty, Rate, Amount, "
                                    "challanno, processcode, size1, mattype, trantype, clientcode) values "),
                     QLatin1String("(?,?,'MR',?,?,?,?,?,?,?,?,?,'N',?,?,?,?,?,?,'Finish','I',?)"), r.lines.size(),
                     [&](std::size_t i, data::Params &params) {
                         const Line &l = r.lines[i];
                         const int row = l.row;
                         // The eighteen values must keep the order of the marks, with the fixed
                         // texts between them skipped. The quantity goes in three times: as
                         // Quantity, and as the starting outwardpending and BalQty, before the
                         // recompute below. The weight is stored in okqty.
                         params.insert(params.end(),
                                       {entry, number, r.date, r.challanNo, DTPicker4->date().datePart(), int(i + 1),
                                        l.item, fa->TextMatrix(row, ColDescription), l.quantity, l.quantity, l.quantity,
                                        l.weight, l.rate, l.amount, fa->TextMatrix(row, ColChallan), l.process,
                                        fa->TextMatrix(row, ColSize), run::CompanyCode});
                     });
    std::vector<jobwork::ReceiptLineKey> keys;
    std::vector<std::int32_t> items;
    for (const Line &l : r.lines) {
        const jobwork::ReceiptLineKey key = lineKey(l, number);
        // Lines of one receipt differ in their key by item alone. Items 7, 9 and 7 give two keys,
        // so the returns of item 7 are reckoned once, while the item list keeps all three.
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
        items.push_back(l.item);
    }
    jobwork::RecomputePendingReturns(cn, keys);
    EnsurePartyOpeningStock(cn, items, r.customer);
}

// ---- Showing ----------------------------------------------------------------------------------

bool frmMaterialReceipt::showrecord(const QString &query, const data::Params &params)
{
    try {
        const entry::Fields fields = {
            entry::Field::shownOnly("ENTRYNO", txtentryno, entry::As::Number),
            entry::Field::shownOnly("chlnno", txtdcno, entry::As::Number),
            entry::Field::shownOnly("challanno", txtchallanno),
            {"partycode", cmbname,
             [](const rt::Variant &v) { return rt::Trim(GetTextValue(kPartyNameByCode, QStringLiteral("partyname"), {v})); }},
            entry::Field::shownOnly("vehno", txtvehno),
            entry::Field::shownOnly("PONo", cmbpo),
            entry::Field::shownOnly("dono", txtdono),
            {"processcode", cmbprocess, entry::lookup(kProcessNameByCode, QStringLiteral("processname"))},
            entry::Field::shownOnly("remark", TXTREMARK),
        };
        return readRecord(query, params, [&](const entry::Record &r) {
            entry::showRecord(r, fields, entry::Nulls::LeaveControl);
            showDates(r, {{"challandt", DTPicker4}, {"chlndt", DTPicker1}, {"podate", DTPicker5}});
            // A null billable counts as 0 and clears the box; any other number than 0 ticks it.
            Check1->setValue(r["billable"].toDoubleOr(0) != 0 ? forms::vbChecked : forms::vbUnchecked);
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmMaterialReceipt::readLines(data::Connection &cn, const entry::Record &head)
{
    // Shrinking to the heading rows first clears the lines of the receipt shown before.
    fa->setRows(fa->FixedRows());
    // The selected columns must stand in the order of the grid columns from ColPartNo to ColSize,
    // since the loop below pairs them by position. The left joins keep a line whose product or
    // process is no longer in its master, with those cells blank.
    data::Recordset lines(cn,
                          QStringLiteral("select p.partno, p.description, d.Quantity, d.okqty, d.productcode, d.Rate, "
                                         "d.Amount, d.challanno, s.processname, d.size1 from InvDtl d "
                                         "left join ProductMaster p on p.productcode=d.productcode "
                                         "left join ProcessMaster s on s.processcode=d.processcode "
                                         "where d.ENTRYNO=? order by d.srno, d.rowid"),
                          {head["ENTRYNO"]});
    for (; !lines.EOF(); lines.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        // The serial shown is the grid row, not the stored srno, so it runs on without gaps even
        // where the stored numbers have some.
        fa->setTextMatrix(r, ColSrNo, QString::number(r));
        for (int c = ColPartNo; c <= ColSize; ++c) {
            const rt::Variant v = lines.value(c - ColPartNo);
            QString text = v.isNull() ? QString() : rt::CStr(v);
            // Only the quantity gets a fixed form, 12.5 showing as 12.50; the other columns show
            // their plain text, and nulls show as empty.
            if (c == ColQty && !v.isNull())
                text = rt::Format(v.toDoubleOr(0), QStringLiteral("0.00"));
            fa->setTextMatrix(r, c, text);
        }
    }
    // One blank row is left for typing the next line; with no part number in it, a save passes
    // over it.
    fa->setRows(fa->Rows() + 1);
}

// ---- The find list ----------------------------------------------------------------------------

void frmMaterialReceipt::fillGrid()
{
    // The left joins keep receipts in the list even when their party or user has no master row.
    documents::FindQuery query(
        QStringLiteral("select h.ENTRYNO, h.chlnno, h.chlndt, h.challanno, h.challandt, p.partyname, h.dono, u.UName "
                       "from InvHead h left join PartyMaster p on p.partycode=h.partycode "
                       "left join UserMaster u on u.UID=h.usercode "
                       "where h.entrytype='Material Receipt' and h.invtype='MR' and h.clientcode=?"),
        {run::CompanyCode});
    fillFindList(query, {.from = Combo2,
                         .to = Combo3,
                         .typed = {{txtbill->Text(), QStringLiteral("h.challanno=?")}},
                         .party = cmbsubname->Text(),
                         .fromDate = DTPicker2,
                         .toDate = DTPicker3,
                         .count = Label3});
}

void frmMaterialReceipt::findListChoose()
{
    openChosen([this](double entry) { showEntry(entry); }, false, true);
}

void frmMaterialReceipt::showEntry(double entry)
{
    // The box is filled first because the query reads the entry number back from it, and later
    // edits and deletes take it from there as well.
    txtentryno->setText(rt::CStr(entry));
    showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {rt::Val(txtentryno->Text())});
}

// ---- Delete -----------------------------------------------------------------------------------

void frmMaterialReceipt::toolbarDelete()
{
    // Read before the callback and captured by value, so the delete works on the entry shown when
    // it was asked for.
    const std::int32_t entry = std::int32_t(rt::Val(txtentryno->Text()));
    // The frames keep their state: disabled after a find, enabled after a drill-down. Beside
    // other desks' saves: under the locks its edit takes, in the same order (its own, then its
    // keys' at once, before the challans' returns of them are read).
    deleteEntry(
        [entry](data::Connection &cn) -> std::optional<QString> {
            if (run::CurrentRoleId == 1)
                return entry::noDeleteRightsText();
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(entry));
            const std::vector<jobwork::ReceiptLineKey> keys = jobwork::ReceiptKeys(cn, entry);
            jobwork::LockReturnsOf(cn, keys);
            // Stricter than an edit: one quoted line is enough to refuse, since no key survives
            // the delete. A returned text is the refusal, and nullopt at the end means the rows
            // were deleted.
            for (const jobwork::ReceiptLineKey &k : keys)
                if (jobwork::QuotedByChallans(cn, k))
                    return entry::relatedRecordText();
            // Customer and items are read while the rows still exist, because the stock step after
            // the two deletes needs them.
            const std::int32_t customer = std::int32_t(
                cn.scalar(QStringLiteral("select partycode from InvHead where ENTRYNO=?"), {entry}).toDoubleOr(0));
            const std::vector<std::int32_t> items =
                itemsOf(cn, QStringLiteral("select distinct productcode from InvDtl where ENTRYNO=?"), {entry});
            cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {entry});
            cn.execute(QStringLiteral("delete from InvHead where ENTRYNO=?"), {entry});
            EnsurePartyOpeningStock(cn, items, customer);
            return std::nullopt;
        },
        QString());
}

// The rows the save wrote, whose masters it holds at its end.
std::vector<references::SavedRows> frmMaterialReceipt::savedRows(const rt::Variant &headKey) const
{
    // Both tables are found by the entry number alone, so the lines are covered whatever receipt
    // number they carry.
    return {{QStringLiteral("InvHead"), QStringLiteral("ENTRYNO=?"), {headKey}},
            {QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {headKey}}};
}
