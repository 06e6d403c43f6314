/*
 * Plans which item is to be made for which party, in what quantity and between which dates. A
 * schedule is one head row plus its ScheduleDTL lines. Saving writes the head and deletes the old
 * lines, and writeLines then stores the grid afresh and has the lines' open marks worked out
 * again. Saving and deleting both take the schedule's lock before touching its rows. For display,
 * linesStatement selects the columns that showLine reads by position, so the two must change
 * together.
 */
#include "production/frmschedule.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/bills.h"
#include "production/planning.h"
#include "state/runstate.h"

namespace {


} // namespace

frmSchedule::frmSchedule() : PlanningScreen(QStringLiteral("frmSchedule"), QStringLiteral("Schedule"), QStringLiteral("Schedule"))
{
}

void frmSchedule::CreateControls()
{
    // The headings stand in the order of the column constants used throughout, from SrNoCol to
    // RemarkCol, followed by a ninth without a heading. StartCol and EndCol are passed separately
    // as the date columns.
    makePlanningControls(700,
                         {{"Sr.No.", 330},
                          {"Item code", 2235},
                          {"Description", 4005},
                          {"QTY", 1410},
                          {"Party Name", 3510},
                          {"Start Date", 1680},
                          {"End Date", 1620},
                          {"Remark", 2205},
                          {"", 1080}},
                         {StartCol, EndCol});
    // The "..." entry puts a button in the cell, which leads to cellButtonClicked.
    fa->setColComboList(ItemCol, QStringLiteral("..."));
    fa->setColAlignment(ItemCol, grid::flexAlignLeftCenter);
    fa->setColAlignment(DescriptionCol, grid::flexAlignLeftCenter);
    fa->setColFormat(QtyCol, QStringLiteral("####.###"));
    // Index 8 is the column without a heading; it takes no input.
    fa->setColEditable(8, false);
}

// Fills item, description and party together from one lookup row. An item with process sheets for
// two parties is offered once for each, so the choice settles the party as well.
void frmSchedule::cellButtonClicked(int row, int col)
{
    if (col != ItemCol)
        return;
    // Only an item with a process sheet is scheduled, for a party of one of its sheets.
    if (lookup(QStringLiteral("select p.PartNo, p.Description, m.partyname, h.PRODUCTCODE, h.partycode from "
                              "PROCESSSHEETHEAD h join ProductMaster p on p.productcode = h.PRODUCTCODE "
                              "join PartyMaster m on m.partycode = h.partycode"),
               {{QStringLiteral("Item Name"), 2500}, {QStringLiteral("Description"), 5000}, {QStringLiteral("PARTY NAME"), 4500}})) {
        fa->setTextMatrix(row, ItemCol, run::HelpResult.value(0));
        fa->setTextMatrix(row, DescriptionCol, run::HelpResult.value(1));
        fa->setTextMatrix(row, PartyCol, run::HelpResult.value(2));
    }
    // Runs whether or not something was chosen.
    afterCellLookup(row);
}

// Checks the first line, then quantities, parties and dates, and stops at the first failure.
bool frmSchedule::validate()
{
    if (!firstRowFilled(ItemCol))
        return false;
    if (!GridQuantitiesPositive(*fa, QtyCol))
        return entry::refuseEntry(QStringLiteral("Please Enter Quantity More Than Zero"), fa);
    if (!GridColumnFilled(*fa, ItemCol, PartyCol))
        return entry::refuseEntry(QStringLiteral("Please Enter PARTY NAME"), fa);
    for (const auto &[col, message] : {std::pair{int(StartCol), "Please Enter START DATE"}, std::pair{int(EndCol), "Please Enter END DATE"}})
        for (int r = 1; r < fa->Rows(); ++r) {
            if (fa->TextMatrix(r, ItemCol).isEmpty())
                continue;
            if (!production::cellDate(fa->TextMatrix(r, col)).isNull())
                continue;
            // Makes the offending line the current one before the focus returns to the grid.
            fa->setRow(r);
            return entry::refuseEntry(QString::fromLatin1(message), fa);
        }
    return true;
}

bool frmSchedule::saverecord()
{
    // Worked on as a copy, so a failed save leaves the number on the screen as it was.
    int entryNo = ShownEntryNo;
    const bool adding = AddMode;
    // Saved beside other desks' saves, under the schedule's lock, which the daily entries naming
    // it take before they mark its lines: its lines' open marks are worked out with every entry
    // naming it committed.
    const bool saved = writeRecord([&](data::Connection &cn) -> rt::Variant {
        // A new schedule draws its number inside the write, replacing the one shown; an edit keeps
        // its number.
        if (adding)
            entryNo = production::nextEntryNumber(cn, headTable());
        production::lockSchedule(cn, entryNo);
        entry::writeRow(cn, headTable(), {QStringLiteral("EntryNO"), entryNo},
                        {{"EntryDate", rt::Variant(dtpEntDt->date().datePart())},
                         {"clientcode", run::CompanyCode},
                         {"usercode", run::LoginUserId},
                         {"txtremark", rt::Variant(rt::Trim(txtremark->Text()))}},
                        adding);
        // The lines are replaced as a whole, so one removed from the grid also disappears from the
        // table.
        cn.execute(QStringLiteral("DELETE FROM ScheduleDTL WHERE entryno = ?"), {entryNo});
        return entryNo;
    });
    if (saved)
        txtEntNo->setText(QString::number(entryNo));
    return saved;
}

// Stores the filled grid rows under the head key. Item and party are looked up from the texts in
// the cells. All lines go in as "N", since the earlier marks went with the deleted rows, and the
// marking has to follow the last insert to cover every line.
void frmSchedule::writeLines(data::Connection &connection, const rt::Variant &headKey)
{
    // Counts stored lines, not grid rows: with rows 1, 2 and 4 filled, row 4 is stored as number
    // 3.
    int srno = 0;
    for (int r : filledRows(ItemCol, DescriptionCol))
        entry::insertRow(connection, QStringLiteral("ScheduleDTL"), {},
                         {{"srno", ++srno},
                          {"entryno", headKey},
                          {"PRODUCTCODE", production::itemByPartAndDescription(connection, fa->TextMatrix(r, ItemCol),
                                                                               fa->TextMatrix(r, DescriptionCol))},
                          {"partycode", production::partyByName(connection, fa->TextMatrix(r, PartyCol))},
                          {"QTY", rt::Val(fa->TextMatrix(r, QtyCol))},
                          {"STARTDT", production::cellDate(fa->TextMatrix(r, StartCol))},
                          {"ENDDT", production::cellDate(fa->TextMatrix(r, EndCol))},
                          {"PENDINGREM", rt::Variant("N")},
                          {"clientcode", run::CompanyCode},
                          {"txtremark", rt::Variant(rt::Trim(fa->TextMatrix(r, RemarkCol)))}});
    // A line a daily entry names stays closed.
    production::markScheduleLines(connection, headKey.toLong());
}

std::optional<QString> frmSchedule::removeDocument(data::Connection &connection, int entryNo)
{
    // A daily entry naming it, saved on another desk, holds its lock to its commit.
    production::lockSchedule(connection, entryNo);
    // Tested once the lock is held, so no daily entry under the same lock can name the schedule
    // between the test and the deletes. The returned text refuses the deletion.
    if (production::scheduleWorked(connection, entryNo))
        return entry::relatedRecordText();
    connection.execute(QStringLiteral("DELETE FROM ScheduleHEAD WHERE EntryNO = ?"), {entryNo});
    connection.execute(QStringLiteral("DELETE FROM ScheduleDTL WHERE entryno = ?"), {entryNo});
    return std::nullopt;
}

std::vector<references::SavedRows> frmSchedule::savedRows(const rt::Variant &headKey) const
{
    // The lines carry the head's number in entryno, so this one condition covers them all.
    return {{QStringLiteral("ScheduleDTL"), QStringLiteral("entryno=?"), {headKey}}};
}

// Lists one row per schedule line, so a schedule with three lines appears three times, each
// leading to the same entry number. The inner joins leave out lines whose product or party no
// longer exists.
void frmSchedule::toolbarView()
{
    findAndShow(QStringLiteral("select p.PartNo, p.Description, h.EntryNO, h.EntryDate, m.partyname from ScheduleDTL d "
                               "join ScheduleHEAD h on h.EntryNO = d.entryno "
                               "join ProductMaster p on p.productcode = d.PRODUCTCODE "
                               "join PartyMaster m on m.partycode = d.partycode"),
                {{QStringLiteral("Item Name"), 2500},
                 {QStringLiteral("Description"), 5000},
                 {QStringLiteral("entry no"), 1200},
                 {QStringLiteral("entry date"), 1800},
                 {QStringLiteral("PARTY NAME"), 4500}});
}

// Unlike the search list, the left joins keep a line whose product or party is missing; its texts
// then come out empty. Sorting by srno restores the order in which the lines were saved.
QString frmSchedule::linesStatement() const
{
    return QStringLiteral("select d.srno, p.PartNo, p.Description, d.QTY, m.partyname, d.STARTDT, d.ENDDT, "
                          "d.txtremark from ScheduleDTL d "
                          "left join ProductMaster p on p.productcode = d.PRODUCTCODE "
                          "left join PartyMaster m on m.partycode = d.partycode "
                          "where d.entryno = ? order by d.srno");
}

// Positions 0 to 7 are the columns of linesStatement in their order.
void frmSchedule::showLine(int row, const data::Recordset &line)
{
    fa->setTextMatrix(row, SrNoCol, line.value(0).toStringOr());
    fa->setTextMatrix(row, ItemCol, rt::Trim(line.value(1).toStringOr()));
    fa->setTextMatrix(row, DescriptionCol, rt::Trim(line.value(2).toStringOr()));
    // A null quantity shows as an empty cell rather than as a number.
    fa->setTextMatrix(row, QtyCol, line.value(3).isNull() ? QString() : rt::CStr(line.value(3)));
    fa->setTextMatrix(row, PartyCol, line.value(4).toStringOr());
    // dateCell writes the text that cellDate reads back when the schedule is checked and saved.
    fa->setTextMatrix(row, StartCol, production::dateCell(line.value(5)));
    fa->setTextMatrix(row, EndCol, production::dateCell(line.value(6)));
    fa->setTextMatrix(row, RemarkCol, rt::Trim(line.value(7).toStringOr()));
}
