// The data side of the goods inward note: the checks before a save, the one write of head, lines,
// order balances, unbilled quantities and stock marks, the find list and the display, the delete,
// the prints and the print work table.

#include "purchase/frmginentry.h"

#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "common/ordergrid.h"
#include "common/screens.h"
#include "common/words.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "purchase/supplierbalance.h"
#include "state/runstate.h"

#include <algorithm>

using forms::MsgBox;

namespace {

const QString kPartyNameByCode = QStringLiteral("select partyname from PartyMaster where partycode=?");

// The order date a line carries: the cell's date, or today for a line without one.
rt::Variant lineDate(const QString &cell)
{
    const rt::Variant typed(rt::Trim(cell));
    // The time of day is cut off, so the line carries a plain date.
    if (!rt::Trim(cell).isEmpty() && rt::IsDate(typed))
        return rt::Variant(rt::CDate(typed).datePart());
    // Text that is filled in but is not a date ends here too, so a line is stored with a date in
    // either case.
    return rt::Variant(rt::Today());
}

} // namespace

// ---- Checks -----------------------------------------------------------------------------------

bool frmGINEntry::duplicateChallan(data::Connection &cn, std::int32_t supplier, std::int32_t self) const
{
    // A challan number counts as used only for the same supplier, the same company and a note date
    // within the current year. The self argument leaves one entry out: inside the save the note's
    // own head is already written and would otherwise match itself.
    return cn.scalar(QStringLiteral("select count(*) from GINHead where chlnno=? and supCode=? and Gindate>=? and "
                                    "Gindate<=? and clientcode=? and entryno<>?"),
                     {rt::Trim(txtChallnNo->Text()), supplier, run::YearStartDate, run::YearEndDate, run::CompanyCode,
                      self})
               .toLong() != 0;
}

// Returns the text of the refusal, or an empty string when the note may be saved. It is asked
// twice, by validate for an early answer and by saverecord under the document lock, where the
// answer counts.
QString frmGINEntry::billedRefusal(data::Connection &cn, const Note &note) const
{
    if (!EditMode)
        return QString();
    const std::vector<purchase::QuotedLine> billed = purchase::BilledNoteLines(cn, EntryNo);
    if (billed.empty())
        return QString();
    data::Recordset head(cn, QStringLiteral("select supCode, Ginno from GINHead where entryno=?"), {EntryNo});
    // The stored head is compared with what is about to be saved, so the supplier and the number
    // are fixed once a bill quotes the note.
    if (!head.EOF() && (head.value(0).toDoubleOr(0) != note.supplier || head.value(1).toDoubleOr(0) != note.number))
        return QStringLiteral("A Supplier Bill Quotes This GIN: Its Supplier And GIN No. Cannot Change");
    for (const purchase::QuotedLine &b : billed) {
        const bool kept = std::any_of(note.lines.begin(), note.lines.end(),
                                      [&](const Line &l) { return l.poSrNo == b.lineNo && l.item == b.item; });
        if (!kept)
            return QStringLiteral("A Supplier Bill Quotes A Line Of This GIN: Keep The Line And Its Item");
    }
    return QString();
}

// Stops at the first thing that fails and writes nothing. The duplicate challan and billed line
// checks read data other desks can change, which is why saverecord makes them again inside the
// write.
bool frmGINEntry::validate()
{
    try {
        if (rt::Trim(cmbCustName->Text()).isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select Customer Name From List"), cmbCustName);
        if (rt::Trim(txtChallnNo->Text()).isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select txtChallnNo Name From List"), txtChallnNo);
        if (rt::Trim(txtPO->Text()).isEmpty()) {
            MsgBox(QStringLiteral("Can not Record,becouse PO Number Is Blank"));
            return false;
        }
        data::Connection &cn = run::CompanyConnection();
        // Asked for new notes only. It uses the supplier code left by the last pick or by
        // showrecord.
        if (setting("C") == QLatin1String("N") && !EditMode && duplicateChallan(cn, run::WorkLookupPartyCode))
            return entry::refuseEntry(QStringLiteral("Duplicate Challan No"), txtChallnNo);
        // The first line has to be filled, so a note without lines does not get past this point.
        if (fa->TextMatrix(1, ColDescription).isEmpty()) {
            MsgBox(QStringLiteral("Fill One of PartNumber In List"));
            fa->SetFocus();
            return false;
        }
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
            if (fa->TextMatrix(r, ColDescription).isEmpty())
                continue;
            // The grid moves to the row under test, so a refusal leaves the user on the line that
            // caused it.
            fa->setRow(r);
            const double received = NumericValue(fa->TextMatrix(r, ColChlnQty));
            if (received <= 0)
                return entry::refuseEntry(QStringLiteral("Please Enter Quantity More Than Zero"), fa);
            // An accepted quantity below 0 would give back to the order what was never received.
            if (NumericValue(fa->TextMatrix(r, ColRejQty)) > received)
                return entry::refuseEntry(QStringLiteral("Rej Qty Is More Than Chln Qty On This Line"), fa);
        }
        // The whole note is read here as it will be saved. An error raised while reading a cell is
        // shown by the catch below and counts as a failed check.
        const QString billed = billedRefusal(cn, readNote());
        if (!billed.isEmpty())
            return entry::refuseEntry(billed, fa);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// ---- Saving -----------------------------------------------------------------------------------

frmGINEntry::Note frmGINEntry::readNote() const
{
    // Turns the screen into a Note without writing anything. validate uses it for the billed check
    // and saverecord for the rows it stores.
    data::Connection &cn = run::CompanyConnection();
    Note note;
    // The supplier is found by the name in the field, not by WorkLookupPartyCode. A name that is
    // not in PartyMaster gives 0.
    note.supplier = std::int32_t(
        cn.scalar(QStringLiteral("select partycode from PartyMaster where partyname=?"), {cmbCustName->Text()}).toDoubleOr(0));
    note.number = NumericValue(txtginno->Text());
    int serial = 0;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        const QString part = rt::Trim(fa->TextMatrix(r, ColItemCode));
        const QString description = rt::Trim(fa->TextMatrix(r, ColDescription));
        // A row is passed over only when part number and description are both blank.
        if (part.isEmpty() && description.isEmpty())
            continue;
        // Counts filled rows only: with rows 1 and 3 filled and row 2 blank, the serials are 1 and
        // 2.
        ++serial;
        Line l;
        l.row = r;
        data::Recordset item(cn, QStringLiteral("select productcode, unitcode from ProductMaster where Partno=? and "
                                                "description=?"),
                             {part, description});
        // Without a match, item and unit keep the values a new Line starts with.
        if (!item.EOF()) {
            l.item = std::int32_t(item.value(0).toDoubleOr(0));
            l.unit = std::int32_t(item.value(1).toDoubleOr(0));
        }
        // The column heading in row 0 and the grid row go along as the label of the value, so a
        // message can name the cell.
        auto number = [&](int c) {
            return books::requireAmountText(fa->TextMatrix(r, c), fa->TextMatrix(0, c) + QStringLiteral(" Of Line %1").arg(r));
        };
        l.description = description;
        l.poQty = number(ColPoQty);
        l.rate = number(ColRate);
        l.received = number(ColChlnQty);
        l.rejected = number(ColRejQty);
        // Accepted and amount are worked out again from the entered figures; the grid's own result
        // cells are not read.
        l.accepted = l.received - l.rejected;
        l.amount = l.rate * l.accepted;
        l.balance = number(ColBalQty);
        l.size = fa->TextMatrix(r, ColSize);
        l.orderNo = rt::Trim(fa->TextMatrix(r, ColPoNo));
        l.orderDate = lineDate(fa->TextMatrix(r, ColPoDate));
        // A line without an order line is its own.
        l.poSrNo = number(ColPoSrNo) == 0 ? serial : number(ColPoSrNo);
        const QString rem = rt::Trim(fa->TextMatrix(r, ColRem));
        // Blank counts as "N" and any other text becomes "Y". writeLines uses the mark to decide
        // on the unbilled quantity.
        l.rem = rem.isEmpty() || rem == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y");
        note.total += l.amount;
        note.lines.push_back(l);
    }
    // The total is rounded once, after the sum, and a half goes to the even digit: 10.125 becomes
    // 10.12 and 10.375 becomes 10.38. The line amounts stay as they were worked out.
    note.total = money::halfEven(note.total, 2);
    return note;
}

// Needs m_saving and m_takenNumber, so it can be called only inside a running save, after both are
// set. For a number from the series Ginno and Ginno1 are 0 at this point and are set at the end of
// the write.
entry::Fields frmGINEntry::headFields()
{
    const Note &n = *m_saving;
    entry::Fields fields = {{"Ginno", m_takenNumber},
                            {"Gindate", rt::Variant(dtpgindt->date().datePart())},
                            {"chlnno", txtChallnNo, entry::As::Trimmed},
                            {"chlndt", rt::Variant(dtpchallndt->date().datePart())},
                            {"supCode", n.supplier},
                            {"pono", txtPO, entry::As::Trimmed},
                            {"podt", rt::Variant(dtppodt->date().datePart())},
                            {"entrytype", QStringLiteral("AgPO")},
                            {"clientcode", run::CompanyCode},
                            {"totalAmt", n.total},
                            {"InWord", AmountInWords(n.total)},
                            {"Ginno1", m_takenNumber},
                            {"usercode", run::LoginUserId},
                            {"txtremark", TXTREMARK}};
    // The time of entry is written with a new note only; an edit leaves the stored one as it is.
    if (AddMode) {
        const rt::Date now = rt::Date::now();
        // Taking the day's serial from the full one leaves the time of day: a fraction of 0.75
        // stands for 18:00.
        fields.push_back({"TIMEALL", rt::Variant(rt::Date(now.serial() - now.datePart().serial()))});
    }
    return fields;
}

bool frmGINEntry::saverecord()
{
    try {
        // Read before the write begins, so a cell that cannot be read stops the save before a lock
        // is taken or a row changed. m_saving then carries the note to headFields and writeLines.
        m_saving = readNote();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    // Saved beside other desks' saves: an edit under its document's lock, which a bill passing the
    // note takes too; then the numbers of the orders it quotes; a new note's number (and the
    // duplicate challan check) last, under the numbering lock, held from there to the commit only.
    bool automatic = false, checkChallan = false;
    const bool saved = writeRecord(
        [&](data::Connection &cn) {
            // The settings read inside the write: before it, another desk's save could fail the read
            // and a switch would look off (the note stored under the number on the screen).
            automatic = setting("invno") == QLatin1String("Y");
            checkChallan = setting("C") == QLatin1String("N");
            if (AddMode) {
                // The entry number is the key of the head and its lines and is taken at once. The
                // note number the user sees may follow later.
                m_takenEntry = TakeEntryNumber(cn, QStringLiteral("GINHead"), QStringLiteral("entryno"));
                // A number given by the series is set on the rows last: until then they carry 0,
                // which the series' largest never counts.
                m_takenNumber = automatic ? 0 : m_saving->number;
            } else {
                m_takenEntry = EntryNo;
                // toolbarDelete builds the same lock name. The two texts have to stay alike, or an
                // edit and a delete of one note would no longer wait for each other.
                data::lockFor(cn, QStringLiteral("document:ginhead:%1").arg(m_takenEntry));
                m_takenNumber = m_saving->number;
                // validate asked this before the lock was held, and a bill may have been saved
                // since.
                const QString billed = billedRefusal(cn, *m_saving);
                if (!billed.isEmpty())
                    entry::refuse(billed, fa, forms::vbInformation);
            }
            // The numbers of the orders the note quoted and quotes now are locked before any order
            // is read: another desk's save of an order under one of them waits for the note, or
            // the note for it, and each sees the other's lines. The stored lines' orders are
            // found before the head names the note's supplier anew.
            std::vector<purchase::OrderNumber> numbers;
            if (!AddMode)
                numbers = purchase::OrderNumbersOfNote(cn, m_takenEntry);
            // Orders are locked by supplier and number together, as a number alone does not tell
            // whose order it is.
            for (const Line &l : m_saving->lines)
                numbers.push_back({m_saving->supplier, l.orderNo});
            purchase::LockSupplierOrders(cn, numbers);
            // Emptied first, so that the keys of an earlier save are not worked out again with
            // this one. They are read here because writeLines deletes the rows they come from.
            m_storedOrderLines.clear();
            if (!AddMode)
                m_storedOrderLines = purchase::OrderLinesOfNote(cn, m_takenEntry);
            entry::writeRow(cn, QStringLiteral("GINHead"), {QStringLiteral("entryno"), m_takenEntry}, headFields(), AddMode);
            return rt::Variant(m_takenEntry);
        },
        [&](data::Connection &cn, const rt::Variant &) {
            // An edit keeps its number and goes no further. A new note passes only if the series
            // numbers it or its challan number has to be checked.
            if (!AddMode || (!checkChallan && !automatic))
                return;
            // Under the numbering lock, taken with the hold of the masters the note's rows name
            // (every one written by now).
            lockNumberingHoldingMasters(cn, m_takenEntry, QStringLiteral("GINHead"));
            // Checked again inside the write: another desk may have saved meanwhile.
            if (checkChallan && duplicateChallan(cn, m_saving->supplier, m_takenEntry))
                entry::refuse(QStringLiteral("Duplicate Challan No"), txtChallnNo, forms::vbInformation);
            if (!automatic)
                return;
            // The largest number is sought among this entry type's notes of the current year
            // marked REG, so the series starts anew with the year.
            m_takenNumber = GetNextNumberHeld(QStringLiteral("select max(Ginno) from GINHead where entrytype='AgPO' "
                                                             "and Gindate>=? and Gindate<=? and PENDINGNEXTYEAR='REG'"),
                                              {run::YearStartDate, run::YearEndDate});
            cn.execute(QStringLiteral("update GINHead set Ginno=?, Ginno1=? where entryno=?"),
                       {m_takenNumber, m_takenNumber, m_takenEntry});
            // The lines must get the number as well: readLines and toolbarDelete look for ginno
            // and entryno together and would not find lines left at 0.
            cn.execute(QStringLiteral("update GINdetl set ginno=? where entryno=?"), {m_takenNumber, m_takenEntry});
        });
    // Dropped whether or not the save went through, so a note already dealt with is not kept for
    // later.
    m_saving.reset();
    if (!saved)
        return false;
    // The form takes over the entry and its number only after a successful save; a failed one
    // leaves both as they were.
    EntryNo = m_takenEntry;
    txtginno->setText(rt::CStr(m_takenNumber));
    return true;
}

// Needs the state saverecord has set up: m_saving, m_takenNumber and m_storedOrderLines. It
// replaces the lines first and then works out what depends on them.
void frmGINEntry::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const std::int32_t entry = headKey.toLong();
    const Note &n = *m_saving;
    // The order lines the note quoted before and quotes now are both worked out again.
    std::vector<purchase::OrderLineKey> quoted = m_storedOrderLines;
    // All lines are deleted and written anew, so lines taken out of the grid disappear and srno
    // runs from 1 without gaps.
    cn.execute(QStringLiteral("delete from GINdetl where entryno=?"), {entry});
    data::insertRows(cn,
                     QStringLiteral("insert into GINdetl (entryno,ginno,srno,materialcode,description1,unitcode,inwqty,"
                                    "rejectedqty,okqty,pendingqi,PURCHASEBAL,PoQty,Rate,BalQty,Size1,pono,podate,POSRNO,"
                                    "amount,clientcode,REM) values "),
                     QLatin1String("(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"), n.lines.size(),
                     [&](std::size_t i, data::Params &params) {
                         // The values stand in the order of the column list above. With 100
                         // received and 4 rejected, okqty and pendingqi both get 96; PURCHASEBAL
                         // gets 96 for a line marked "N" and 0 for one marked "Y".
                         const Line &l = n.lines[i];
                         params.insert(params.end(),
                                       {entry, m_takenNumber, int(i + 1), l.item, l.description, l.unit, l.received,
                                        l.rejected, l.accepted, l.accepted, l.rem == QLatin1String("N") ? l.accepted : 0.0,
                                        l.poQty, l.rate, l.balance, l.size, l.orderNo, l.orderDate, l.poSrNo, l.amount,
                                        run::CompanyCode, l.rem});
                     });
    // Read back after the insert. If a line has moved from one order to another, the list now
    // holds both, so the old order gets its quantity back and the new one is charged.
    for (const purchase::OrderLineKey &k : purchase::OrderLinesOfNote(cn, entry))
        quoted.push_back(k);
    purchase::RecomputeUnbilled(cn, entry);
    std::vector<std::int32_t> items;
    // An item standing on several lines appears here as many times.
    for (const Line &l : n.lines)
        items.push_back(l.item);
    EnsurePartyOpeningStock(cn, items, n.supplier);
    purchase::RecomputeOrderLines(cn, quoted);
}

// ---- Showing ----------------------------------------------------------------------------------

bool frmGINEntry::showrecord(const QString &query, const data::Params &params)
{
    try {
        // Only the head fields are set here; the grid is filled by readLines.
        return readRecord(query, params, [&](const entry::Record &r) {
            txtginno->setText(rt::CStr(r["ginno"].toDoubleOr(0)));
            // A missing date leaves the picker at its present value. The same goes for the two
            // dates below.
            if (!r["Gindate"].isNull())
                dtpgindt->setValue(rt::Variant(r["Gindate"].toDate()));
            // Sets the shared supplier code as a pick would, so that the order lookups opened on a
            // shown note list the orders of its own supplier.
            run::WorkLookupPartyCode = std::int32_t(r["supCode"].toDoubleOr(0));
            cmbCustName->setText(
                rt::Trim(GetTextValue(kPartyNameByCode, QStringLiteral("partyname"), {run::WorkLookupPartyCode})));
            txtChallnNo->setText(r["chlnno"].toStringOr());
            if (!r["chlndt"].isNull())
                dtpchallndt->setValue(rt::Variant(r["chlndt"].toDate()));
            txtPO->setText(rt::Trim(r["PONo"].toStringOr()));
            if (!r["PODt"].isNull())
                dtppodt->setValue(rt::Variant(r["PODt"].toDate()));
            TXTREMARK->setText(r["txtremark"].toStringOr());
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmGINEntry::readLines(data::Connection &cn, const entry::Record &head)
{
    // Only the heading rows are kept, so no line of the note shown before remains.
    fa->setRows(fa->FixedRows());
    // The left join keeps a line whose product is no longer in ProductMaster; its part number and
    // description are then blank. Number and entry both have to match the head.
    data::Recordset lines(cn,
                          QStringLiteral("select p.partno, p.description, g.poqty, g.Rate, g.inwqty, g.rejectedqty, "
                                         "g.okqty, g.BalQty, g.Size1, g.pono, g.podate, ifnull(g.POSRNO,0), g.amount, "
                                         "g.REM from GINdetl g left join ProductMaster p on p.productcode=g.materialcode "
                                         "where g.ginno=? and g.entryno=? order by g.srno"),
                          {head["ginno"], head["entryno"]});
    for (; !lines.EOF(); lines.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        // The select list is in the order of the grid's columns, so value c goes straight into
        // column c. A new or moved column has to change in both places.
        for (int c = 0; c < GridColumns; ++c) {
            const rt::Variant v = lines.value(c);
            // A null gives an empty cell, and the order date gets the day-first form the pick
            // writes too.
            fa->setTextMatrix(r, c, v.isNull() ? QString()
                                    : c == ColPoDate ? rt::Format(v, QStringLiteral("dd/mm/yyyy"))
                                                     : rt::Trim(v.toString()));
        }
    }
    calTotal();
    KeepOneGridLine(*fa);
}

void frmGINEntry::calTotal()
{
    // Has its own catch because the grid's keys call it directly as well.
    try {
        txtTotal->setText(orders::totalText(*fa, ColAmount));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The find list ----------------------------------------------------------------------------

void frmGINEntry::fillGrid()
{
    try {
        // With one number filled in, it is copied to the other field: 25 alone searches from 25 to
        // 25. With both blank, neither copy changes anything.
        if (rt::Trim(Combo3->Text()).isEmpty())
            Combo3->setText(Combo2->Text());
        if (rt::Trim(Combo2->Text()).isEmpty())
            Combo2->setText(Combo3->Text());
        QString sql = QStringLiteral("select h.entryno, h.ginno, h.gindate, p.partyname, h.pono, h.podt, h.chlnno, "
                                     "u.UName from GINHead h left join PartyMaster p on p.partycode=h.supcode "
                                     "left join UserMaster u on u.UID=h.usercode where h.entrytype='AgPO' and "
                                     "h.clientcode=?");
        data::Params params{run::CompanyCode};
        // Adds a condition and its value in one step, so the question marks and the parameters
        // stay in the same order.
        const auto filter = [&](const char *condition, const rt::Variant &value) {
            sql += QLatin1String(condition);
            params.push_back(value);
        };
        // Becomes true once a number, a vehicle or a challan number is given. These searches run
        // over all dates.
        bool lifted = false;
        if (!rt::Trim(Combo2->Text()).isEmpty()) {
            filter(" and h.Ginno>=?", NumericValue(Combo2->Text()));
            lifted = true;
        }
        if (!rt::Trim(Combo3->Text()).isEmpty()) {
            filter(" and h.Ginno<=?", NumericValue(Combo3->Text()));
            lifted = true;
        }
        if (!txtveh->Text().isEmpty()) {
            filter(" and h.Vehno=?", txtveh->Text());
            lifted = true;
        }
        if (!txtchallanno->Text().isEmpty()) {
            filter(" and h.chlnno=?", txtchallanno->Text());
            lifted = true;
        }
        // The supplier does not set lifted, so a search by supplier alone still stays within the
        // two dates.
        if (!txtsuppname->Text().isEmpty())
            filter(" and h.supcode=?", GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                                      QStringLiteral("partycode"), {txtsuppname->Text()}));
        if (!lifted) {
            filter(" and h.Gindate>=?", DTPicker1->date().datePart());
            filter(" and h.Gindate<=?", DTPicker2->date().datePart());
        }
        sql += QStringLiteral(" order by h.GinNo desc, h.entryno desc");
        // Columns 2 and 5 are the note date and the order date of the select above. Column 0 must
        // remain the entry number, as findListChoose takes its key from there.
        documents::FillFindList(*MSFlexGrid2, nullptr, run::CompanyConnection(), sql, params,
                                {.dayColumns = {2, 5}, .trimmed = true});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmGINEntry::findListChoose()
{
    const entry::FindChoice choice{.keyColumn = 0, .filled = entry::ChoiceCell::CurrentColumn};
    entry::chooseFound(*MSFlexGrid2, Frame1, Command1, choice, [this](const QString &key) {
        MSFlexGrid2->setCol(MSFlexGrid2->Cols() - 1);
        // EntryNo is set before the note is read, so that later edits, prints and deletes work on
        // the chosen entry.
        EntryNo = std::int32_t(rt::Val(key));
        showrecord(QStringLiteral("select * from GINHead where entryno=? and EntryType='AgPO'"), {EntryNo});
        return true;
    });
}

// ---- Delete -----------------------------------------------------------------------------------

void frmGINEntry::toolbarDelete()
{
    if (MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo) != forms::vbYes)
        return;
    // Role 1 may not delete; it is turned away before a lock is taken or a row read.
    if (run::CurrentRoleId == 1) {
        MsgBox(entry::noDeleteRightsText(), forms::vbInformation);
        return;
    }
    // Entry and number are taken once from the form, so the lookups and both deletes use the same
    // pair.
    const std::int32_t entry = EntryNo;
    const double number = NumericValue(txtginno->Text());
    // Beside other desks' saves: under the locks its edit takes, in the same order (its own, then
    // its orders' numbers').
    const bool deleted = deleteEntry(
        [&](data::Connection &cn) -> std::optional<QString> {
            data::lockFor(cn, QStringLiteral("document:ginhead:%1").arg(entry));
            // The bill would quote a note that no longer is.
            if (!purchase::BilledNoteLines(cn, entry).empty())
                return entry::relatedRecordText();
            purchase::LockSupplierOrders(cn, purchase::OrderNumbersOfNote(cn, entry));
            // The order lines have to be collected before the deletes, because afterwards there
            // are no rows left to tell which orders the note quoted.
            const std::vector<purchase::OrderLineKey> quoted = purchase::OrderLinesOfNote(cn, entry);
            // The supplier comes from the stored head, as the field on the screen may have been
            // changed since. It too must be read before the head is deleted.
            const std::int32_t supplier = std::int32_t(
                cn.scalar(QStringLiteral("select supCode from GINHead where entryno=?"), {entry}).toDoubleOr(0));
            // Each item is listed once, however many lines carried it.
            data::Recordset items(cn, QStringLiteral("select distinct materialcode from GINdetl where entryno=? and ginno=?"),
                                  {entry, number});
            std::vector<std::int32_t> codes;
            for (; !items.EOF(); items.MoveNext())
                codes.push_back(std::int32_t(items.value(0).toDoubleOr(0)));
            // Entry and number must both match, so the number on the screen has to be the stored
            // one for the rows to go.
            cn.execute(QStringLiteral("delete from GINHead where entryno=? and ginno=?"), {entry, number});
            cn.execute(QStringLiteral("delete from GINdetl where entryno=? and ginno=?"), {entry, number});
            // What the note accepted goes back to its order lines.
            purchase::RecomputeOrderLines(cn, quoted);
            EnsurePartyOpeningStock(cn, codes, supplier);
            // No text means no objection; a returned text, as for a billed note above, is the
            // reason for refusing.
            return std::nullopt;
        },
        QString(), QString());
    (void)deleted;
}

// ---- Prints -----------------------------------------------------------------------------------

QString frmGINEntry::selectionFormula(PrintFrom from) const
{
    // Picks out one note by number, entry and date, giving for number 42 and entry 310 a text such
    // as {GinHead.Ginno}=42 and {GinHead.entryno}=310, followed by the date. All three come from
    // the form, so an unsaved change to the number or date would match no stored note.
    const rt::Date date = dtpgindt->date();
    return QStringLiteral(" {GinHead.Ginno}=") + rt::CStr(NumericValue(txtginno->Text())) +
           (from == PrintFrom::PrintButton ? QStringLiteral("  and {GinHead.entryno}=")
                                           : QStringLiteral(" and  {GinHead.EntryNo}=")) +
           QString::number(EntryNo) + QStringLiteral(" and {GinHead.Gindate}=Date(") +
           rt::Format(rt::Variant(date), QStringLiteral("yyyy,mm,dd")) + QLatin1Char(')');
}

void frmGINEntry::printNote(PrintFrom from)
{
    ClearReportFormulas();
    if (from == PrintFrom::Save)
        ClearReportFormulas();
    // Any answer but Yes ends here without a report. The formulas have been cleared by then.
    if (MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
        return;
    if (from != PrintFrom::Save)
        ClearReportFormulas();
    reports::ReportControl *report = &MainReport();
    // Makes the report read the tables again instead of showing rows stored inside the report
    // file.
    report->setDiscardSavedData(true);
    report->setSelectionFormula(selectionFormula(from));
    report->setFormulas(0, QString());
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\RptGin1.rpt"));
    report->setWindowTitle(QStringLiteral("GIN Register"));
    if (from == PrintFrom::Save)
        report->setPassword(run::ReportPassword);
    // This starts the report, so every property has to be set before it.
    report->setAction(1);
}

void frmGINEntry::FillTmpGIRN()
{
    data::Connection &cn = run::CompanyConnection();
    // The work table is emptied completely and then holds one note. The insert joins PODetail on
    // the item and the head's order number: an item standing twice on that order gives two rows,
    // and a line whose item is not on it gives none. A blank challan number is written as '0'.
    cn.execute(QStringLiteral("delete from TmpGIRN"));
    // The note shown only: its number and its entry.
    cn.execute(QStringLiteral("insert into TmpGIRN (GINno, Productcode, poqty, okqty, rejectedqty, balqty, pono, SIZE1, "
                              "SIZE2, PARTYCODE, podt, Gindate, totalamt, InWord, chlnno, chlndt) "
                              "select g.ginno, g.materialcode, g.poqty, g.okqty, g.rejectedqty, g.balqty, h.pono, "
                              "d.RawSize, d.Sizedescription, h.supcode, h.podt, h.gindate, h.totalAmt, h.InWord, "
                              "case when ifnull(h.chlnno,'')='' then '0' else h.chlnno end, h.chlndt "
                              "from GINHead h join GINdetl g on g.ginno=h.ginno and g.entryno=h.entryno "
                              "join PODetail d on d.productcode=g.materialcode and d.pono=h.pono "
                              "where h.gindate>=? and h.gindate<=? and h.ginno=? and h.entryno=? "
                              "order by g.srno, d.rowid"),
               {run::YearStartDate, run::YearEndDate, NumericValue(txtginno->Text()), EntryNo});
}

// The rows the save wrote, whose masters it holds at its end.
std::vector<references::SavedRows> frmGINEntry::savedRows(const rt::Variant &headKey) const
{
    // The same key finds the head and its lines, since both tables carry the entry number. A
    // further table written by the save would need its own entry here.
    return {{QStringLiteral("GINHead"), QStringLiteral("entryno=?"), {headKey}},
            {QStringLiteral("GINdetl"), QStringLiteral("entryno=?"), {headKey}}};
}
