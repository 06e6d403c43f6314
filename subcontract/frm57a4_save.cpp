// The data side of the 57F4 challan: the checks before a save, the one write of head, lines,
// balances and stock marks, the showing of a stored challan, the find list, the delete and the
// print.

#include "subcontract/frm57a4.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <algorithm>
#include <cmath>
#include <vector>

using forms::MsgBox;

namespace {

// Checks a challan typed on the screen, saves it as one InvHead row with its InvDtl rows, and
// later shows, lists, deletes or prints it. In a save the head comes first: saverecord settles the
// party, entry number, challan number and earlier order lines in members, and writeLines works
// from those members instead of the text boxes. storedRows decides which grid rows count, and
// itemCodes finds their items both for the write and for the comparison with lines an inward note
// has quoted. The checks in validate hold no lock, so the write repeats the number checks under
// one.
const QString kDuplicateText = QStringLiteral("You Allready Enter This Challan No.");

// Text for a number cell of the grid. Null and text that is no number both give "0", so a number
// cell filled by readLines is never blank.
QString shortest(const rt::Variant &v) { return v.isNull() ? QStringLiteral("0") : rt::CStr(v.toDoubleOr(0)); }

// A blank cell gives an empty Variant, so the column has no date instead of a made-up one.
// Otherwise the text is read as a date and its time of day dropped.
rt::Variant dateCell(const QString &text)
{
    const QString t = rt::Trim(text);
    if (t.isEmpty())
        return rt::Variant();
    return rt::Variant(rt::Variant(t).toDate().datePart());
}

} // namespace

// ---- Checks -----------------------------------------------------------------------------------

bool frm57A4::validate()
{
    // The checks run in this order and stop at the first that fails, so the user sees one message
    // at a time.
    if (txtcustname->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter Sub Contractor Name From List"), txtcustname);
    // With automatic numbering the save takes its number inside the write.
    if (AddMode && setting("invno") != QLatin1String("Y") &&
        challanNumberTaken(run::CompanyConnection(), std::int32_t(rt::Val(txtchlnno->Text())))) {
        // The answer holds only for this moment, because another desk can save the same number
        // before this one does. saverecord asks again under the numbering's lock.
        MsgBox(kDuplicateText, forms::vbOKOnly);
        txtchlnno->SetFocus();
        return false;
    }
    if (EditMode) {
        data::Connection &cn = run::CompanyConnection();
        const std::int32_t entry = std::int32_t(rt::Val(txtentryno->Text()));
        const std::int32_t number = std::int32_t(rt::Val(txtchlnno->Text()));
        // A head that is not found reads as 0, so a number other than 0 then counts as changed and
        // is looked up.
        const double stored = cn.scalar(QStringLiteral("select chlnno from InvHead where ENTRYNO=?"), {entry}).toDoubleOr(0);
        // An unchanged number needs no lookup. If entry 120 is stored as challan 41 and now reads
        // 45, the search is for 45, and the save stops if it is taken.
        if (number != stored && challanNumberTaken(cn, number, entry)) {
            MsgBox(kDuplicateText, forms::vbOKOnly);
            txtchlnno->SetFocus();
            return false;
        }
    }
    if (!GridColumnFilled(*fa, ColPoSrNo, ColProcess)) {
        MsgBox(QStringLiteral("Please Enter process"), forms::vbInformation);
        return false;
    }
    if (!GridHasEntryInColumn(*fa, ColPartNo)) {
        MsgBox(QStringLiteral("Please Enter Detail Part"), forms::vbInformation);
        fa->setRow(1);
        return false;
    }
    if (!GridQuantitiesPositive(*fa, ColQty)) {
        MsgBox(QStringLiteral("Please Enter Quantity More Than Zero"), forms::vbInformation);
        return false;
    }
    return true;
}

// ---- Saving -----------------------------------------------------------------------------------

bool frm57A4::saverecord()
{
    // Saved beside other desks' saves: an edit under its challan's lock; the number and its
    // duplicate checks under the numbering's lock to the commit; the orders' balances under their
    // locks (subcontract::RecomputeOrderLines).
    const bool saved = writeRecord([this](data::Connection &cn) {
        // Looked up on the write's own connection and kept in a member, because the comparison
        // with the stored head below and the opening stock in writeLines need the same code.
        m_party = partyCodeIn(cn, txtcustname->Text());
        // A new challan draws its entry number here; an edit keeps the one on the screen. The text
        // box is left alone until the write has succeeded.
        m_takenEntry = AddMode ? TakeEntryNumber(cn, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO"))
                               : std::int32_t(rt::Val(txtentryno->Text()));
        // Taken before the stored challan is read, so that what is compared below cannot change
        // until the save ends. toolbarDelete builds the same key, for example
        // document:invhead:120, and the two must stay alike to exclude each other.
        if (!AddMode)
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(m_takenEntry));
        m_takenNumber = std::int32_t(rt::Val(txtchlnno->Text()));
        // The series' checks and its largest under the lock its largest takes.
        LockNumbering(cn, QStringLiteral("InvHead"));
        if (!EditMode) {
            const bool automatic = setting("invno") == QLatin1String("Y");
            const std::int32_t typed = m_takenNumber;
            // takeNumber gets the typed and the proposed number together with a test for a taken
            // number and a way to draw the next one. Both callbacks use cn, so they run inside
            // this write and under the lock taken above.
            m_takenNumber = takeNumber(
                typed, m_proposedNumber, automatic, [&](std::int32_t n) { return challanNumberTaken(cn, n); },
                [&] { return nextChallanNumber(cn); });
            // A number typed that another challan carries since the checks.
            if (!automatic && m_takenNumber == typed && challanNumberTaken(cn, typed))
                entry::refuse(kDuplicateText, txtchlnno, forms::vbOKOnly);
        }
        // A new challan must hand writeLines an empty list; without this it would pass on the
        // order lines of a challan edited earlier on the same form.
        m_earlierOrderLines.clear();
        if (EditMode) {
            data::Recordset old(cn, QStringLiteral("select chlnno, partycode, chlndt from InvHead where ENTRYNO=?"),
                                {m_takenEntry});
            // If the head is gone, number, party and date all read as 0. The test for quoting
            // inward notes is then skipped, and a typed number other than 0 still goes through the
            // duplicate check.
            const double stored = old.EOF() ? 0 : old.value(0).toDoubleOr(0);
            const std::int32_t storedParty = old.EOF() ? 0 : std::int32_t(old.value(1).toDoubleOr(0));
            // Both dates are compared as whole-day serials, so a stored time of day does not make
            // an unchanged date look changed. A null date counts as 0.
            const double storedDate = old.EOF() || old.value(2).isNull() ? 0 : old.value(2).toDate().datePart().serial();
            // The returns are matched on the challan's number, sub-contractor and date, and on
            // each quoted line's item and POSRNO.
            if (!old.EOF() && subcontract::QuotedByInward(cn, m_takenEntry, stored)) {
                // Once an inward note quotes the challan, these three head values are fixed.
                // Others, such as the vehicle or the remark, can still be changed.
                const bool headKept = stored == m_takenNumber && storedParty == m_party &&
                                      storedDate == DTPCust->date().datePart().serial();
                const std::vector<subcontract::QuotedLine> kept = gridLineKeys(cn);
                const std::vector<subcontract::QuotedLine> quoted = subcontract::QuotedChallanLines(cn, m_takenEntry, stored);
                // Every quoted line must still be among the keys the grid is about to store;
                // further grid lines do no harm. With item 7 at POSRNO 1 quoted, a grid holding
                // 7/1 and 9/2 passes, while one holding 7/3 and 9/2 is refused. Lines that no
                // inward note quotes may be altered or removed.
                const bool linesKept = std::all_of(quoted.begin(), quoted.end(), [&](const subcontract::QuotedLine &q) {
                    return std::find(kept.begin(), kept.end(), q) != kept.end();
                });
                if (!headKept || !linesKept)
                    entry::refuse(entry::relatedRecordText(), nullptr, forms::vbInformation);
            }
            // The edit's duplicate check from validate, repeated now that the numbering's lock
            // keeps the answer true.
            if (stored != m_takenNumber && challanNumberTaken(cn, m_takenNumber, m_takenEntry))
                entry::refuse(kDuplicateText, txtchlnno, forms::vbOKOnly);
            // Has to be read before writeLines deletes the old rows, and by the stored number,
            // since those rows still carry it. Without this list, an order line dropped in the
            // edit would keep its old balance.
            m_earlierOrderLines = subcontract::OrderLinesOfChallan(cn, m_takenEntry, stored);
        }
        // Names on the screen are stored as codes, and a name no master knows is stored as 0. The
        // fixed values of entrytype and invtype are what showrecord and fillGrid select on, so a
        // change here must be made there too. istime keeps only the fraction of the day: a serial
        // of 45000.75 is stored as 0.75, which is 18:00.
        entry::Fields head = {
            {"partycode", m_party},
            {"chlnno", m_takenNumber},
            {"billno", QString::number(m_takenNumber)},
            {"chlnDt", rt::Variant(DTPCust->date().datePart())},
            {"vehno", txtvehicleno},
            {"SubPo", rt::CStr(NumericValue(txtpo->Text()))},
            {"istime", rt::Variant(rt::Date(DTPicker2->date().serial() - std::floor(DTPicker2->date().serial())))},
            {"projectname", Projectname->Text()},
            {"chptcode", cn.scalar(QStringLiteral("select ChptCode from ChptMast where TarrifNo=?"),
                                   {rt::Trim(txtprocessname->Text())})
                             .toDoubleOr(0)},
            {"Filltype", QStringLiteral("FG")},
            {"Total", NumericValue(txttotalqty->Text())},
            {"entrytype", QStringLiteral("Outward")},
            {"invtype", QStringLiteral("CO")},
            {"clientcode", run::CompanyCode},
            {"remark", rt::Trim(TXTREMARK->Text())},
            {"challanno", BILLNO},
            {"txtnoofbox", NumericValue(txtnoofbox->Text())},
            {"txttransport", txttransport},
            {"txtpackig", txtpackig},
            {"txtpackig1", txtpackig1},
            {"txtpackig2", txtpackig2},
            {"dtpcrday", rt::Variant(dtpcrday->date().datePart())},
            {"note", txtDelirvNote},
            {"acno", cn.scalar(QStringLiteral("select acno from AccountHead where ACName=?"), {cmbvtype->Text()})
                         .toDoubleOr(0)},
            {"ledgercode", cn.scalar(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                     {cmbTax1->Text()})
                               .toDoubleOr(0)},
            {"usercode", run::LoginUserId},
        };
        // Written only when the challan is added, so an edit leaves the time of the first save in
        // place.
        if (AddMode)
            head.push_back({"TIMEALL", timeOfDay()});
        entry::writeRow(cn, QStringLiteral("InvHead"), {QStringLiteral("ENTRYNO"), m_takenEntry}, head, AddMode);
        // The entry number is the key by which writeLines and savedRows find the rows of this
        // challan.
        return rt::Variant(m_takenEntry);
    });
    // After a failed write the boxes still show what the user typed, not numbers that were taken
    // and then given up.
    if (!saved)
        return false;
    txtentryno->setText(QString::number(m_takenEntry));
    txtchlnno->setText(QString::number(m_takenNumber));
    return true;
}

// A row counts if it has a part number or a description, so blank rows between lines are passed
// over. The result holds grid row numbers, not positions. gridLineKeys and writeLines both start
// from it, which keeps their running serials equal.
std::vector<int> frm57A4::storedRows() const
{
    std::vector<int> rows;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
        if (!fa->TextMatrix(r, ColPartNo).isEmpty() || !fa->TextMatrix(r, ColDescription).isEmpty())
            rows.push_back(r);
    return rows;
}

// The code for rows[i] is returned at position i - first, and a part no master knows gives 0. The
// range must hold at least one row, since an empty one would leave a select without columns; the
// loops of both callers see to that.
std::vector<std::int32_t> frm57A4::itemCodes(data::Connection &cn, const std::vector<int> &rows, std::size_t first,
                                             std::size_t last) const
{
    // The items of rows [first, last) found by one statement: a server answers each statement in
    // a round trip of its own.
    QString find = QStringLiteral("select ");
    data::Params partAndName;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first)
            find += QLatin1Char(',');
        // One column for each row, so the statement gives a single record. A subselect that finds
        // nothing yields null instead of dropping the column, and the later columns keep their
        // places. Part number and description must both match.
        find += QLatin1String("(select productcode from ProductMaster where PartNo=? and Description=?)");
        partAndName.push_back(rt::Trim(fa->TextMatrix(rows[i], ColPartNo)));
        partAndName.push_back(rt::Trim(fa->TextMatrix(rows[i], ColDescription)));
    }
    std::vector<std::int32_t> codes;
    data::Recordset found(cn, find, partAndName);
    // Columns count from the start of the batch: for first = 100, the item of rows[100] is in
    // column 0.
    for (std::size_t i = first; i < last; ++i)
        codes.push_back(found.EOF() ? 0 : std::int32_t(found.value(int(i - first)).toDoubleOr(0)));
    return codes;
}

std::vector<subcontract::QuotedLine> frm57A4::gridLineKeys(data::Connection &cn) const
{
    // As writeLines stores them: a POSRNO of 0 or none takes the running serial.
    const std::vector<int> rows = storedRows();
    std::vector<subcontract::QuotedLine> keys;
    // The last batch may be short. With 100 lines to a statement, 250 rows are taken as 0 to 99,
    // 100 to 199 and 200 to 249.
    for (std::size_t first = 0; first < rows.size(); first += LinesPerStatement) {
        const std::size_t last = std::min(rows.size(), first + LinesPerStatement);
        const std::vector<std::int32_t> codes = itemCodes(cn, rows, first, last);
        for (std::size_t i = first; i < last; ++i) {
            const double picked = NumericValue(fa->TextMatrix(rows[i], ColPoSrNo));
            // i counts through all stored rows and not within the batch, as serial does in
            // writeLines. The third stored row with no POSRNO gets 3 in both. If the two rules
            // drift apart, an untouched challan can be refused as changed.
            keys.push_back({codes[i - first], picked != 0 ? picked : double(i + 1)});
        }
    }
    return keys;
}

// Replaces all lines of the challan instead of comparing old with new. It needs m_party,
// m_takenNumber and m_earlierOrderLines, so saverecord's head step must have run before it.
void frm57A4::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const std::int32_t entry = headKey.toLong();
    // Taken from the member because the text box may still show the number proposed, which the
    // write can have replaced.
    const double number = m_takenNumber;
    // Selected by entry alone: after a change of number the old rows still carry the former chlnno
    // and would be missed by a test on it. For a new entry there is nothing to delete.
    cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {entry});
    const std::vector<int> rows = storedRows();
    // A hundred lines to a statement, their items found together: a server answers each
    // statement in a round trip of its own.
    std::vector<std::int32_t> items;
    // Runs on across the batches and counts stored rows only, so srno has no gaps where the grid
    // has blank rows.
    int serial = 1;
    for (std::size_t first = 0; first < rows.size(); first += LinesPerStatement) {
        const std::size_t last = std::min(rows.size(), first + LinesPerStatement);
        const std::vector<std::int32_t> codes = itemCodes(cn, rows, first, last);
        QString sql = QStringLiteral(
            "insert into InvDtl (ENTRYNO, chlnno, srno, POSRNO, Size2, FID, FTHK, ROD, RID, RTHK, Quantity, "
            "UnitCode, Weight, processcode, Rate, Amount, size1, podate, pono, rem, BalQty, outwardpending, "
            "productcode) values ");
        data::Params params;
        for (std::size_t i = first; i < last; ++i) {
            const int r = rows[i];
            // The serial is put into the grid as well, so the screen agrees with what is stored. A
            // typed 0 stays in the cell, but the serial is stored for it below.
            if (fa->TextMatrix(r, ColPoSrNo).isEmpty())
                fa->setTextMatrix(r, ColPoSrNo, QString::number(serial));
            const double picked = NumericValue(fa->TextMatrix(r, ColPoSrNo));
            if (fa->TextMatrix(r, ColClose).isEmpty())
                fa->setTextMatrix(r, ColClose, QStringLiteral("N"));
            // A blank Close cell has just been set to "N" and so counts as open. An open line of
            // 50 is stored with BalQty and outwardpending at 50; a closed one gets rem "Y" and 0
            // in both.
            const bool open = fa->TextMatrix(r, ColClose) == QLatin1String("N");
            const double quantity = NumericValue(fa->TextMatrix(r, ColQty));
            const std::int32_t item = codes[i - first];
            const QString orderNo = rt::Trim(fa->TextMatrix(r, ColPoNo));
            if (i > first)
                sql += QLatin1Char(',');
            // Unit and process are turned into codes inside the insert, which saves a lookup for
            // each line. An unknown process becomes 0 at once; an unknown unit stays null until
            // the update after the loop.
            sql += QLatin1String("(?,?,?,?,?,?,?,?,?,?,?,(select UnitCode from UnitMaster where unitname=?),?,"
                                 "ifnull((select ProcessCode from ProcessMaster where ProcessName=?),0),?,?,?,?,?,?,?,?,?)");
            // The values must follow the insert's column list one for one. Some columns hold
            // something other than their name says: ColDrgNo goes to Size2, ColStock to FID and
            // ColRemark to size1, and readLines takes them back by the same pairing.
            params.insert(params.end(),
                          {entry, number, serial, picked != 0 ? picked : double(serial), fa->TextMatrix(r, ColDrgNo),
                           NumericValue(fa->TextMatrix(r, ColStock)), NumericValue(fa->TextMatrix(r, ColThk)),
                           NumericValue(fa->TextMatrix(r, ColRod)), NumericValue(fa->TextMatrix(r, ColId)),
                           NumericValue(fa->TextMatrix(r, ColRThk)), quantity, rt::Trim(fa->TextMatrix(r, ColUnit)),
                           NumericValue(fa->TextMatrix(r, ColWeight)), fa->TextMatrix(r, ColProcess),
                           NumericValue(fa->TextMatrix(r, ColRate)), NumericValue(fa->TextMatrix(r, ColAmount)),
                           rt::Trim(fa->TextMatrix(r, ColRemark)), dateCell(fa->TextMatrix(r, ColPoDate)),
                           orderNo.isEmpty() ? rt::Variant() : rt::Variant(orderNo),
                           open ? QStringLiteral("N") : QStringLiteral("Y"), open ? quantity : 0.0,
                           open ? quantity : 0.0, item});
            ++serial;
            // Lines without a known item are still stored, but they have no stock to open.
            if (item != 0)
                items.push_back(item);
        }
        cn.execute(sql, params);
    }
    EnsurePartyOpeningStock(cn, items, m_party);
    // A unit no master names is stored as 0.
    cn.execute(QStringLiteral("update InvDtl set UnitCode=0 where ENTRYNO=? and UnitCode is null"), {entry});
    // Comes last because the new rows must be in place. If an edit moves a line from one order to
    // another, the new order is named by the rows just written and the former one only by
    // m_earlierOrderLines.
    subcontract::RecomputeChallanBalances(cn, entry, number, m_earlierOrderLines);
}

// ---- Showing ----------------------------------------------------------------------------------

bool frm57A4::showrecord(std::int32_t entryNo)
{
    try {
        // Ties head columns to controls. The lookups turn stored codes back into names, the
        // reverse of what saverecord does; a column added to the head there needs an entry here to
        // be seen again.
        const entry::Fields fields = {
            entry::Field::shownOnly("ENTRYNO", txtentryno, entry::As::Number),
            {"partycode", txtcustname,
             entry::lookup(QStringLiteral("select partyname from PartyMaster where partycode=?"), QStringLiteral("partyname"))},
            entry::Field::shownOnly("chlnno", txtchlnno, entry::As::Number),
            {"SubPo", txtpo, [](const rt::Variant &v) { return rt::CStr(NumericValue(v.toStringOr())); }},
            entry::Field::shownOnly("vehno", txtvehicleno),
            entry::Field::shownOnly("challanno", BILLNO, entry::As::Trimmed),
            entry::Field::shownOnly("remark", TXTREMARK, entry::As::Trimmed),
            entry::Field::shownOnly("projectname", Projectname, entry::As::Trimmed),
            {"chptcode", txtprocessname,
             entry::lookup(QStringLiteral("select TarrifNo from ChptMast where ChptCode=?"), QStringLiteral("TarrifNo"))},
            entry::Field::shownOnly("txtnoofbox", txtnoofbox, entry::As::Number),
            entry::Field::shownOnly("txttransport", txttransport, entry::As::Trimmed),
            entry::Field::shownOnly("txtpackig", txtpackig, entry::As::Trimmed),
            entry::Field::shownOnly("txtpackig1", txtpackig1, entry::As::Trimmed),
            entry::Field::shownOnly("txtpackig2", txtpackig2, entry::As::Trimmed),
            {"ledgercode", cmbTax1,
             entry::lookup(QStringLiteral("select partyname from PartyMaster where partycode=?"), QStringLiteral("partyname"))},
            entry::Field::shownOnly("note", txtDelirvNote, entry::As::Trimmed),
            entry::Field::shownOnly("Total", txttotalqty, entry::As::NumberOrZero),
            {"acno", cmbvtype,
             entry::lookup(QStringLiteral("select ACName from AccountHead where acno=?"), QStringLiteral("ACName"))},
        };
        // InvHead holds other documents too. An entry number that belongs to one of them finds no
        // row here, and the function returns false.
        const bool shown = readRecord(QStringLiteral("select * from InvHead where ENTRYNO=? and entrytype='Outward' and invtype='CO'"),
                          {entryNo}, [&](const entry::Record &r) {
                              run::WorkPartyCode = int(r["partycode"].toDoubleOr(0));
                              // A null date leaves the picker at the value it had before, here and
                              // for the two below.
                              if (!r["chlndt"].isNull())
                                  DTPCust->setValue(rt::Variant(r["chlndt"].toDate()));
                              entry::showRecord(r, fields);
                              if (!r["istime"].isNull())
                                  DTPicker2->setValue(rt::Variant(r["istime"].toDate()));
                              // Shown last: the date and the credit days above moved it.
                              if (!r["dtpcrday"].isNull())
                                  dtpcrday->setValue(rt::Variant(r["dtpcrday"].toDate()));
                          });
        if (shown && EditMode)
            lockQuotedChallan();   // browsing while editing moved to another challan
        return shown;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        // readLines empties the grid before it reads, so an error halfway could leave it without a
        // line to type in.
        KeepOneGridLine(*fa);
        return false;
    }
}

// Fills the grid from the stored lines, matched on entry and challan number together. The joins
// are left joins, so a line stored with item 0 or process 0 still appears, with those names blank.
void frm57A4::readLines(data::Connection &cn, const entry::Record &head)
{
    fa->setRows(fa->FixedRows());
    // The code below fetches by position in this list, counted from 0: Quantity is 10, the unit
    // name 11 and the Close mark 19. A column added in the middle shifts all those after it.
    data::Recordset lines(cn,
                          QStringLiteral("select d.sno, d.POSRNO, p.partno, p.Description, d.Size2, d.FID, d.FTHK, d.ROD, "
                                         "d.RID, d.RTHK, d.Quantity, case when ifnull(d.UnitCode,0)=0 then '' else "
                                         "(select u.unitname from UnitMaster u where u.UnitCode=d.UnitCode) end, d.Weight, "
                                         "s.processname, d.Rate, d.Amount, d.size1, d.pono, d.podate, "
                                         // Closed by hand (BalQty 0) shows "Y"; a line the returns
                                         // settled shows "N", so a save again leaves it to them.
                                         "case when d.rem='Y' and ifnull(d.BalQty,0)<>0 then 'N' else d.rem end "
                                         "from InvDtl d left join ProductMaster p on p.productcode=d.productcode "
                                         "left join ProcessMaster s on s.processcode=d.processcode "
                                         "where d.ENTRYNO=? and d.chlnno=? order by d.srno, d.rowid"),
                          {head["ENTRYNO"], head["chlnno"]});
    for (; !lines.EOF(); lines.MoveNext()) {
        // The old row count is the index of the row about to be added.
        const int r = fa->Rows();
        fa->setRows(r + 1);
        auto text = [&](int i) { return lines.value(i).isNull() ? QString() : rt::Trim(rt::CStr(lines.value(i))); };
        fa->setTextMatrix(r, ColSrNo, text(0));
        fa->setTextMatrix(r, ColPoSrNo, shortest(lines.value(1)));
        fa->setTextMatrix(r, ColPartNo, text(2));
        fa->setTextMatrix(r, ColDescription, text(3));
        fa->setTextMatrix(r, ColDrgNo, text(4));
        // These six take select columns 5 to 10 in this order.
        const int numbers[] = {ColStock, ColThk, ColRod, ColId, ColRThk, ColQty};
        for (int i = 0; i < 6; ++i)
            fa->setTextMatrix(r, numbers[i], shortest(lines.value(5 + i)));
        fa->setTextMatrix(r, ColUnit, text(11));
        fa->setTextMatrix(r, ColWeight, shortest(lines.value(12)));
        fa->setTextMatrix(r, ColProcess, text(13));
        fa->setTextMatrix(r, ColRate, shortest(lines.value(14)));
        fa->setTextMatrix(r, ColAmount, shortest(lines.value(15)));
        fa->setTextMatrix(r, ColRemark, text(16));
        fa->setTextMatrix(r, ColPoNo, text(17));
        // The cell holds text, which the next save reads back through dateCell.
        fa->setTextMatrix(r, ColPoDate,
                          lines.value(18).isNull() ? QString()
                                                   : rt::Format(lines.value(18).toDate(), QStringLiteral("dd/mm/yyyy")));
        // A "Y" shown here makes writeLines store zero balances again, so a line closed by hand
        // stays closed through later edits.
        fa->setTextMatrix(r, ColClose, text(19));
    }
    KeepOneGridLine(*fa);
}

// ---- The find list ----------------------------------------------------------------------------

void frm57A4::fillGrid()
{
    // Uses the same entrytype and invtype as showrecord, so a challan listed here can also be
    // opened. A challan whose party or user is missing from its master is still listed, with a
    // blank name.
    documents::FindQuery query(
        QStringLiteral("select h.ENTRYNO, h.chlnno, h.chlndt, p.partyname, h.vehno, h.projectname, u.UName "
                       "from InvHead h left join PartyMaster p on p.partycode=h.partycode "
                       "left join UserMaster u on u.UID=h.usercode "
                       "where h.entrytype='Outward' and h.invtype='CO' and h.clientcode=?"),
        {run::CompanyCode});
    fillFindList(query, {.from = Combo3,
                         .to = Combo4,
                         .typed = {{txtveh->Text(), QStringLiteral("h.vehno=?")}},
                         .party = cmbsubname->Text(),
                         .fromDate = DTPicker3,
                         .toDate = DTPicker4,
                         .count = Label11});
}

void frm57A4::findListChoose()
{
    openChosen(
        [this](double entry) {
            MSFlexGrid2->setCol(0);
            // The box is set first because showrecord is then called with the number read back
            // from it.
            txtentryno->setText(rt::CStr(entry));
            showrecord(std::int32_t(rt::Val(txtentryno->Text())));
        },
        true, true);
}

// ---- Delete -----------------------------------------------------------------------------------

void frm57A4::toolbarDelete()
{
    // Both numbers are copied before the delete starts, so the whole delete works on the challan
    // that was on the screen.
    const std::int32_t entry = std::int32_t(rt::Val(txtentryno->Text()));
    const double number = rt::Val(txtchlnno->Text());
    // Beside other desks' saves: under the locks its edit takes, in the same order (its own, then
    // its orders'); an inward note takes back from it under its lock.
    deleteEntry(
        [entry, number](data::Connection &cn) -> std::optional<QString> {
            // A returned text refuses the delete and std::nullopt lets it stand. This test comes
            // before the lock, so a refused user holds up nobody.
            if (run::CurrentRoleId == 1)
                return entry::noDeleteRightsText();
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(entry));
            if (subcontract::QuotedByInward(cn, entry, number))
                return entry::relatedRecordText();
            // Order lines, party and items are all read from the rows about to go, so these reads
            // must stay above the deletes.
            const std::vector<subcontract::OrderLineKey> named = subcontract::OrderLinesOfChallan(cn, entry, number);
            const std::int32_t party = std::int32_t(
                cn.scalar(QStringLiteral("select partycode from InvHead where ENTRYNO=? and chlnno=?"), {entry, number})
                    .toDoubleOr(0));
            const std::vector<std::int32_t> items = itemsOf(
                cn, QStringLiteral("select distinct productcode from InvDtl where ENTRYNO=? and chlnno=?"), {entry, number});
            // Entry and number must both match. If the challan has been renumbered since it was
            // shown, these statements find no row.
            cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=? and chlnno=?"), {entry, number});
            cn.execute(QStringLiteral("delete from InvHead where ENTRYNO=? and chlnno=?"), {entry, number});
            // The order lines get back what the challan had sent against them.
            subcontract::RecomputeChallanBalances(cn, entry, number, named);
            // Uses the party and items gathered earlier, as the rows that named them are gone by
            // now.
            EnsurePartyOpeningStock(cn, items, party);
            return std::nullopt;
        },
        QString());
}

// ---- Print ------------------------------------------------------------------------------------

void frm57A4::printChallan()
{
    if (MsgBox(QStringLiteral("Take Preview?"), forms::vbQuestion + forms::vbYesNo) != forms::vbYes)
        return;
    // The report is narrowed to one challan by number and entry, for example {InvHead.Chlnno}=45
    // AND {InvHead.ENTRYNO}=120. A blank box counts as 0, so the condition stays well formed.
    entry::printReport(QStringLiteral("Rpt57F4Challan.rpt"), QStringLiteral("57F4 Challan"),
                       QStringLiteral("{InvHead.Chlnno}=") + rt::CStr(rt::Val(txtchlnno->Text())) +
                           QStringLiteral("  AND {InvHead.ENTRYNO}=") + rt::CStr(rt::Val(txtentryno->Text())) +
                           QStringLiteral("   "),
                       std::vector<std::pair<int, QString>>{});
}

// The rows the save wrote, whose masters it holds at its end.
std::vector<references::SavedRows> frm57A4::savedRows(const rt::Variant &headKey) const
{
    return {{QStringLiteral("InvHead"), QStringLiteral("ENTRYNO=?"), {headKey}},
            {QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {headKey}}};
}
