#include "masters/frmunitmaster.h"

#include "app/runstate.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using forms::MsgBox;
using forms::vbInformation;

frmUnitMaster::frmUnitMaster() : forms::Form(QStringLiteral("frmUnitMaster"))
{
    setMdiChild(true);
}

void frmUnitMaster::CreateControls()
{
    setCaption(QStringLiteral("Unit Master"));
    setDesignSize(7400, 3300);

    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 7400, 720);
    const char *const captions[] = {"ADD", "EDIT", "DELETE", "VIEW", "PRINT", "EXIT"};
    double left = 60;
    for (int i = 0; i < 6; ++i) {
        auto *button = make(Command1, i, QStringLiteral("Command1"), Picture1);
        button->setCaption(QString::fromLatin1(captions[i]));
        button->Move(left, 60, 1150, 600);
        button->Click = [this, i] { Command1_Click(i); };
        left += 1210;
    }

    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("UNIT MASTER"));
    lblHeading->Move(120, 800, 4000, 330);
    lblHeading->setFontBold(true);
    make(lblusername, QStringLiteral("lblusername"));
    lblusername->Move(4300, 800, 3000, 330);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1200, 7160, 1400);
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
        setCaption(app::CurrentCompanyName);
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmUnitMaster::validate()
{
    try {
        if (rt::Trim(txtUnitName->Text()).isEmpty()) {
            MsgBox(QStringLiteral("Please Enter Name"), vbInformation);
            txtUnitName->SetFocus();
            return false;
        }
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

bool frmUnitMaster::savrecord()
{
    try {
        data::Connection &cn = app::CompanyConnection();
        {
            data::Transaction tx(cn);
            const data::Params values{app::CompanyCode, app::LoginUserId, txtUnitName->Text()};
            if (AddMode) {
                CurrentUnitCode = rt::CInt(rt::Variant(GetNextNumber(QStringLiteral("select MAX(UNITCODE) from UnitMaster"))));
                data::Params row = values;
                row.push_back(CurrentUnitCode);
                cn.execute(QStringLiteral("insert into UnitMaster (clientcode,usercode,UnitName,UnitCode) values (?,?,?,?)"),
                           row);
            } else if (EditMode) {
                data::Params row = values;
                row.push_back(CurrentUnitCode);
                // A unit deleted meanwhile on another desk (or none shown) is not made again.
                if (cn.execute(QStringLiteral("update UnitMaster set clientcode=?,usercode=?,UnitName=? where UnitCode=?"),
                               row) == 0)
                    rt::raise(rt::err::NoCurrentRecord);
            }
            tx.commit();
        }
        lblusername->setCaption(GetTextValue(QStringLiteral("select UName from UserMaster where UID=?"),
                                             QStringLiteral("UName"), {app::LoginUserId}));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

void frmUnitMaster::cleartext() { txtUnitName->setText(QString()); }

void frmUnitMaster::ADDCLICK()
{
    try {
        Command1[0]->setCaption(QStringLiteral("SAVE"));
        Command1[0]->setPicture(app::BasePath + QStringLiteral("\\PICTURES\\save.bmp"));
        Command1[5]->setCaption(QStringLiteral("CANCEL"));
        Command1[5]->setPicture(app::BasePath + QStringLiteral("\\pictureS\\Cancel.bmp"));
        for (int i = 1; i <= 4; ++i)
            Command1[i]->setEnabled(false);
        Command1[0]->setEnabled(true);
        Command1[5]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmUnitMaster::CANCELCLICK()
{
    try {
        Command1[0]->setCaption(QStringLiteral("ADD"));
        Command1[0]->setPicture(app::BasePath + QStringLiteral("\\pictures\\DWNLOAD.GIF"));
        Command1[5]->setCaption(QStringLiteral("EXIT"));
        Command1[5]->setPicture(app::BasePath + QStringLiteral("\\pictures\\exit.gif"));
        for (int i : {0, 3, 4, 5})
            Command1[i]->setEnabled(true);
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
        Frame1->setEnabled(false);
        cleartext();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmUnitMaster::Command1_Click(int Index)
{
    try {
        switch (Index) {
        case 0:
            if (Command1[0]->Caption() == QLatin1String("ADD"))
                toolbarAdd();
            else
                toolbarSave();
            break;
        case 1:
            toolbarEdit();
            break;
        case 2:
            toolbarDelete();
            break;
        case 3:
            toolbarView();
            break;
        case 4:
            toolbarPrint();
            break;
        case 5:
            if (Command1[5]->Caption() == QLatin1String("EXIT"))
                Unload();
            else
                CANCELCLICK();
            break;
        default:
            break;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmUnitMaster::toolbarAdd()
{
    Frame1->setEnabled(true);
    txtUnitName->setEnabled(true);
    AddMode = true;
    EditMode = false;
    txtUnitName->SetFocus();
    ADDCLICK();
}

void frmUnitMaster::toolbarSave()
{
    if (!validate())
        return;
    const bool saved = savrecord();
    MsgBox(saved ? QStringLiteral("Record Saved Successfully") : QStringLiteral("Unable To Save Record"), vbInformation);
    cleartext();
    CANCELCLICK();
}

void frmUnitMaster::toolbarEdit()
{
    txtUnitName->setEnabled(true);
    EditMode = true;
    AddMode = false;
    txtUnitName->SetFocus();
    ADDCLICK();
}

void frmUnitMaster::toolbarDelete()
{
    if (MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo) != forms::vbYes)
        return;
    data::Connection &cn = app::CompanyConnection();
    const QString shown = txtUnitName->Text();
    bool used = false;
    {
        // The test and the delete in one write transaction: no desk quotes the unit in between.
        data::Transaction tx(cn);
        // The unit shown, when its name is still the one on screen (two units may share a name
        // after a rename), else the first unit of that name.
        const bool current =
            RecordExists(QStringLiteral("select UnitCode from UnitMaster where UnitCode=? and UnitName=?"),
                         {CurrentUnitCode, shown});
        const double code = current ? CurrentUnitCode
                                    : GetNumberValue(QStringLiteral("select Unitcode from UnitMaster where Unitname=? "
                                                                    "order by rowid"),
                                                     QStringLiteral("Unitcode"), {shown});
        if (code == 0)
            return;   // nothing shown: no unit is touched
        used = RecordExists(QStringLiteral("select Unitcode from InvDtl where Unitcode=?"), {code}) ||
               RecordExists(QStringLiteral("select Unitcode from PODetail where Unitcode=?"), {code});
        if (!used) {
            cn.execute(QStringLiteral("delete from UnitMaster where UnitCode=?"), {code});
            tx.commit();
        }
    }
    if (used) {
        MsgBox(QStringLiteral("This Item Already use In Other PO,Delete Thate PO First"), vbInformation);
        return;
    }
    MsgBox(QStringLiteral("Record Deleted Successfully"), vbInformation);
    cleartext();
    CANCELCLICK();
}

void frmUnitMaster::toolbarView()
{
    FrmFindWindow().ShowHelp(QStringLiteral("select UnitName,UnitCode from unitmaster   "),
                             {{QStringLiteral("unit Name"), 8000}, {QStringLiteral(" Code"), 0}});
    if (!app::HelpResult.isEmpty() && !app::HelpResult.at(0).isEmpty()) {
        txtUnitName->setText(app::HelpResult.at(0));
        CurrentUnitCode = rt::CInt(rt::Variant(app::HelpResult.value(1)));
    } else if (txtUnitName->Text().isEmpty()) {
        // Nothing chosen and nothing shown: EDIT and DELETE stay offered, but on no unit at all.
        CurrentUnitCode = 0;
    }
    Frame1->setEnabled(true);
    txtUnitName->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    Command1[3]->setEnabled(true);
    Command1[4]->setEnabled(false);
    Command1[5]->setCaption(QStringLiteral("CANCEL"));
    Command1[5]->setPicture(app::BasePath + QStringLiteral("\\pictureS\\Cancel.bmp"));
}

void frmUnitMaster::toolbarPrint()
{
    ClearReportFormulas();
    reports::ReportControl *report = mainReportControl();
    if (!report)
        rt::raise(rt::err::ObjectRequired);
    report->setDiscardSavedData(true);
    report->setSelectionFormula(QStringLiteral("1=1"));
    report->setFormulas(0, QStringLiteral("x=''"));
    report->setReportFileName(app::BasePath + QStringLiteral("\\Reports\\rptUnitMaster.rpt"));
    report->setWindowTitle(QStringLiteral("Unit Master"));
    report->setAction(1);
}
