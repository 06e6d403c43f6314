/*
 * Drives an entry screen's toolbar: Command1_Click hands the pressed index to entry::click
 * together with one callback for each action. The callbacks end in the switches, which empty the
 * boxes and set the strip for entry or for browsing. The screen supplies savrecord and the SQL for
 * deleting and looking up; the order of emptying, showing and enabling is kept here.
 */
#include "common/cmdmenuscreen.h"

#include "common/dataaccess.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

// CmdMenu is a reference to the base's Command1, so both names reach the same buttons.
CmdMenuScreen::CmdMenuScreen(const QString &className) : EntryScreen(className), CmdMenu(Command1)
{
    messageTitle = QString();
}

void CmdMenuScreen::makeCmdMenu(double width, const std::vector<entry::Button> &buttons)
{
    makeToolbar(width, buttons, {.step = 1210, .width = 1150}, QStringLiteral("CmdMenu"));
    CmdMenu[3]->setEnabled(false);
}

namespace cmdmenu {

void showAdding(const entry::Buttons &menu, const std::function<void()> &clear)
{
    try {
        // Inside the try, so when the emptying fails the error is shown, the strip stays
        // unswitched and the caller carries on.
        clear();
        entry::showEntry(menu);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void showEditing(const entry::Buttons &menu, const std::function<void()> &clear)
{
    try {
        clear();
        entry::showEntry(menu);
        menu[3]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void showSaved(const entry::Buttons &menu, const std::function<void()> &clear)
{
    try {
        clear();
        entry::showBrowse(menu, {2, 3, 4});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

} // namespace cmdmenu

void CmdMenuScreen::ADDCLICK() { cmdmenu::showAdding(CmdMenu, [this] { cleartext(); }); }

void CmdMenuScreen::EDITCLICK() { cmdmenu::showEditing(CmdMenu, [this] { cleartext(); }); }

void CmdMenuScreen::SaveClick() { cmdmenu::showSaved(CmdMenu, [this] { cleartext(); }); }

void CmdMenuScreen::CANCELCLICK() { browse({3}, Frame1); }

void CmdMenuScreen::Command1_Click(int Index)
{
    // 2 "LIST" and 4 "PREVIEW" do nothing.
    entry::click(*this, CmdMenu, Index,
                 {.add = [this] { toolbarAdd(); },
                  .save = [this] { toolbarSave(); },
                  .edit = [this] { toolbarEdit(); },
                  .view = [this] { toolbarDelete(); },
                  .exit = [this] { toolbarExit(); },
                  .cancel = [this] { toolbarCancel(); }});
}

void CmdMenuScreen::toolbarSave()
{
    // Any result but Yes must return here, because SaveClick empties the boxes and would lose what
    // was typed.
    if (saveEntry([this] { return savrecord(); }, {.saved = QStringLiteral("Record Save Successfully")})
        != entry::Saved::Yes)
        return;
    SaveClick();
    Frame1->setEnabled(false);
}

bool CmdMenuScreen::deleteRecord(const QString &sql, const data::Params &params, const QString &none)
{
    if (forms::MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo, messageTitle) != forms::vbYes)
        return false;
    long long gone = 0;
    {
        // The block ends the transaction before the message box opens, so no write stays open
        // while the user reads. An error leaves before the commit and goes to the caller.
        data::Connection &cn = run::CompanyConnection();
        data::Transaction write(cn);
        gone = cn.execute(sql, params);
        write.commit();
    }
    forms::MsgBox(gone ? QStringLiteral("Record Deleted Successfully") : none, forms::vbInformation, messageTitle);
    CANCELCLICK();
    Frame1->setEnabled(false);
    return true;
}

void CmdMenuScreen::editFromLookup(const QString &sql, const std::vector<HelpColumn> &columns,
                                   const std::function<void(const QString &)> &show)
{
    AddMode = false;
    FrmFindWindow().ShowHelp(sql, columns);
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty()) {
        // Must come before show: EDITCLICK empties the boxes and would wipe the record just shown.
        EDITCLICK();
        show(rt::Trim(run::HelpResult.at(0)));
        Frame1->setEnabled(true);
    } else {
        cleartext();
        Frame1->setEnabled(false);
    }
}
