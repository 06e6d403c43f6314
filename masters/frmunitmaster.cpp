#include "masters/frmunitmaster.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/entrytoolbar.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using forms::MsgBox;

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
    entrytoolbar::build({{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                        {.step = 1210, .width = 1150},
                        [this](int i) { return make(Command1, i, QStringLiteral("Command1"), Picture1); },
                        [this](int i) { Command1_Click(i); });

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
        setCaption(run::CurrentCompanyName);
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmUnitMaster::validate()
{
    try {
        if (rt::Trim(txtUnitName->Text()).isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Please Enter Name"), txtUnitName);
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
        data::Connection &cn = run::CompanyConnection();
        {
            data::Transaction tx(cn);
            const data::Params values{run::CompanyCode, run::LoginUserId, txtUnitName->Text()};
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
                                             QStringLiteral("UName"), {run::LoginUserId}));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

void frmUnitMaster::cleartext() { txtUnitName->setText(QString()); }

void frmUnitMaster::ADDCLICK() { entrytoolbar::showEntry(Command1); }

void frmUnitMaster::CANCELCLICK()
{
    try {
        entrytoolbar::showBrowse(Command1, {1, 2});
        Frame1->setEnabled(false);
        cleartext();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmUnitMaster::Command1_Click(int Index)
{
    entrytoolbar::click(*this, Command1, Index,
                        {.add = [this] { toolbarAdd(); }, .save = [this] { toolbarSave(); },
                         .edit = [this] { toolbarEdit(); }, .remove = [this] { toolbarDelete(); },
                         .view = [this] { toolbarView(); }, .print = [this] { toolbarPrint(); },
                         .cancel = [this] { CANCELCLICK(); }});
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
    if (!entrytoolbar::saveEntry([this] { return validate(); }, [this] { return savrecord(); }))
        return;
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
    const bool deleted = entrytoolbar::deleteEntry([this]() -> std::optional<QString> {
        data::Connection &cn = run::CompanyConnection();
        const QString shown = txtUnitName->Text();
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
            return QString();   // nothing shown: no unit is touched, nothing said
        if (RecordExists(QStringLiteral("select Unitcode from InvDtl where Unitcode=?"), {code}) ||
            RecordExists(QStringLiteral("select Unitcode from PODetail where Unitcode=?"), {code}))
            return entrytoolbar::usedInDocumentText();
        cn.execute(QStringLiteral("delete from UnitMaster where UnitCode=?"), {code});
        tx.commit();
        return std::nullopt;
    });
    if (!deleted)
        return;
    cleartext();
    CANCELCLICK();
}

void frmUnitMaster::toolbarView()
{
    FrmFindWindow().ShowHelp(QStringLiteral("select UnitName,UnitCode from unitmaster   "),
                             {{QStringLiteral("unit Name"), 8000}, {QStringLiteral(" Code"), 0}});
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty()) {
        txtUnitName->setText(run::HelpResult.at(0));
        CurrentUnitCode = rt::CInt(rt::Variant(run::HelpResult.value(1)));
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
    entrytoolbar::showCancel(Command1);
}

void frmUnitMaster::toolbarPrint()
{
    entrytoolbar::printReport(QStringLiteral("rptUnitMaster.rpt"), QStringLiteral("Unit Master"));
}
