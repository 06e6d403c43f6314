#pragma once
// CmdMenuScreen: the entry-screen base as the department, designation and professional-tax slab
// masters use it, with their toolbar CmdMenu: 0 "ADD"/"SAVE", 1 "EDIT/LIST" (a record picked in
// the lookup window and shown for change), 2 "LIST" and 4 "PREVIEW" (nothing), 3 "DELETE",
// 5 "EXIT"/"CANCEL"; the four switches they share; the entry frame Frame1. Their messages bear an
// empty title.

#include "common/entryscreen.h"
#include "platform/forms/controls.h"

class CmdMenuScreen : public EntryScreen {
    Q_OBJECT
public:
    explicit CmdMenuScreen(const QString &className);

    // The toolbar, by its own name (the base's array).
    entry::Buttons &CmdMenu;
    forms::Frame *Frame1 = nullptr;

    // Each empties the boxes first (CANCELCLICK last), then sets the toolbar:
    //   ADDCLICK     "SAVE" ... "CANCEL", 0 and 5 enabled
    //   EDITCLICK    the same with 3 (DELETE) enabled
    //   SaveClick    "ADD" ... "EXIT", 0, 1 and 5 enabled
    //   CANCELCLICK  "ADD" ... "EXIT", all but 3 enabled; the entry frame disabled
    void ADDCLICK() override;
    virtual void EDITCLICK();
    virtual void SaveClick();
    void CANCELCLICK() override;
    void Command1_Click(int Index) override;

protected:
    // The strip and its buttons at open: button 3 disabled until a record is shown.
    void makeCmdMenu(double width, const std::vector<entry::Button> &buttons);
    // After a save: SaveClick and the entry frame disabled.
    void afterSave();
    entry::SaveTexts saveTexts() const;
};
