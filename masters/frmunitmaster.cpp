/*
 * Adds, picks, renames, deletes and prints units from one text box and a toolbar. toolbarView
 * picks a unit and sets CurrentUnitCode, by which savrecord and toolbarDelete then find the row;
 * AddMode tells whether a save makes a new row or renames that one. Saving and deleting both take
 * the UnitMaster numbering lock before they read or write. Form_Load and CANCELCLICK leave EDIT
 * and DELETE disabled, and toolbarView enables them.
 */
#include "masters/frmunitmaster.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "masters/inuse.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using forms::MsgBox;

frmUnitMaster::frmUnitMaster() : EntryScreen(QStringLiteral("frmUnitMaster")) {}

void frmUnitMaster::CreateControls()
{
    setCaption(QStringLiteral("Unit Master"));
    setDesignSize(7400, 3300);

    makeToolbar(7400, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1210, .width = 1150});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("UNIT MASTER"), 120, 800, 4000);
    make(lblusername, QStringLiteral("lblusername"));
    lblusername->Move(4300, 800, 3000, 330);

    // The label and the name box are made with Frame1 as their parent, so the frame has to exist
    // first; disabling it then shuts the box too.
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 7160, 1400, 1200);
    make(Label1, QStringLiteral("Label1"), Frame1);
    Label1->setCaption(QStringLiteral("Unit Name"));
    Label1->Move(240, 520, 1400, 315);
    make(txtUnitName, QStringLiteral("txtUnitName"), Frame1);
    txtUnitName->Move(1700, 500, 5200, 315);
    txtUnitName->setMaxLength(50);
}

void frmUnitMaster::Form_Load()
{
    try {
        Frame1->setEnabled(false);
        setCaption(run::CurrentCompanyName);
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Refuses a name of blanks alone, then a name already taken. The second check runs only when
// adding, because during an edit the unit's own row would match its unchanged name. A rename can
// therefore give two units one name, which toolbarDelete allows for.
bool frmUnitMaster::validate()
{
    try {
        if (rt::Trim(txtUnitName->Text()).isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Name"), txtUnitName);
        if (AddMode && RecordExists(QStringLiteral("select * from UnitMaster where UnitName=?"), {txtUnitName->Text()})) {
            MsgBox(QStringLiteral("Duplicate Name! Please Enter Another Name"));
            txtUnitName->SetFocus();
            return false;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    return true;
}

// Works on a local copy of the code, so a failed save leaves CurrentUnitCode as it was. When
// adding, the number is fetched after the lock is taken, else two desks could read the same
// maximum and both use it.
bool frmUnitMaster::savrecord()
{
    std::int16_t code = CurrentUnitCode;
    const bool saved = writeRecord([&](data::Connection &cn) {
        LockNumbering(cn, QStringLiteral("UnitMaster"));
        if (AddMode)
            code = rt::CInt(rt::Variant(GetNextNumber(QStringLiteral("select MAX(UNITCODE) from UnitMaster"))));
        // A unit deleted meanwhile on another desk (or none shown) is not made again.
        entry::writeRow(cn, QStringLiteral("UnitMaster"), {QStringLiteral("UnitCode"), code},
                        {{"clientcode", run::CompanyCode}, {"usercode", run::LoginUserId}, {"UnitName", txtUnitName}},
                        AddMode);
        return rt::Variant(code);
    });
    if (!saved)
        return false;
    CurrentUnitCode = code;
    lblusername->setCaption(
        GetTextValue(QStringLiteral("select UName from UserMaster where UID=?"), QStringLiteral("UName"), {run::LoginUserId}));
    return true;
}

void frmUnitMaster::cleartext() { txtUnitName->setText(QString()); }

void frmUnitMaster::CANCELCLICK() { browse({1, 2}, Frame1); }

void frmUnitMaster::toolbarAdd()
{
    // Form_Load and CANCELCLICK leave the frame disabled, so it is opened before entry starts.
    // toolbarEdit can skip this, since toolbarView enables the frame along with EDIT.
    Frame1->setEnabled(true);
    startEntry(true, txtUnitName);
}

void frmUnitMaster::toolbarSave() { saveThenBrowse([this] { return savrecord(); }); }

void frmUnitMaster::toolbarEdit() { startEntry(false, txtUnitName); }

void frmUnitMaster::toolbarDelete()
{
    // Beside other desks' saves: one desk at a time changes this master (its table's lock); a
    // delete holds the row first, so the saves naming it end before its checks, and later ones find
    // it gone.
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        LockNumbering(cn, QStringLiteral("UnitMaster"));
        const QString shown = txtUnitName->Text();
        // The unit shown, when its name is still the one on screen (two units may share a name
        // after a rename), else the first unit of that name.
        const bool current =
            RecordExists(QStringLiteral("select UnitCode from UnitMaster where UnitCode=? and UnitName=?"),
                         {CurrentUnitCode, shown});
        // Say units 4 and 7 are both named Kg and 7 is shown: the pair 7 and Kg is found, so 7
        // goes and not 4. Had 7 been renamed on another desk meanwhile, the pair would fail and
        // the name alone would pick the first Kg by rowid.
        const double code = current ? CurrentUnitCode
                                    : GetNumberValue(QStringLiteral("select Unitcode from UnitMaster where Unitname=? "
                                                                    "order by rowid"),
                                                     QStringLiteral("Unitcode"), {shown});
        if (code == 0)
            return QString();   // nothing shown: no unit is touched, nothing said
        references::HoldForDelete(references::Kind::Unit, code, cn);
        if (masters::UnitInUse(cn, code))
            return entry::usedInDocumentText();
        cn.execute(QStringLiteral("delete from UnitMaster where UnitCode=?"), {code});
        return std::nullopt;
    });
}

void frmUnitMaster::toolbarView()
{
    // The code column has width 0, so the user sees only names while the chosen row still brings
    // its code along as the second value.
    FrmFindWindow().ShowHelp(QStringLiteral("select UnitName,UnitCode from unitmaster   "),
                             {{QStringLiteral("unit Name"), 8000}, {QStringLiteral(" Code"), 0}});
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty()) {
        txtUnitName->setText(run::HelpResult.at(0));
        CurrentUnitCode = rt::CInt(rt::Variant(run::HelpResult.value(1)));
    } else if (txtUnitName->Text().isEmpty()) {
        // Nothing chosen and nothing shown: EDIT and DELETE stay offered, but on no unit at all.
        CurrentUnitCode = 0;
    }
    // Enabling the frame but not the box shows the unit without letting its name be typed over.
    Frame1->setEnabled(true);
    txtUnitName->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    Command1[3]->setEnabled(true);
    Command1[4]->setEnabled(false);
    entry::showCancel(Command1);
}

void frmUnitMaster::toolbarPrint() { entry::printReport(QStringLiteral("rptUnitMaster.rpt"), QStringLiteral("Unit Master")); }
