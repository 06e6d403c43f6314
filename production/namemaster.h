#pragma once
// NameMaster: the process master and the machine master, two screens of one shape. Each keeps a
// list of names, with a remark (and for processes a short name), by a code taken as the largest
// plus one at the first save. A name another row holds is refused, on a rename too; a row that a
// document, a production entry, a process sheet or a daily entry names is not deleted.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (does nothing),
// 5 "EXIT"/"CANCEL".

#include "common/entryscreen.h"
#include "platform/forms/controls.h"

class NameMaster : public EntryScreen {
    Q_OBJECT
public:
    forms::Label *lblHeading = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtUnitName = nullptr;   // the name
    forms::TextBox *txtsize1 = nullptr;      // "REMARK"

    // The row last chosen through VIEW (or saved), the one EDIT changes.
    int CurrentCode = 0;

    void Form_Load() override;
    bool validate() override;
    bool savrecord();
    void cleartext() override;
    void CANCELCLICK() override;

protected:
    struct Shape {
        const char *className;
        const char *caption;
        const char *heading;
        const char *nameCaption;
        const char *table;
        const char *codeColumn;
        const char *nameColumn;
        const char *remarkColumn;
        int duplicateButtons;   // the duplicate name's message box: OK, or OK and Cancel
        references::Kind kind;  // the master it is, for the rows a delete holds
    };
    explicit NameMaster(const Shape &shape);

    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;

    // What the screen adds: its own controls, columns, look-up and guard.
    virtual void makeOwnControls() {}
    // The columns written beside code, name, remark, company and user.
    virtual entry::Fields ownFields() { return {}; }
    virtual void showPicked() {}
    virtual void afterSave() {}
    virtual QString lookupSql() const = 0;
    // Why the row of the code is kept, or "" when it may go.
    virtual QString keepReason(data::Connection &connection, int code) const = 0;

private:
    bool nameTaken(data::Connection &connection) const;
    QString column(const char *name) const { return QString::fromLatin1(name); }

    Shape m_shape;
};
