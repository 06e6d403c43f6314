/*
 * Switches a master's toolbar between browsing and entry and routes its clicks to the toolbar
 * handlers. The switches empty the boxes as well, so a record to be shown has to be loaded after
 * EDITCLICK, not before.
 */
#include "payroll/cmdmenuscreen.h"

#include "common/dataaccess.h"
#include "platform/runtime/error.h"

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

void CmdMenuScreen::ADDCLICK()
{
    try {
        cleartext();
        entry::showEntry(CmdMenu);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void CmdMenuScreen::EDITCLICK()
{
    try {
        cleartext();
        entry::showEntry(CmdMenu);
        // Comes after showEntry, which sets the strip for a new entry, where DELETE stays
        // disabled.
        CmdMenu[3]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void CmdMenuScreen::SaveClick()
{
    try {
        cleartext();
        entry::showBrowse(CmdMenu, {2, 3, 4});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void CmdMenuScreen::CANCELCLICK() { browse({3}, Frame1); }

// Button 3 is DELETE on this strip, while other screens have VIEW there; that is why the view slot
// leads to toolbarDelete.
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

// SaveClick sets only the boxes and buttons, so the frame is disabled separately; CANCELCLICK
// hands it to browse instead.
void CmdMenuScreen::afterSave()
{
    SaveClick();
    Frame1->setEnabled(false);
}

entry::SaveTexts CmdMenuScreen::saveTexts() const { return {.saved = QStringLiteral("Record Save Successfully")}; }
