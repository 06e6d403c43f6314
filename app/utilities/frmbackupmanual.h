#pragma once
// frmbackupmanual: the backup screen. "START BACKUP" backs the application folder up into the
// dated folder that txtpath then shows; the copy itself is BACKUPDATABASE (app/backup.h), which
// the new-year creation calls as well.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

class frmbackupmanual : public forms::Form {
    Q_OBJECT
public:
    frmbackupmanual();

    // Shows the target folder, then copies; a failure reaches the caller as an rt::Error.
    void BACKUPDATABASE();

    forms::Label *Label2 = nullptr;
    forms::TextBox *txtpath = nullptr;
    forms::CommandButton *CMDBACKUP = nullptr;

protected:
    void CreateControls() override;

private:
    void CMDBACKUP_Click();
};
