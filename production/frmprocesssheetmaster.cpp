/*
 * Edits a process sheet as one row in PROCESSSHEETHEAD and its steps in PROCESSSHEETDTL, tied by
 * the entry number. The grid holds process and machine names; writeLines turns them into codes,
 * and linesStatement joins the codes back to names for showLine. saverecord settles the entry
 * number, writes the head and clears the old steps before the grid's rows are inserted. Saving an
 * existing sheet and deleting one take the same lock for that entry number.
 */
#include "production/frmprocesssheetmaster.h"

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

namespace {


} // namespace

FRMPROCESSSHEETMASTER::FRMPROCESSSHEETMASTER()
    : PlanningScreen(QStringLiteral("FRMPROCESSSHEETMASTER"), QStringLiteral("PROCESS SHEET MASTER"),
                     QStringLiteral("PROCESS SHEET MASTER"))
{
}

void FRMPROCESSSHEETMASTER::CreateControls()
{
    // The fifth column has no heading and no entry in the Column enum; it is locked against
    // editing below.
    makePlanningControls(1300, {{"Sr.No.", 700}, {"PROCESS NAME", 4500}, {"MACHINE", 3500}, {"CHECK POINT", 5000}, {"", 300}});
    make(chkcopypaste, QStringLiteral("chkcopypaste"), frmHeader)->Move(6000, 240, 2100, 315);
    chkcopypaste->setCaption(QStringLiteral("Copy Paste Entry"));
    captioned(partno1, "partno1", frmHeader, "Product No", {240, 740, 1050}, {1300, 720, 2600, 315});
    captioned(txtItemDesc, "txtItemDesc", frmHeader, "Item Description", {4000, 740, 1500}, {5550, 720, 4200, 315});
    captioned(txtpartyname, "txtpartyname", frmHeader, "Party Name", {9900, 740, 1050}, {11000, 720, 4000, 315});
    fa->setColEditable(4, false);
    // Process and machine are picked through the cell button, which cellButtonClicked answers with
    // a lookup.
    fa->setColComboList(ProcessCol, QStringLiteral("..."));
    fa->setColComboList(MachineCol, QStringLiteral("..."));
    partno1->KeyPress = [this](int &k) { partno1_KeyPress(k); };
    txtpartyname->KeyPress = [this](int &k) { txtpartyname_KeyPress(k); };
}

// The copy tick is dropped with the rest of the screen. If it stayed, saverecord would store the
// next edited sheet under a new number instead of updating it.
void FRMPROCESSSHEETMASTER::cleartext()
{
    PlanningScreen::cleartext();
    chkcopypaste->setValue(forms::vbUnchecked);
}

// ---- Lookups ----------------------------------------------------------------------------------------

void FRMPROCESSSHEETMASTER::partno1_KeyPress(int &KeyAscii)
{
    // The key has to be remembered before it is zeroed; in the other order only 0 would be passed
    // on.
    RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    try {
        // The headings pair with the selected columns by position, and so do the values read
        // below: 0 is PartNo and 1 is Description. The product code and unit code get zero width.
        if (lookup(QStringLiteral("select PartNo, Description, productcode, UnitCode, disc1 from ProductMaster"),
                   {{QStringLiteral("Part No"), 3000},
                    {QStringLiteral("Description"), 5000},
                    {QStringLiteral("Unit"), 0},
                    {QStringLiteral("Unit"), 0},
                    {QStringLiteral("drg no"), 2000}})) {
            partno1->setText(rt::Trim(run::HelpResult.value(0)));
            txtItemDesc->setText(rt::Trim(run::HelpResult.value(1)));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Focus moves on after a pick, after a lookup without one, and after an error that was shown.
    txtItemDesc->SetFocus();
}

void FRMPROCESSSHEETMASTER::txtpartyname_KeyPress(int &KeyAscii)
{
    // The key opens the list; it does not start the search.
    KeyAscii = 0;
    try {
        run::LastKeyChar.clear();
        // The inner join lists only parties whose groupcode exists in groupmaster; a party without
        // a matching group cannot be picked here.
        if (lookup(QStringLiteral("select p.partyName, p.Partycode, p.city, p.partytype, g.groupname from PartyMaster p "
                                  "join groupmaster g on p.groupcode = g.groupcode"),
                   {{QStringLiteral("Party Name"), 5000},
                    {QStringLiteral("Party Code"), 0},
                    {QStringLiteral("City"), 1500},
                    {QStringLiteral("PARTY TYPE"), 1500},
                    {QStringLiteral("group name"), 2500}}))
            txtpartyname->setText(rt::Trim(run::HelpResult.value(0)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Only the name is put in the cell. Its code is looked up when the sheet is saved, so the text
// must still match a name in the master then.
void FRMPROCESSSHEETMASTER::cellButtonClicked(int row, int col)
{
    if (col == ProcessCol) {
        if (lookup(QStringLiteral("select ProcessName from ProcessMaster"), {{QStringLiteral("Process Name "), 6000}}))
            fa->setTextMatrix(row, col, run::HelpResult.value(0));
    } else if (col == MachineCol) {
        if (lookup(QStringLiteral("select MACHINENAME from MACHINEmaster"), {{QStringLiteral("MACHINE NAME  "), 6000}}))
            fa->setTextMatrix(row, col, run::HelpResult.value(0));
    } else {
        return;
    }
    // Reached for both lookup columns, even when the lookup ended without a pick and the cell kept
    // its old text.
    afterCellLookup(row);
}

// ---- Checks and save ------------------------------------------------------------------------------------

bool FRMPROCESSSHEETMASTER::validate()
{
    // The shared check runs first, and its refusal ends the validation before the process names
    // are looked at.
    if (!stepsChecked(*partno1, *txtpartyname, ProcessCol, MachineCol))
        return false;
    // A step needs its process as much as its machine.
    if (!GridColumnFilled(*fa, MachineCol, ProcessCol))
        return entry::refuseEntry(QStringLiteral("Please Enter PROCESS  NAME"), fa);
    return true;
}

// With sheet 12 shown and the copy box ticked, asNew is true: the lambda takes a new number, say
// 31, inserts head 31 and leaves the rows of sheet 12 alone. Without the tick, entryNo stays 12,
// the sheet is locked and its head is updated.
bool FRMPROCESSSHEETMASTER::saverecord()
{
    // A copy is saved as a new sheet; the one shown stays as it was.
    const bool asNew = AddMode || chkcopypaste->Value() == forms::vbChecked;
    // Captured by reference, so a number assigned inside the lambda is still here when the entry
    // box is filled after the save.
    int entryNo = ShownEntryNo;
    // Saved beside other desks' saves: an edit under its sheet's lock, a new sheet's number under
    // the sheets' numbering lock.
    const bool saved = writeRecord([&](data::Connection &cn) -> rt::Variant {
        if (asNew)
            entryNo = production::nextEntryNumber(cn, headTable());
        else
            data::lockFor(cn, QStringLiteral("document:processsheethead:%1").arg(entryNo));
        entry::writeRow(cn, headTable(), {QStringLiteral("EntryNO"), entryNo},
                        routeHead(cn, *partno1, *txtItemDesc, *txtpartyname), asNew);
        // The steps are replaced as a whole, not matched row by row. Without this delete, steps
        // taken off the grid would stay in the table and the others would be stored twice.
        cn.execute(QStringLiteral("DELETE FROM PROCESSSHEETDTL WHERE entryno = ?"), {entryNo});
        return entryNo;
    });
    // The box takes the number only after a successful save, so a failed one does not show a
    // number that was never stored.
    if (saved)
        txtEntNo->setText(QString::number(entryNo));
    return saved;
}

// Steps are numbered afresh from 1 in grid order, whatever the Sr.No. column shows. If the filled
// rows are 1, 2 and 4, they are stored as 1, 2 and 3. Names are resolved to codes on the
// connection that does the inserting.
void FRMPROCESSSHEETMASTER::writeLines(data::Connection &connection, const rt::Variant &headKey)
{
    int srno = 0;
    for (int r : filledRows(ProcessCol, MachineCol))
        entry::insertRow(connection, QStringLiteral("PROCESSSHEETDTL"), {},
                         {{"entryno", headKey},
                          {"srno", ++srno},
                          {"PROCESSCODE", production::processByName(connection, fa->TextMatrix(r, ProcessCol))},
                          {"MACHINECode", production::machineByName(connection, fa->TextMatrix(r, MachineCol))},
                          {"clientcode", run::CompanyCode},
                          {"CHECKPOINT", rt::Variant(rt::Trim(fa->TextMatrix(r, CheckPointCol)))}});
}

// The lock name must stay identical to the one in saverecord; that is what makes a delete and an
// edit of the same sheet wait for each other. Head and steps are both removed by the entry number,
// so no steps are left without a head.
std::optional<QString> FRMPROCESSSHEETMASTER::removeDocument(data::Connection &connection, int entryNo)
{
    data::lockFor(connection, QStringLiteral("document:processsheethead:%1").arg(entryNo));
    connection.execute(QStringLiteral("DELETE FROM PROCESSSHEETHEAD WHERE EntryNO = ?"), {entryNo});
    connection.execute(QStringLiteral("DELETE FROM PROCESSSHEETDTL WHERE entryno = ?"), {entryNo});
    return std::nullopt;
}

// Names the head row and the step rows of one sheet by the same key, matching the two tables that
// a save writes.
std::vector<references::SavedRows> FRMPROCESSSHEETMASTER::savedRows(const rt::Variant &headKey) const
{
    return {{headTable(), QStringLiteral("EntryNO=?"), {headKey}},
            {QStringLiteral("PROCESSSHEETDTL"), QStringLiteral("entryno=?"), {headKey}}};
}

// ---- Find and show --------------------------------------------------------------------------------------

void FRMPROCESSSHEETMASTER::toolbarView()
{
    // The inner join leaves out sheets whose product code has no row in PRODUCTMASTER.
    findAndShow(QStringLiteral("select p.partno, p.Description, h.EntryNO, h.EntryDate from PROCESSSHEETHEAD h "
                               "join PRODUCTMASTER p on p.productcode = h.PRODUCTCODE"),
                {{QStringLiteral("Item Name"), 4000},
                 {QStringLiteral("Description"), 6000},
                 {QStringLiteral("entry no"), 1800},
                 {QStringLiteral("entry date"), 2500}});
}

void FRMPROCESSSHEETMASTER::showHead(const entry::Record &head) { showItemAndParty(head, *partno1, *txtItemDesc, *txtpartyname); }

// The left joins keep a step in the list even when its process or machine code has no master row;
// the name is then null. Ordering by srno brings back the order in which writeLines stored the
// steps.
QString FRMPROCESSSHEETMASTER::linesStatement() const
{
    // Names by code, so a renamed process or machine shows on every sheet.
    return QStringLiteral("select d.srno, p.ProcessName, m.MACHINENAME, d.CHECKPOINT from PROCESSSHEETDTL d "
                          "left join ProcessMaster p on p.ProcessCode = d.PROCESSCODE "
                          "left join MACHINEmaster m on m.MACHINECode = d.MACHINECode "
                          "where d.entryno = ? order by d.srno");
}

// Values 0 to 3 follow the select list of linesStatement, so the two must change together.
void FRMPROCESSSHEETMASTER::showLine(int row, const data::Recordset &line)
{
    fa->setTextMatrix(row, SrNoCol, line.value(0).toStringOr());
    fa->setTextMatrix(row, ProcessCol, line.value(1).toStringOr());
    fa->setTextMatrix(row, MachineCol, line.value(2).toStringOr());
    fa->setTextMatrix(row, CheckPointCol, rt::Trim(line.value(3).toStringOr()));
}
