#pragma once
// The department and designation masters: twin screens, one number and one name per row of the
// company. Numbers run over the whole table (all companies); a new one is taken at the save.
// Employees name a department and a designation, rate cards a designation: such a row is not
// deleted.
//
// Toolbar CmdMenu: 0 "ADD"/"SAVE", 1 "EDIT/LIST", 2 "LIST", 3 "DELETE", (4 "PREVIEW" on the
// designation screen), 5 "EXIT"/"CANCEL".

#include "common/references.h"
#include "common/cmdmenuscreen.h"

// What sets the twins apart.
struct CodeMasterDesign {
    const char *className;
    const char *caption;
    const char *heading;
    const char *numberCaption;
    const char *nameCaption;
    const char *tag;            // the name box's, said by validate
    const char *table;
    const char *numberColumn;
    const char *nameColumn;
    const char *companyColumn;
    const char *lookupNumberCaption;
    const char *lookupNameCaption;
    const char *duplicateText;
    references::Kind kind;
    bool preview;               // button 4
};

class CodeMaster : public CmdMenuScreen {
    Q_OBJECT
public:
    explicit CodeMaster(const CodeMasterDesign &design);

    forms::Label *lblHeading = nullptr;
    forms::Label *Label1 = nullptr;
    forms::Label *Label2 = nullptr;
    forms::TextBox *txtCd = nullptr;
    forms::TextBox *txtName = nullptr;

    bool validate() override;
    bool savrecord() override;
    void cleartext() override;
    // The row of the query's first result into the two boxes; none leaves them.
    void showrecord(const QString &query, const data::Params &params);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarEdit() override;
    void toolbarDelete() override;

private:
    bool IsDuplicateName();
    QString column(const char *name) const { return QString::fromLatin1(name); }

    const CodeMasterDesign &m_design;
};

class frmDeptMst : public CodeMaster {
    Q_OBJECT
public:
    frmDeptMst();
};

class frmDesgMst : public CodeMaster {
    Q_OBJECT
public:
    frmDesgMst();
    ~frmDesgMst() override;

protected:
    void CreateControls() override;
};
