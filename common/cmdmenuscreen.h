#pragma once
// CmdMenuScreen: the entry-screen base as the screens with the toolbar CmdMenu use it (the payroll
// masters, the feedback entry): 0 "ADD"/"SAVE", 1 "EDIT/LIST" (a record picked in
// the lookup window and shown for change), 2 "LIST" and 4 "PREVIEW" (nothing), 3 "DELETE",
// 5 "EXIT"/"CANCEL"; the four switches they share; the entry frame Frame1. Their messages bear an
// empty title.

#include "common/entryscreen.h"
#include "common/frmfind.h"
#include "platform/forms/controls.h"

#include <functional>

// The switches of a CmdMenu toolbar on any screen: each empties the boxes through `clear` first;
// an error is said.
namespace cmdmenu {
void showAdding(const entry::Buttons &menu, const std::function<void()> &clear);    // ADDCLICK
void showEditing(const entry::Buttons &menu, const std::function<void()> &clear);   // EDITCLICK
void showSaved(const entry::Buttons &menu, const std::function<void()> &clear);     // SaveClick
} // namespace cmdmenu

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

    // The record written from the boxes, in one write; true when saved.
    virtual bool savrecord() = 0;

protected:
    // The strip and its buttons at open: button 3 disabled until a record is shown.
    void makeCmdMenu(double width, const std::vector<entry::Button> &buttons);
    // SAVE: the checks, the write, "Record Save Successfully", then SaveClick with the entry
    // frame disabled. A failed save stays in entry with what was typed.
    void toolbarSave() override;
    // EDIT/LIST: the company's records in the lookup window; the chosen one (its first column
    // handed to `show`) for change, or, with none chosen, the boxes emptied and the frame disabled.
    // DELETE: "Are You Sure?", then the record's rows gone in one write; "Record Deleted
    // Successfully" only when a row went, else `none`; then the browse state, the frame disabled.
    // True when the user answered Yes.
    bool deleteRecord(const QString &sql, const data::Params &params, const QString &none);
    void editFromLookup(const QString &sql, const std::vector<HelpColumn> &columns,
                        const std::function<void(const QString &chosen)> &show);
};
