/*
 * Shows the folder a backup will go to, runs the shared backup routine, then shows the folder that
 * routine reports. The button's handler turns a thrown failure into a message, while other callers
 * of the public method receive the error themselves.
 */
#include "app/utilities/frmbackupmanual.h"

#include "app/backup.h"
#include "state/runstate.h"
#include "common/dataaccess.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using namespace forms;

frmbackupmanual::frmbackupmanual() : Form(QStringLiteral("frmbackupmanual")) {}

void frmbackupmanual::CreateControls()
{
    setCaption(QStringLiteral("Backup"));
    setDesignSize(8400, 2400);
    make(Label2, QStringLiteral("Label2"));
    Label2->Move(240, 360, 1400, 360);
    Label2->setCaption(QStringLiteral("Path Name"));
    make(txtpath, QStringLiteral("txtpath"));
    txtpath->Move(1700, 360, 6400, 360);
    txtpath->setLocked(true);
    txtpath->KeyPress = [](int &KeyAscii) { KeyAscii = 0; };
    make(CMDBACKUP, QStringLiteral("CMDBACKUP"));
    CMDBACKUP->Move(3200, 1200, 2000, 500);
    CMDBACKUP->setCaption(QStringLiteral("START BACKUP"));
    CMDBACKUP->Click = [this] { CMDBACKUP_Click(); };
}

void frmbackupmanual::BACKUPDATABASE()
{
    txtpath->setText(backup::targetFolder(backup::backupRoot(), run::CurrentCompanyName, rt::Today()));
    ::BACKUPDATABASE();
    // The form may have been closed by the time the copy returns, so the text box is written only
    // while the form is still loaded.
    if (isLoaded())
        txtpath->setText(backup::lastTarget());
}

void frmbackupmanual::CMDBACKUP_Click()
{
    // A failed backup is reported, so nobody takes a half-made copy for a whole one.
    try {
        BACKUPDATABASE();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
