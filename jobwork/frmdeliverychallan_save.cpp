// The data side of the delivery challan: the checks before a save, the one write of head, lines,
// stock marks and pending returns, the showing of a stored challan, the find list, the print and
// the delete.

#include "jobwork/frmdeliverychallan.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/keyedlookup.h"
#include "common/screens.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

namespace {

const QString kPartyNameByCode = QStringLiteral("select partyname from PartyMaster where partycode=?");

// Another challan of the number dated within the financial year.
bool numberTaken(data::Connection &cn, double number, double entry)
{
    // Numbers need to be unique only within the financial year, so a challan 12 of last year does
    // not clash with a new 12. Leaving out the given entry keeps a challan from clashing with
    // itself, which matters in the save, where its own row is already written.
    return cn.scalar(QStringLiteral("select count(*) from InvHead where entrytype='DC' and invtype='SUBCDC' and "
                                    "chlndt>=? and chlndt<=? and chlnno=? and ENTRYNO<>?"),
                     {run::YearStartDate.datePart(), run::YearEndDate.datePart(), number, entry})
               .toLong() != 0;
}

QString shortDate(const rt::Variant &v)
{
    // An empty date gives an empty cell, which saverecord later takes as a sign to fill in
    // today's. The pattern is the one saverecord writes, so both kinds of cell read back alike.
    return v.isNull() ? QString() : rt::Format(rt::Variant(v.toDate()), QStringLiteral("dd/mm/yyyy"));
}

} // namespace

// ---- Checks -----------------------------------------------------------------------------------

bool FRMDELIVERYCHALLAN::validate()
{
    // The tests stop at the first failure, and a read that fails counts as a refusal, so nothing
    // is saved on an unread switch.
    try {
        if (cmbname->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select partyname From List"), cmbname);
        // With automatic numbers the save takes its own; the write tests the number it takes.
        if (AddMode && setting("invno") != QLatin1String("Y") &&
            numberTaken(run::CompanyConnection(), rt::Val(txtdcno->Text()), rt::Val(txtentryno->Text())))
            return entry::refuseEntry(QStringLiteral("Duplicate DC No."), txtdcno);
        if (!GridHasEntryInColumn(*fa, ColPartNo)) {
            fa->setCol(0);
            return entry::refuseEntry(QStringLiteral("Please Enter Detail Part"), fa);
        }
        // A process is asked for on lines that have a part number, so the blank line at the end of
        // the grid does not hold up the save.
        if (!GridColumnFilled(*fa, ColPartNo, ColProcess)) {
            MsgBox(QStringLiteral("Please Enter process"), forms::vbInformation);
            return false;
        }
        if (!GridQuantitiesPositive(*fa, ColQty))
            return entry::refuseEntry(QStringLiteral("Please Enter Quantity More Than Zero"), fa);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

jobwork::ChallanLine FRMDELIVERYCHALLAN::lineOf(int row, const LineCodes &codes) const
{
    jobwork::ChallanLine l;
    // The texts must be given exactly as saverecord added them to the lookups: part, description
    // and unit as they stand, the process trimmed. A text trimmed on one side only could miss its
    // code.
    l.item = codes.items.code({fa->TextMatrix(row, ColPartNo), fa->TextMatrix(row, ColDescription)});
    l.description = fa->TextMatrix(row, ColDescription);
    l.quantity = NumericValue(fa->TextMatrix(row, ColQty));
    l.size = fa->TextMatrix(row, ColSize);
    l.unit = codes.units.code({fa->TextMatrix(row, ColUnit)});
    l.weight = NumericValue(fa->TextMatrix(row, ColWeight));
    l.process = codes.processes.code({rt::Trim(fa->TextMatrix(row, ColProcess))});
    l.rate = NumericValue(fa->TextMatrix(row, ColRate));
    l.amount = NumericValue(fa->TextMatrix(row, ColAmount));
    l.challanNo = rt::Trim(fa->TextMatrix(row, ColChallan));
    l.receiptNo = NumericValue(fa->TextMatrix(row, ColGinNo));
    // saverecord has put today's date in the empty cells of lines with a part number, so those
    // lines always bring some date to this conversion.
    l.receiptDate = rt::Variant(fa->TextMatrix(row, ColGinDate)).toDate().datePart();
    return l;
}

// ---- Saving -----------------------------------------------------------------------------------

bool FRMDELIVERYCHALLAN::saverecord()
{
    // A line without its receipt line's date takes today's, in the cell as in the row.
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
        if (!fa->TextMatrix(r, ColPartNo).isEmpty() && fa->TextMatrix(r, ColGinDate).isEmpty())
            fa->setTextMatrix(r, ColGinDate, rt::Format(rt::Variant(rt::Today()), QStringLiteral("dd/mm/yyyy")));
    // Both switches are read before the write begins, so its two stages work from the same answers
    // and an unreadable switch stops the save before a lock is taken.
    const bool pendingHeld = setting("J") == QLatin1String("Y");
    const bool automatic = setting("invno") == QLatin1String("Y");
    // Saved beside other desks' saves: an edit under its challan's lock, the returns under their
    // customers' locks; a new challan's number (and its duplicate check) last, under the series'
    // lock, held from there to the commit only.
    const bool saved = writeRecord([&](data::Connection &cn) {
        // The code is read on the connection of the write, from the name in the box, and kept in a
        // member because writeLines needs it too.
        m_customer = partyCodeIn(cn, cmbname->Text());
        // Both lists start empty, as writeLines stores whatever m_lines holds. They run in step,
        // with blank rows left out: if rows 1 and 3 are filled, m_lineRows holds 1 and 3, which
        // leads a refusal back to the right grid row.
        m_lines.clear();
        m_lineRows.clear();
        // The lines' items, units and processes by their names in one statement.
        LineCodes codes;
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
            if (fa->TextMatrix(r, ColPartNo).isEmpty())
                continue;
            // The first pass just gathers names. The codes are found together by the single find
            // after it, and lineOf reads them in the second pass, so a new looked-up column needs
            // its text added here as well.
            codes.items.add({fa->TextMatrix(r, ColPartNo), fa->TextMatrix(r, ColDescription)});
            codes.units.add({fa->TextMatrix(r, ColUnit)});
            codes.processes.add({rt::Trim(fa->TextMatrix(r, ColProcess))});
        }
        if (!codes.items.empty())
            KeyedLookup::find(cn, {&codes.items, &codes.units, &codes.processes});
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
            if (fa->TextMatrix(r, ColPartNo).isEmpty())
                continue;
            jobwork::ChallanLine l = lineOf(r, codes);
            if (l.item == 0) {
                // A line without an item could never give its material back.
                fa->setRow(r);
                entry::refuse(notAnItemText(r, fa->TextMatrix(r, ColPartNo), fa->TextMatrix(r, ColDescription)), fa,
                              forms::vbInformation);
            }
            m_lines.push_back(l);
            m_lineRows.push_back(r);
        }
        // A new challan takes its entry number here, before the lines are written, since they
        // refer to the head by it. An edit keeps the number in txtentryno.
        m_takenEntry = AddMode ? TakeEntryNumber(cn, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO"))
                               : std::int32_t(rt::Val(txtentryno->Text()));
        // A new entry needs no such lock, because no other desk can have opened it yet.
        if (!AddMode)
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(m_takenEntry));
        // The receipt lines whose returns the save reckons again, the stored lines' and the new
        // ones', locked at once in one order.
        jobwork::LockReturnsOfChallan(cn, AddMode ? 0 : m_takenEntry, m_customer, m_lines);
        // A new challan's number given by the series is set on the rows last: until then they
        // carry 0, which the series' largest never counts.
        m_takenNumber = std::int32_t(rt::Val(txtdcno->Text()));
        if (!EditMode && automatic)
            m_takenNumber = AddMode ? 0 : jobwork::NextDeliveryChallanNumber(cn);
        // gridAfterEdit made a like test while the user typed, but other desks may have saved
        // since then, and a later change of party or rows can alter what a line may return.
        if (pendingHeld) {
            // Against the figures as committed: two desks cannot send the same material back twice.
            const std::int32_t own = EditMode ? m_takenEntry : 0;
            // The keys, the open quantities and m_lines share one index, so a line without a
            // receipt still needs its place; its answer is null and the loop passes over it.
            std::vector<jobwork::ReceiptLineKey> keys;
            for (const jobwork::ChallanLine &l : m_lines)
                keys.push_back(jobwork::QuotedKey(m_customer, l));
            const std::vector<std::optional<double>> opens = jobwork::OpenToReturns(cn, keys, own);
            for (std::size_t i = 0; i < m_lines.size(); ++i) {
                const jobwork::ReceiptLineKey &key = keys[i];
                const std::optional<double> &open = opens[i];
                if (!open)
                    continue;
                // Lines quoting the same receipt line share what is open, so the quantities of the
                // earlier ones count first. With 100 open and lines of 60, 30 and 20, the third
                // finds 90 used; 110 is over 100, and the message offers 10.
                double before = 0;
                for (std::size_t j = 0; j < i; ++j)
                    if (jobwork::QuotedKey(m_customer, m_lines[j]) == key)
                        before += m_lines[j].quantity;
                if (before + m_lines[i].quantity > *open + 1e-9) {
                    fa->setRow(m_lineRows[i]);
                    entry::refuse(pendingMessage(m_lineRows[i], money::halfEven(*open - before, 4)), fa, forms::vbCritical,
                                  QStringLiteral(" Stock Problem "));
                }
            }
        }
        // The text boxes are handed over as controls, the rest as values. entrytype and invtype
        // are what the find list, numberTaken and the number range select by, so a row without
        // them would not be found again.
        entry::Fields head = {{"chlnno", m_takenNumber},
                              {"chlndt", rt::Variant(DTPicker1->date().datePart())},
                              {"billable", 1},
                              {"partycode", m_customer},
                              {"vehno", txtvehno},
                              {"entrytype", QStringLiteral("DC")},
                              {"invtype", QStringLiteral("SUBCDC")},
                              {"clientcode", run::CompanyCode},
                              {"usercode", run::LoginUserId},
                              {"PONo", txtpo},
                              {"challanno", txtchallanno},
                              {"REMARK", TxtREMARK},
                              {"podate", rt::Variant(dtppo->date().datePart())}};
        // The time is set on a new row only, so an edit leaves the stored one as it is.
        if (AddMode)
            head.push_back({"TIMEALL", timeOfDay()});
        entry::writeRow(cn, QStringLiteral("InvHead"), {QStringLiteral("ENTRYNO"), m_takenEntry}, head, AddMode);
        // The key goes back to the shared save, which hands it on as headKey to writeLines and
        // savedRows.
        return rt::Variant(m_takenEntry);
    }, [&](data::Connection &cn, const rt::Variant &) {
        // An edit is finished at this point: its number was written with the head and is not drawn
        // again.
        if (!AddMode)
            return;
        // The number last, under the series' lock (which the series' largest takes too): the
        // largest read, and the duplicate check made, after the other desks' challans that held
        // it have committed theirs.
        LockNumbering(cn, QStringLiteral("InvHead"), QStringLiteral("SUBCDC"));
        if (!EditMode && automatic) {
            m_takenNumber = jobwork::NextDeliveryChallanNumber(cn);
            // Head and lines must both get the number, because readLines asks for ENTRYNO and
            // CHLNNO together. Lines left at 0 would be missing when the challan is next shown.
            cn.execute(QStringLiteral("update InvHead set chlnno=? where ENTRYNO=?"), {m_takenNumber, m_takenEntry});
            cn.execute(QStringLiteral("update InvDtl set chlnno=? where ENTRYNO=?"), {m_takenNumber, m_takenEntry});
        }
        // Made for typed and automatic numbers alike. The row already carries the number, but
        // numberTaken leaves out this entry, so only another challan can cause the refusal.
        if (numberTaken(cn, m_takenNumber, m_takenEntry))
            entry::refuse(QStringLiteral("Duplicate DC No."), txtdcno, forms::vbInformation);
    });
    // The working lists are emptied whether or not the save went through; they have no meaning
    // outside one write.
    m_lines.clear();
    m_lineRows.clear();
    if (!saved)
        return false;
    // The boxes take the final numbers only after success. A refused save leaves the proposed
    // number standing, and printdc finds the right challan after a good one.
    txtentryno->setText(QString::number(m_takenEntry));
    txtdcno->setText(QString::number(m_takenNumber));
    return true;
}

void FRMDELIVERYCHALLAN::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    // m_takenNumber is still 0 here for an automatic add; the closing stage of saverecord sets the
    // number on these rows afterwards.
    jobwork::WriteChallanLines(cn, headKey.toLong(), m_takenNumber, m_customer, m_lines);
}

// ---- Showing ----------------------------------------------------------------------------------

bool FRMDELIVERYCHALLAN::showrecord(const QString &query, const data::Params &params)
{
    try {
        // The fields marked shownOnly go to their boxes unchanged. The party is stored as a code
        // but shown by name, and saverecord turns the name back into the code.
        const entry::Fields fields = {
            entry::Field::shownOnly("ENTRYNO", txtentryno, entry::As::Number),
            entry::Field::shownOnly("chlnno", txtdcno, entry::As::Number),
            {"partycode", cmbname,
             [](const rt::Variant &v) { return rt::Trim(GetTextValue(kPartyNameByCode, QStringLiteral("partyname"), {v})); }},
            entry::Field::shownOnly("vehno", txtvehno),
            entry::Field::shownOnly("PONo", txtpo),
            entry::Field::shownOnly("challanno", txtchallanno),
            entry::Field::shownOnly("REMARK", TxtREMARK),
        };
        return readRecord(query, params, [&](const entry::Record &r) {
            // The head has to be shown before the lines are read, as readLines takes the challan
            // number from txtdcno.
            entry::showRecord(r, fields, entry::Nulls::LeaveControl);
            showDates(r, {{"chlndt", DTPicker1}, {"podate", dtppo}});
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void FRMDELIVERYCHALLAN::readLines(data::Connection &cn, const entry::Record &head)
{
    // Cutting the grid to its heading removes the lines of the challan shown before, so the rows
    // below are added to an empty grid.
    fa->setRows(fa->FixedRows());
    // The select list stands in the order of GridColumn, from ColSrNo to ColGinDate, since the
    // loop uses one index for both: d.BalQty, at position 6, fills ColWeight. The left joins keep
    // a line whose item, unit or process is not in its master, with the name left blank.
    data::Recordset lines(cn,
                          QStringLiteral("select d.sno, p.partno, p.description, d.Quantity, d.size1, u.Unitname, "
                                         "d.BalQty, s.Processname, d.Rate, d.Amount, trim(d.challanno), "
                                         "trim(d.billnoi), d.chlndti from InvDtl d "
                                         "left join ProductMaster p on p.productcode=d.productcode "
                                         "left join UnitMaster u on u.unitcode=d.UnitCode "
                                         "left join ProcessMaster s on s.ProcessCode=d.processcode "
                                         "where d.ENTRYNO=? and d.CHLNNO=? order by d.srno, d.rowid"),
                          {head["ENTRYNO"], rt::Val(txtdcno->Text())});
    for (; !lines.EOF(); lines.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        for (int c = ColSrNo; c <= ColGinDate; ++c) {
            const rt::Variant v = lines.value(c);
            // The date is formatted apart because pendingForRow and lineOf turn the cell's text
            // back into a date. Nulls become empty cells.
            fa->setTextMatrix(r, c, c == ColGinDate ? shortDate(v) : v.isNull() ? QString() : rt::CStr(v));
        }
    }
    // A blank line is left at the end for the next item.
    fa->setRows(fa->Rows() + 1);
}

// ---- The find list ----------------------------------------------------------------------------

void FRMDELIVERYCHALLAN::fillGrid()
{
    // The list is held to the current company and the year's end. No start date is set here, so
    // older challans appear unless the find controls narrow the list.
    documents::FindQuery query(
        QStringLiteral("select h.ENTRYNO, h.chlnno, h.chlndt, p.partyname, h.vehno, u.UName "
                       "from InvHead h left join PartyMaster p on p.partycode=h.partycode "
                       "left join UserMaster u on u.UID=h.usercode "
                       "where h.entrytype='DC' and h.invtype='SUBCDC' and h.clientcode=? and h.chlndt<=?"),
        {run::CompanyCode, run::YearEndDate.datePart()});
    fillFindList(query, {.from = Combo2,
                         .to = Combo3,
                         .typed = {{txtveh->Text(), QStringLiteral("h.vehno=?")}},
                         .party = cmbsubname->Text(),
                         .fromDate = DTPicker2,
                         .toDate = DTPicker3,
                         .count = Label3});
}

void FRMDELIVERYCHALLAN::findListChoose()
{
    openChosen([this](double entry) { showChallan(entry); }, false, true);
}

// Serves both the find list and the drill-down set up in Form_Load. The entry goes into txtentryno
// first, and the query reads it back from there.
void FRMDELIVERYCHALLAN::showChallan(double entry)
{
    txtentryno->setText(rt::CStr(entry));
    showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {rt::Val(txtentryno->Text())});
}

// ---- Printing ---------------------------------------------------------------------------------

void FRMDELIVERYCHALLAN::printdc()
{
    // Reported here: after a save the screen must still go back to browsing.
    try {
        ClearReportFormulas();
        if (MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
            return;
        // The number alone could pick another year's challan, since it is unique within one
        // financial year, so the entry number is asked for too. Challan 12 of entry 345 gives
        // {invhead.chlnno}=12 and {invhead.entryno}=345.
        entry::printReport(QStringLiteral("rptdc.rpt"), QStringLiteral("Invoice"),
                           QStringLiteral("{invhead.chlnno}=") + txtdcno->Text() +
                               QStringLiteral(" and {invhead.entryno}=") + txtentryno->Text() + QStringLiteral(" "),
                           std::vector<std::pair<int, QString>>{});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Delete -----------------------------------------------------------------------------------

void FRMDELIVERYCHALLAN::toolbarDelete()
{
    // Copied out of the box before the delete starts, so the work inside it does not depend on the
    // control's text.
    const std::int32_t entry = std::int32_t(rt::Val(txtentryno->Text()));
    // Beside other desks' saves: under the locks its edit takes, in the same order.
    deleteEntry(
        [entry](data::Connection &cn) -> std::optional<QString> {
            // The role is tested before DeleteDeliveryChallan is called, so a refused user leaves
            // the rows untouched; the text returned is the reason.
            if (run::CurrentRoleId == 1)
                return QStringLiteral("Tou Don't Have Rights To Delete Record");
            jobwork::DeleteDeliveryChallan(cn, entry);
            return std::nullopt;
        },
        QString());
}

// The rows the save wrote, whose masters it holds at its end.
std::vector<references::SavedRows> FRMDELIVERYCHALLAN::savedRows(const rt::Variant &headKey) const
{
    // Lines are found by the head's entry number, the same key WriteChallanLines is given, so one
    // value covers both tables.
    return {{QStringLiteral("InvHead"), QStringLiteral("ENTRYNO=?"), {headKey}},
            {QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {headKey}}};
}
