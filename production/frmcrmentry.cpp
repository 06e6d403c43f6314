/*
 * Records what was made at each process step of a schedule line. Choosing an open schedule line
 * fills the head boxes and loads one grid row per step of the process sheet for that item and
 * party; the user then enters quantities, check and employee. saverecord writes the head, updates
 * the marks on the schedule's lines and clears the old detail rows, and writeLines stores the
 * grid. An edit and a delete lock the entry first and its schedules next, and both change CRMHEAD
 * before the marks are worked out, as the marks depend on which entries name a schedule.
 */
#include "production/frmcrmentry.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/bills.h"
#include "production/planning.h"
#include "state/runstate.h"

#include <set>

namespace {

// A null shows as a blank cell rather than as 0.
QString number(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v.toDouble()); }
// A null becomes 0, which the code below takes as "no schedule".
int whole(const rt::Variant &v) { return v.isNull() ? 0 : int(v.toLong()); }

// Two daily entries of one schedule, saved or deleted beside each other, would each mark its
// lines without the other's entry: each schedule's lock (0 for none), in order, before the marks
// are worked out. The schedule's own save and delete take its lock too.
void lockSchedules(data::Connection &cn, std::set<int> schedules)
{
    // The set is sorted and holds each number once. Schedules 7 and 3 are locked as 3, then 7,
    // whichever is the new one, so two desks cannot each hold the lock the other waits for.
    schedules.erase(0);
    for (int schedule : schedules)
        production::lockSchedule(cn, schedule);
}

} // namespace

FRMCRMENTRY::FRMCRMENTRY() : PlanningScreen(QStringLiteral("FRMCRMENTRY"), QStringLiteral("CRM ENTRY"), QStringLiteral("DAILY ENTRY"))
{
}

void FRMCRMENTRY::CreateControls()
{
    // The order of these headings is relied on elsewhere: linesStatement selects its columns in
    // the same order, and showLine copies the quantities by column number.
    makePlanningControls(1700,
                         {{"Sr.No.", 330},
                          {"PROCESS NAME", 2600},
                          {"MACHINE", 1935},
                          {"Bal Qty", 1080},
                          {"Acc Qty", 1140},
                          {"Rej", 810},
                          {"Rework", 1125},
                          {"Check", 1080},
                          {"Employee Name", 2265},
                          {"Entry Date", 1575},
                          {"Remark", 2370}},
                         {EntryDateCol});
    captioned(txtbatchno, "txtbatchno", frmHeader, "Batch no", {6000, 260, 900}, {7000, 240, 1600, 315});
    captioned(partno1, "partno1", frmHeader, "Product No", {240, 740, 1050}, {1300, 720, 2600, 315});
    captioned(txtItemDesc, "txtItemDesc", frmHeader, "Item Description", {4000, 740, 1500}, {5550, 720, 4200, 315});
    captioned(txtpartyname, "txtpartyname", frmHeader, "Party Name", {9900, 740, 1050}, {11000, 720, 4000, 315});
    captioned(TXTSCHEDULEQTY, "TXTSCHEDULEQTY", frmHeader, "Schedule Qty", {240, 1240, 1200}, {1500, 1220, 1400, 315});
    make(txtscheduleno, QStringLiteral("txtscheduleno"), frmHeader)->Move(3000, 1220, 900, 315);
    // The balance is worked out by afterCellEdit and is not for typing.
    fa->setColEditable(BalQtyCol, false);
    fa->setColComboList(EmployeeCol, QStringLiteral("..."));
    partno1->KeyPress = [this](int &k) { partno1_KeyPress(k); };
}

void FRMCRMENTRY::Form_Load()
{
    PlanningScreen::Form_Load();
    FillGirdCombo();
}

// The bar separates the two choices. LoadProcessSteps starts each row with "No", so that text must
// stay one of them.
void FRMCRMENTRY::FillGirdCombo() { fa->setColComboList(CheckCol, QStringLiteral("Yes|No")); }

// ---- The schedule line and its steps ----------------------------------------------------------

void FRMCRMENTRY::partno1_KeyPress(int &KeyAscii)
{
    // The typed character is remembered before it is set to 0. Clearing it keeps it out of the
    // box, which is filled from the lookup alone.
    RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    try {
        // Just the lines with PENDINGREM 'N' are offered, that is, those still open. The last two
        // columns have width 0: they carry the item and party codes without showing them.
        if (lookup(QStringLiteral("select p.PartNo, p.Description, h.EntryNO, h.EntryDate, m.partyname, d.QTY, "
                                  "d.PRODUCTCODE, d.partycode from ScheduleDTL d "
                                  "join ScheduleHEAD h on h.EntryNO = d.entryno "
                                  "join ProductMaster p on p.productcode = d.PRODUCTCODE "
                                  "join PartyMaster m on m.partycode = d.partycode where d.PENDINGREM = 'N'"),
                   {{QStringLiteral("Item Name"), 2500},
                    {QStringLiteral("Description"), 5000},
                    {QStringLiteral("Schedule no"), 1200},
                    {QStringLiteral("entry date"), 1800},
                    {QStringLiteral("PARTY NAME"), 3500},
                    {QStringLiteral(" QTY"), 1500},
                    {QString(), 0},
                    {QString(), 0}})) {
            partno1->setText(run::HelpResult.value(0));
            txtItemDesc->setText(run::HelpResult.value(1));
            txtscheduleno->setText(run::HelpResult.value(2));
            txtpartyname->setText(run::HelpResult.value(4));
            TXTSCHEDULEQTY->setText(run::HelpResult.value(5));
            // The codes are kept beside the names on screen because LoadProcessSteps finds the
            // process sheet by them; both must be set before it is called.
            PickedItem = int(rt::Val(run::HelpResult.value(6)));
            PickedParty = int(rt::Val(run::HelpResult.value(7)));
            LoadProcessSteps();
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Runs after a pick, a cancel and an error alike. With the focus moved on, the next key does
    // not open the lookup again.
    txtItemDesc->SetFocus();
}

void FRMCRMENTRY::LoadProcessSteps()
{
    data::Connection &cn = run::CompanyConnection();
    // 0 means that there is no process sheet for this item and party; the grid then keeps the rows
    // it had.
    const int sheet = production::processSheetOf(cn, PickedItem, PickedParty);
    if (sheet == 0)
        return;
    // The left joins keep a step whose process or machine is not in its master table; its name is
    // then blank instead of the step being lost.
    data::Recordset rs(cn,
                       QStringLiteral("select d.srno, p.ProcessName, m.MACHINENAME from PROCESSSHEETDTL d "
                                      "left join ProcessMaster p on p.ProcessCode = d.PROCESSCODE "
                                      "left join MACHINEmaster m on m.MACHINECode = d.MACHINECode "
                                      "where d.entryno = ? order by d.srno"),
                       {sheet});
    fillLines(rs, [&](int r) {
        showStep(r, rs);
        // The sheet supplies just the number, process and machine of a step, so the quantities
        // start at 0 and the check at "No". The employee stays blank and must be chosen before
        // validate lets the entry through.
        for (int c : {BalQtyCol, AccQtyCol, RejCol, ReworkCol})
            fa->setTextMatrix(r, c, QStringLiteral("0"));
        fa->setTextMatrix(r, CheckCol, QStringLiteral("No"));
    });
}

void FRMCRMENTRY::afterCellEdit(int row)
{
    // What the schedule's stored entries accepted at the row's process, the shown entry's own
    // stored lines included.
    data::Connection &cn = run::CompanyConnection();
    // The grid holds names, not codes, so the process is looked up by its name at each edit.
    const int process = production::processByName(cn, fa->TextMatrix(row, ProcessCol));
    const double accepted = production::acceptedAtProcess(cn, int(rt::Val(txtscheduleno->Text())), process);
    // This changes the cell alone; the figure reaches the database as BALQTY when the entry is
    // saved. Quantities typed here but not yet saved are not part of it.
    fa->setTextMatrix(row, BalQtyCol, rt::CStr(accepted));
}

void FRMCRMENTRY::cellButtonClicked(int row, int col)
{
    if (col != EmployeeCol)
        return;
    // Puts the employee's name in the cell; writeLines turns it into a code at the save. If
    // nothing is picked, the old name stays.
    if (lookup(QStringLiteral("select EmpName from PAYROLLEmpMast"), {{QStringLiteral("Emp Name "), 6000}}))
        fa->setTextMatrix(row, EmployeeCol, run::HelpResult.value(0));
    afterCellLookup(row);
}

// ---- Checks and save ------------------------------------------------------------------------------------

bool FRMCRMENTRY::validate()
{
    // The checks stop at the first one that fails, so the user gets one message at a time.
    if (!stepsChecked(*partno1, *txtpartyname, ProcessCol, MachineCol))
        return false;
    if (!GridColumnFilled(*fa, ProcessCol, EmployeeCol))
        return entry::refuseEntry(QStringLiteral("Please Enter EMP NAME"), fa);
    if (!GridColumnFilled(*fa, ProcessCol, CheckCol))
        return entry::refuseEntry(QStringLiteral("Please Enter Check"), fa);
    return true;
}

bool FRMCRMENTRY::saverecord()
{
    // Starts as the shown entry and, for a new one, is replaced inside the function below. That
    // function captures it by reference, so the final number is at hand when the save is over.
    int entryNo = ShownEntryNo;
    const bool adding = AddMode;
    // An empty box gives 0, an entry without a schedule.
    const int scheduleNo = int(rt::Val(txtscheduleno->Text()));
    // Saved beside other desks' saves: an edit under its entry's lock; the schedules it names and
    // named under theirs (lockSchedules), before whether an entry names a line is read.
    const bool saved = writeRecord([&](data::Connection &cn) -> rt::Variant {
        int formerSchedule = 0;
        if (adding) {
            entryNo = production::nextEntryNumber(cn, headTable());
        } else {
            // Taken before the former schedule is read, so that another desk's edit of this entry
            // cannot change it in between. removeDocument uses the same lock name.
            data::lockFor(cn, QStringLiteral("document:crmhead:%1").arg(entryNo));
            // Has to be read now, since writeRow below overwrites it and the schedule the entry
            // leaves would no longer be known.
            formerSchedule = whole(cn.scalar(QStringLiteral("SELECT scheduleno FROM CRMHEAD WHERE EntryNO = ?"), {entryNo}));
        }
        // Moving an entry from schedule 3 to 7 changes the marks of both, so both are locked. A
        // new entry has 0 as its former schedule, which is skipped.
        lockSchedules(cn, {scheduleNo, formerSchedule});
        entry::Fields head = routeHead(cn, *partno1, *txtItemDesc, *txtpartyname);
        head.insert(head.end(), {{"scheduleqty", rt::Val(TXTSCHEDULEQTY->Text())},
                                 {"BATCHNO", rt::Val(txtbatchno->Text())},
                                 {"scheduleno", scheduleNo}});
        entry::writeRow(cn, headTable(), {QStringLiteral("EntryNO"), entryNo}, head, adding);
        // The line this entry names closes; one it named before reopens unless another names it.
        production::markScheduleLines(cn, scheduleNo);
        // Skipped when there was no schedule before or when it is the same one, whose marks have
        // just been worked out.
        if (formerSchedule != 0 && formerSchedule != scheduleNo)
            production::markScheduleLines(cn, formerSchedule);
        // An edit replaces the detail rows as a whole instead of matching old to new, so this
        // delete has to come before writeLines inserts. For a new entry there is normally nothing
        // to remove.
        cn.execute(QStringLiteral("DELETE FROM CRMDTL WHERE entryno = ?"), {entryNo});
        return entryNo;
    });
    // The number is shown once the save has succeeded; after a failure the box keeps its text.
    if (saved)
        txtEntNo->setText(QString::number(entryNo));
    return saved;
}

void FRMCRMENTRY::writeLines(data::Connection &connection, const rt::Variant &headKey)
{
    const int scheduleNo = int(rt::Val(txtscheduleno->Text()));
    int srno = 0;
    // Rows left blank are passed over and the rest numbered without gaps: with grid rows 1, 2 and
    // 4 filled, the stored numbers are 1, 2 and 3.
    for (int r : filledRows(ProcessCol, MachineCol)) {
        // A cell that gives no date is stored with today's date.
        rt::Variant date = production::cellDate(fa->TextMatrix(r, EntryDateCol));
        if (date.isNull())
            date = rt::Variant(rt::Date::today());
        // The process, machine and employee names become codes here. The schedule number is
        // repeated on each line, beside the one in the head.
        entry::insertRow(connection, QStringLiteral("CRMDTL"), {},
                         {{"entryno", headKey},
                          {"srno", ++srno},
                          {"PROCESSCODE", production::processByName(connection, fa->TextMatrix(r, ProcessCol))},
                          {"MACHINECode", production::machineByName(connection, fa->TextMatrix(r, MachineCol))},
                          {"BALQTY", rt::Val(fa->TextMatrix(r, BalQtyCol))},
                          {"ACCQTY", rt::Val(fa->TextMatrix(r, AccQtyCol))},
                          {"REJQTY", rt::Val(fa->TextMatrix(r, RejCol))},
                          {"REWORK", rt::Val(fa->TextMatrix(r, ReworkCol))},
                          {"CHECKPOINT", rt::Variant(rt::Trim(fa->TextMatrix(r, CheckCol)))},
                          {"EMPCODE", production::employeeByName(connection, fa->TextMatrix(r, EmployeeCol))},
                          {"ENTRYDT", date},
                          {"REMARK", rt::Variant(rt::Trim(fa->TextMatrix(r, RemarkCol)))},
                          {"scheduleno", scheduleNo},
                          {"clientcode", run::CompanyCode},
                          {"usercode", run::LoginUserId}});
    }
}

std::optional<QString> FRMCRMENTRY::removeDocument(data::Connection &connection, int entryNo)
{
    // The same order as in saverecord, entry first and schedules second, keeps a delete and an
    // edit from blocking each other.
    data::lockFor(connection, QStringLiteral("document:crmhead:%1").arg(entryNo));
    // Read before the head row is deleted, as it is needed for the lock and for the marks
    // afterwards.
    const int scheduleNo = whole(connection.scalar(QStringLiteral("SELECT scheduleno FROM CRMHEAD WHERE EntryNO = ?"), {entryNo}));
    lockSchedules(connection, {scheduleNo});
    connection.execute(QStringLiteral("DELETE FROM CRMHEAD WHERE EntryNO = ?"), {entryNo});
    connection.execute(QStringLiteral("DELETE FROM CRMDTL WHERE entryno = ?"), {entryNo});
    // Its line reopens unless another entry names it.
    production::markScheduleLines(connection, scheduleNo);
    // No text means no refusal: this screen has no rule of its own that stops a delete.
    return std::nullopt;
}

// ---- Find and show --------------------------------------------------------------------------------------

void FRMCRMENTRY::toolbarView()
{
    // The inner joins list an entry only while its item and party are both in their master tables.
    // The codes for these two have width 0 and stay out of sight.
    findAndShow(QStringLiteral("select p.PartNo, p.Description, h.EntryNO, h.EntryDate, m.partyname, h.scheduleqty, "
                               "h.PRODUCTCODE, h.partycode, h.scheduleno from CRMHEAD h "
                               "join ProductMaster p on p.productcode = h.PRODUCTCODE "
                               "join PartyMaster m on m.partycode = h.partycode"),
                {{QStringLiteral("Item Name"), 2500},
                 {QStringLiteral("Description"), 5000},
                 {QStringLiteral("entry no"), 1200},
                 {QStringLiteral("entry date"), 1800},
                 {QStringLiteral("PARTY NAME"), 3500},
                 {QStringLiteral(" QTY"), 1500},
                 {QStringLiteral("PROCODE"), 0},
                 {QStringLiteral("PARTYCODE"), 0},
                 {QStringLiteral("Schedule"), 1500}});
}

void FRMCRMENTRY::showHead(const entry::Record &head)
{
    showItemAndParty(head, *partno1, *txtItemDesc, *txtpartyname);
    // A head without a schedule quantity, batch or schedule number shows blank boxes, not zeros.
    TXTSCHEDULEQTY->setText(rt::Trim(number(head[QStringLiteral("scheduleqty")])));
    txtbatchno->setText(number(head[QStringLiteral("BATCHNO")]));
    txtscheduleno->setText(number(head[QStringLiteral("scheduleno")]));
}

QString FRMCRMENTRY::linesStatement() const
{
    // The columns stand in grid order, 0 to 10. The first three must also match the select in
    // LoadProcessSteps, because showStep reads both results.
    return QStringLiteral("select d.srno, p.ProcessName, m.MACHINENAME, d.BALQTY, d.ACCQTY, d.REJQTY, "
                          "d.REWORK, d.CHECKPOINT, e.EmpName, d.ENTRYDT, d.REMARK from CRMDTL d "
                          "left join ProcessMaster p on p.ProcessCode = d.PROCESSCODE "
                          "left join MACHINEmaster m on m.MACHINECode = d.MACHINECode "
                          "left join PAYROLLEmpMast e on e.EmpNo = d.EMPCODE "
                          "where d.entryno = ? order by d.srno");
}

// Fills the three cells common to a step of a process sheet and a stored line, so the row passed
// in may come from either statement.
void FRMCRMENTRY::showStep(int row, const data::Recordset &step)
{
    fa->setTextMatrix(row, SrNoCol, number(step.value(0)));
    fa->setTextMatrix(row, ProcessCol, step.value(1).toStringOr());
    fa->setTextMatrix(row, MachineCol, step.value(2).toStringOr());
}

void FRMCRMENTRY::showLine(int row, const data::Recordset &line)
{
    showStep(row, line);
    // One index serves the grid and the result: columns 3 to 6 are balance, accepted, rejected and
    // rework in both. A column added to one side has to be added to the other.
    for (int c = BalQtyCol; c <= ReworkCol; ++c)
        fa->setTextMatrix(row, c, number(line.value(c)));
    fa->setTextMatrix(row, CheckCol, rt::Trim(line.value(7).toStringOr()));
    fa->setTextMatrix(row, EmployeeCol, line.value(8).toStringOr());
    fa->setTextMatrix(row, EntryDateCol, production::dateCell(line.value(9)));
    fa->setTextMatrix(row, RemarkCol, rt::Trim(line.value(10).toStringOr()));
}

// Names the head row and the detail rows of one entry; both are found by the entry number in
// headKey.
std::vector<references::SavedRows> FRMCRMENTRY::savedRows(const rt::Variant &headKey) const
{
    return {{headTable(), QStringLiteral("EntryNO=?"), {headKey}},
            {QStringLiteral("CRMDTL"), QStringLiteral("entryno=?"), {headKey}}};
}
