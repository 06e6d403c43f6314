/*
 * Collects a company name and the ADMIN password in a dialog and hands them to
 * app::CreateFirstStartFiles. Form_Load proposes a name, Form_Activate selects it once, and
 * cmdOK_Click checks the entries in turn before anything is created. A failed check or a failed
 * creation leaves the window open for another try. The outcome stays in Accepted, which turns true
 * after the creation has succeeded.
 */
#include "app/firststart.h"

#include "state/passwords.h"
#include "app/startup.h"
#include "state/settings.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using namespace forms;

frmFirstStart::frmFirstStart() : Form(QStringLiteral("frmFirstStart")) {}

void frmFirstStart::CreateControls()
{
    setCaption(QStringLiteral("First Start"));
    setDesignSize(6300, 3900);
    make(lblInfo, QStringLiteral("lblInfo"));
    lblInfo->Move(240, 120, 5800, 700);
    lblInfo->setWordWrap(true);
    // With DatabaseServer set the databases are looked for, and made, on the server.
    lblInfo->setCaption(QStringLiteral("No user database was found %1. Name your company and set the password of the "
                                       "administrator ADMIN; it is asked for at every login.")
                            .arg(app::settings::DatabaseServer().isEmpty() ? QStringLiteral("in the program folder")
                                                                           : QStringLiteral("on the database server")));
    // Each row refers to the form's own pointer members, so make() in the loop fills lblCompany,
    // txtCompany and the others directly.
    const struct {
        Label *&label;
        TextBox *&box;
        const char *labelName, *boxName, *caption;
        double top;
    } rows[] = {
        {lblCompany, txtCompany, "lblCompany", "txtCompany", "Company Name", 960},
        {lblUser, txtUser, "lblUser", "txtUser", "User Name", 1500},
        {lblPassword, txtPassword, "lblPassword", "txtPassword", "Password", 2040},
        {lblConfirm, txtConfirm, "lblConfirm", "txtConfirm", "Confirm Password", 2580},
    };
    int tab = 0;
    for (const auto &r : rows) {
        make(r.label, QString::fromLatin1(r.labelName));
        r.label->Move(240, r.top + 60, 1900, 300);
        r.label->setCaption(QString::fromLatin1(r.caption));
        make(r.box, QString::fromLatin1(r.boxName));
        r.box->Move(2200, r.top, 3800, 375);
        // The four boxes take positions 1 to 4; txtUser is then moved to 0 below, and OK and
        // Cancel go on with 5 and 6.
        r.box->setTabIndex(++tab);
    }
    txtCompany->setMaxLength(50);
    txtUser->setText(QStringLiteral("ADMIN"));
    txtUser->setLocked(true);
    txtUser->setTabIndex(0);
    for (TextBox *t : {txtPassword, txtConfirm}) {
        t->setPasswordChar(QStringLiteral("*"));
        t->setMaxLength(PasswordMaxLength);
    }
    make(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(2760, 3180, 1500, 450);
    cmdOK->setCaption(QStringLiteral("&OK"));
    cmdOK->setDefault(true);
    cmdOK->setTabIndex(++tab);
    cmdOK->Click = [this] { cmdOK_Click(); };
    make(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(4500, 3180, 1500, 450);
    cmdCancel->setCaption(QStringLiteral("&Cancel"));
    cmdCancel->setCancel(true);
    cmdCancel->setTabIndex(++tab);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmFirstStart::Form_Load()
{
    Accepted = false;
    txtCompany->setText(QStringLiteral("MY COMPANY"));
    m_nameOffered = true;
}

void frmFirstStart::Form_Activate()
{
    // The proposed name is selected when the window first shows, so typing replaces it; later
    // activations (after a message) leave the focus where the check put it.
    if (!m_nameOffered)
        return;
    // Cleared before the focus moves, so a later activation cannot select the text again and have
    // typing wipe out the user's own name.
    m_nameOffered = false;
    txtCompany->SetFocus();
    txtCompany->setSelStart(0);
    txtCompany->setSelLength(rt::Len(txtCompany->Text()));
}

void frmFirstStart::cmdOK_Click()
{
    // Trimmed before the checks, so an entry of blanks alone counts as empty.
    const QString company = rt::Trim(txtCompany->Text());
    const QString password = rt::Trim(txtPassword->Text());
    if (company.isEmpty()) {
        MsgBox(QStringLiteral("Please enter the company name."), vbExclamation);
        txtCompany->SetFocus();
        return;
    }
    // The company name becomes part of the dated backup folder's name, where a separator would
    // split it: "A/B" would give a folder ending in "A" with another one inside it.
    if (company.contains(QLatin1Char('/')) || company.contains(QLatin1Char('\\'))) {
        MsgBox(QStringLiteral("The company name may not hold \"/\" or \"\\\"."), vbExclamation);
        txtCompany->SetFocus();
        return;
    }
    if (password.isEmpty()) {
        MsgBox(QStringLiteral("Please set a password for ADMIN."), vbExclamation);
        txtPassword->SetFocus();
        return;
    }
    // Letter case and outer blanks do not count here: "Secret" is confirmed by "SECRET ". The
    // password handed on below is trimmed but keeps its case as typed.
    if (rt::UCase(password) != rt::UCase(rt::Trim(txtConfirm->Text()))) {
        MsgBox(QStringLiteral("The two passwords differ; please type them again."), vbExclamation);
        txtConfirm->setText(QString());
        txtPassword->SetFocus();
        return;
    }
    try {
        app::CreateFirstStartFiles(company, password);
    } catch (const rt::Error &e) {
        MsgBox(QStringLiteral("The databases could not be created: ") + e.description(), vbCritical);
        return;
    }
    // Reached only when the creation raised nothing; after a failure Accepted is still false from
    // Form_Load.
    Accepted = true;
    Unload();
}

void frmFirstStart::cmdCancel_Click()
{
    Accepted = false;
    Unload();
}
