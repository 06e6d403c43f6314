/*
 * Lists the companies of the user database and puts the chosen one into the run state, where later
 * windows find it. Form_Activate fills the list, takeSelection copies the selected row into
 * run::CompanyCode and run::CurrentCompanyName, and OK or a double click then goes on to the year
 * selection. The same window serves the start of a run and a later change of company, and
 * MainWindowShown tells the two cases apart.
 */
#include "app/frmclientselect.h"

#include "app/frmmain1.h"
#include "app/frmyearselection.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "common/dataaccess.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using namespace forms;

bool MainWindowShown()
{
    // DefaultIfCreated gives null when there is no main window yet, so asking the question does
    // not create one.
    const frmmain1 *main = DefaultIfCreated<frmmain1>();
    return main && main->isLoaded() && main->isVisible();
}

FrmClientSelect::FrmClientSelect() : Form(QStringLiteral("FrmClientSelect")) {}

void FrmClientSelect::CreateControls()
{
    setCaption(QStringLiteral("Client Selection "));
    setDesignSize(6600, 4800);
    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->Move(240, 120, 6100, 400);
    lblHeading->setCaption(QStringLiteral("COMPANY SELECTION"));
    lblHeading->setAlignment(vbCenter);
    lblHeading->setFontBold(true);
    lblHeading->setFontSize(12);

    make(LstVwClient, QStringLiteral("LstVwClient"));
    LstVwClient->Move(240, 600, 6100, 3200);
    LstVwClient->addColumn(QStringLiteral("Code"), 1000);
    LstVwClient->addColumn(QStringLiteral("Name"), 4900);
    LstVwClient->setTabIndex(0);
    LstVwClient->DblClick = [this] { LstVwClient_DblClick(); };

    make(CmdOk, QStringLiteral("CmdOk"));
    CmdOk->Move(3240, 4000, 1400, 500);
    CmdOk->setCaption(QStringLiteral("OK"));
    // Enter chooses the selected company, as it chooses the year in the year selection.
    CmdOk->setDefault(true);
    CmdOk->setTabIndex(1);
    CmdOk->Click = [this] { CmdOk_Click(); };
    make(Command2, QStringLiteral("Command2"));
    Command2->Move(4900, 4000, 1400, 500);
    Command2->setCaption(QStringLiteral("Close"));
    Command2->setTabIndex(2);
    Command2->Click = [this] { Command2_Click(); };
}

void FrmClientSelect::Form_Activate()
{
    // Filled afresh at each activation, so a second activation does not list a company twice.
    try {
        LstVwClient->clearItems();
        data::Recordset rs(run::LoginConnection(),
                           QStringLiteral("SELECT ClientCode, Name FROM ClientMaster ORDER BY rowid"));
        for (; !rs.EOF(); rs.MoveNext()) {
            const int item = LstVwClient->addItem(rt::CStr(rs.value(0)));
            // A company without a name is still listed, with an empty second column, and can be
            // chosen by its code.
            LstVwClient->setSubItem(item, 1, rs.value(1).isNull() ? QString() : rt::CStr(rs.value(1)));
        }
        // List items count from 1, so 1 is the first company and 0 or less means that nothing is
        // selected.
        if (LstVwClient->ItemCount() > 0)
            LstVwClient->setSelectedItem(1);
        run::SelectionDate = rt::Today();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Returns false and leaves the run state untouched when no row is selected. The code is read back
// from the list's text, so the first column must keep holding the plain number.
bool FrmClientSelect::takeSelection()
{
    const int item = LstVwClient->SelectedItem();
    if (item <= 0)
        return false;
    run::CompanyCode = rt::CLng(rt::Variant(LstVwClient->itemText(item)));
    run::CurrentCompanyName = LstVwClient->subItem(item, 1);
    return true;
}

void FrmClientSelect::CmdOk_Click()
{
    try {
        if (LstVwClient->SelectedItem() <= 0) {
            MsgBox(QStringLiteral("Select Client Into List!"), vbExclamation + vbOKOnly);
            return;
        }
        takeSelection();
        // A disabled button takes no further click while the windows change over.
        CmdOk->setEnabled(false);
        // The choice is already in the run state, so the year selection does not depend on this
        // window any more.
        Unload();
        frmYearSelection &years = Default<frmYearSelection>();
        years.setMdiChild(false);
        years.Show();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmClientSelect::LstVwClient_DblClick()
{
    try {
        if (LstVwClient->ItemCount() == 0 || !takeSelection())
            return;
        Unload();
        // Before the main window exists the year selection is shown on its own, as OK does: a
        // child of a hidden main window would stay hidden.
        frmYearSelection &years = Default<frmYearSelection>();
        if (MainWindowShown()) {
            ShowInMainWindow(years);
        } else {
            years.setMdiChild(false);
            years.Show();
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmClientSelect::Command2_Click()
{
    // Asked before Unload, so that closing this window cannot affect the answer. Before the main
    // window is shown there is nothing to go back to and Close ends the run; later it closes just
    // the list.
    const bool firstPass = !MainWindowShown();
    Unload();
    if (firstPass)
        run::EndRun();
}
