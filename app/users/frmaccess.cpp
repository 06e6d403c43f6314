/*
 * Shows one user's sixteen module switches and saves them to both copies of ModuleAccess, under an
 * administrator identity lent to the run. beginAdministratorSession() swaps the run-wide user for
 * the administrator and keeps the old one in session(); unloading the screen swaps it back, and
 * saving is refused unless such a session is active. A key in the name box leads to the user
 * lookup, then to the module list and the boxes. The table in switches() ties captions, columns
 * and boxes together by position, so its order is shared with switchBox() and CreateControls().
 */
#include "app/users/frmaccess.h"

#include "state/runstate.h"
#include "app/users/users.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/data/everyfilelock.h"
#include "platform/data/locks.h"

using namespace forms;

namespace {

// active tells a kept identity from the empty state; the ids alone cannot, since 0 is also their
// default.
struct SavedIdentity {
    bool active = false;
    QString name;
    int userId = 0;
    int roleId = 0;
};
// One instance for the whole process, so a single identity can be waiting to be restored at a
// time.
SavedIdentity &session()
{
    static SavedIdentity s;
    return s;
}

} // namespace

void beginAdministratorSession(const QString &name, int userId, int roleId)
{
    SavedIdentity &s = session();
    // A second pass while the screen is open keeps the identity to go back to.
    if (!s.active) {
        s = {true, run::CurrentUserName, run::CurrentUserId, run::CurrentRoleId};
    }
    // Set on each call, also on a second one while active: the newest administrator takes effect,
    // but the identity kept for the end stays the first one.
    run::CurrentUserName = name;
    run::CurrentUserId = userId;
    run::CurrentRoleId = roleId;
}

void endAdministratorSession()
{
    SavedIdentity &s = session();
    if (!s.active)
        return;
    run::CurrentUserName = s.name;
    run::CurrentUserId = s.userId;
    run::CurrentRoleId = s.roleId;
    // Clearing active makes a second call return early instead of restoring empty values.
    s = {};
}

bool administratorSessionActive() { return session().active; }

// Afterwards endAdministratorSession() does nothing, so the run keeps whatever identity is in
// force at this moment.
void resetAdministratorSession() { session() = {}; }

// Position is the key: entry i belongs to box i in switchBox() and to slot i in CreateControls(),
// where 10 (EXCISE) is also placed by number. Insert or move an entry only together with both
// arrays and the loops that count to 16. Captions may differ from columns: "LABOUR CHARGE" is
// stored in LI, and the four boxes captioned "EXTRA A1" are stored in A to D.
const std::vector<frmAccess::Switch> &frmAccess::switches()
{
    static const std::vector<Switch> list = {
        {"CHKMASTER", "MASTER", "MASTER"},          {"CHKPRCHASE", "PURCHASE", "PURCHASE"},
        {"CHKSTOR", "STORE", "STORE"},              {"CHKPRODUCTION", "PRODUCTION", "PRODUCTION"},
        {"CHK57F7", "F7F4", "A57F4"},               {"CHKQUALITY", "QUALITY", "QUALITY"},
        {"CHKLABOUR", "LABOUR CHARGE", "LI"},       {"CHKSALES", "SALES", "SALES"},
        {"CHKACCOUNT", "ACCOUNT", "ACCOUNT"},       {"CHKPAYROOL", "PAYROLL", "PAYROLL"},
        {"CHKEXCISE", "EXCISE", "EXCISE"},          {"CHKMARKETION", "MARKETING", "MARKETING"},
        {"CheckA", "EXTRA A1", "A"},                {"CheckB", "EXTRA A1", "B"},
        {"CheckC", "EXTRA A1", "C"},                {"CheckD", "EXTRA A1", "D"},
    };
    return list;
}

frmAccess::frmAccess() : Form(QStringLiteral("frmAccess")) { setMdiChild(true); }

CheckBox *frmAccess::switchBox(int index) const
{
    // Built anew on each call because the members stay null until CreateControls() has run. An
    // index outside 0 to 15 gives null.
    CheckBox *const boxes[] = {CHKMASTER, CHKPRCHASE, CHKSTOR,   CHKPRODUCTION, CHK57F7, CHKQUALITY,
                               CHKLABOUR, CHKSALES,   CHKACCOUNT, CHKPAYROOL,   CHKEXCISE, CHKMARKETION,
                               CheckA,    CheckB,     CheckC,    CheckD};
    return index >= 0 && index < 16 ? boxes[index] : nullptr;
}

void frmAccess::CreateControls()
{
    setCaption(QStringLiteral("User wise  Access"));
    setDesignSize(8400, 6000);

    make(Label1, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("User Name"));
    Label1->Move(240, 300, 1400, 300);
    make(cmbUserName, QStringLiteral("cmbUserName"));
    cmbUserName->Move(1680, 240, 3600, 375);
    cmbUserName->KeyPress = [this](int &k) { cmbUserName_KeyPress(k); };

    make(Label2, QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("Module Name"));
    Label2->Move(5520, 300, 2400, 300);
    make(lslModule, QStringLiteral("lslModule"));
    lslModule->Move(5520, 660, 2640, 4200);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->setCaption(QStringLiteral("User wise Access"));
    Frame1->Move(240, 780, 5040, 3900);
    // Addresses of the members, not their values: make() has yet to fill them.
    CheckBox **boxSlots[] = {&CHKMASTER, &CHKPRCHASE, &CHKSTOR,   &CHKPRODUCTION, &CHK57F7, &CHKQUALITY,
                          &CHKLABOUR, &CHKSALES,   &CHKACCOUNT, &CHKPAYROOL,   &CHKEXCISE, &CHKMARKETION,
                          &CheckA,    &CheckB,     &CheckC,    &CheckD};
    // Counts only the boxes inside the frame, so leaving out EXCISE makes no gap in the two
    // columns. MARKETING has i = 11 but placed = 10, which gives column 0, row 5: left 240, top
    // 360 + 5 * 420 = 2460.
    int placed = 0;
    for (int i = 0; i < 16; ++i) {
        const Switch &s = switches()[std::size_t(i)];
        const bool inFrame = i != 10;   // EXCISE stands below the frame
        make(*boxSlots[i], QString::fromLatin1(s.box), inFrame ? Frame1 : nullptr);
        (*boxSlots[i])->setCaption(QString::fromLatin1(s.caption));
        if (inFrame) {
            (*boxSlots[i])->Move(240 + (placed % 2) * 2400, 360 + (placed / 2) * 420, 2200, 330);
            ++placed;
        } else {
            (*boxSlots[i])->Move(480, 4800, 2200, 330);
        }
    }

    make(cmdSave, QStringLiteral("cmdSave"));
    cmdSave->setCaption(QStringLiteral("Save"));
    cmdSave->Move(5520, 5160, 1200, 500);
    cmdSave->Click = [this] { cmdSave_Click(); };
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("Exit"));
    cmdExit->Move(6960, 5160, 1200, 500);
    cmdExit->Click = [this] { cmdExit_Click(); };
}

void frmAccess::Form_Load()
{
    try {
        // An error here is shown and the screen still opens, with its layout recorded below.
        fillModules();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    RecordControlLayout(*this);
}

void frmAccess::Form_Unload(int &Cancel)
{
    (void)Cancel;
    // Ends the lent identity with the screen; without it the administrator's rights would stay in
    // force for the rest of the run.
    endAdministratorSession();
}

void frmAccess::Form_Resize() { ResizeFormControls(*this); }

void frmAccess::fillModules()
{
    // The list is refilled on load and after each lookup, so it is emptied first or the names
    // would pile up.
    lslModule->Clear();
    data::Recordset rs(run::CompanyConnection(), QStringLiteral("select modulename from module order by rowid"));
    for (; !rs.EOF(); rs.MoveNext())
        lslModule->AddItem(rs.value(0).isNull() ? QString() : rt::CStr(rs.value(0)));
}

int frmAccess::userIdOfName()
{
    // The name is matched exactly as it stands in the box. cmdSave_Click() takes 0 to mean that no
    // user was found.
    return int(GetNumberValue(QStringLiteral("select UID from UserMaster where UName = ?"), QStringLiteral("UID"),
                              {cmbUserName->Text()}));
}

bool frmAccess::showSwitches(const QString &copy, int userId)
{
    // The copy is a schema name and cannot be a bound value, so it goes into the text; callers
    // pass the fixed words main and usr.
    data::Recordset rs(run::CompanyConnection(),
                       QStringLiteral("select * from %1.ModuleAccess where userid = ?").arg(copy), {userId});
    // Without a row the boxes are left as they are, which lets the values from main stand when usr
    // has none.
    if (rs.EOF())
        return false;
    for (int i = 0; i < 16; ++i) {
        // Fetched by column name, so the order of the table's own columns does not matter here.
        const rt::Variant v = rs.value(QString::fromLatin1(switches()[std::size_t(i)].column));
        // Only a capital "Y" gives the module, as the main window reads it.
        switchBox(i)->setValue(!v.isNull() && rt::CStr(v) == QLatin1String("Y") ? vbChecked : vbUnchecked);
    }
    return true;
}

void frmAccess::cmbUserName_KeyPress(int &KeyAscii)
{
    const int key = KeyAscii;
    KeyAscii = 0;   // the key goes to the lookup window, never into the box
    try {
        RememberKeyChar(std::int16_t(key));
        users::lookupUser();
        // The size is tested first because at(0) needs an entry. With no choice made, the name
        // already in the box stays and its switches are read again.
        if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty())
            cmbUserName->setText(run::HelpResult.at(0));
        fillModules();
        // Must follow setText() above, since the id is looked up from the box's text.
        const int userId = userIdOfName();
        // The user database's row, read last, decides where both exist.
        showSwitches(QStringLiteral("main"), userId);
        showSwitches(QStringLiteral("usr"), userId);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmAccess::cmdSave_Click()
{
    try {
        // Tested before anything is read or written; the session exists only between
        // beginAdministratorSession() and the unloading of this screen.
        if (!administratorSessionActive()) {
            users::refuseNoRights();
            return;
        }
        const int userId = userIdOfName();
        if (rt::Trim(cmbUserName->Text()).isEmpty() || userId == 0) {
            MsgBox(QStringLiteral("Please Select User Name From List"), vbInformation);
            cmbUserName->SetFocus();
            return;
        }
        QStringList columns, marks;
        // The user id comes first to match the insert's column list, followed by the sixteen marks
        // in the order of columns: seventeen values for seventeen placeholders.
        data::Params values{userId};
        for (int i = 0; i < 16; ++i) {
            columns << data::Connection::quoteName(QString::fromLatin1(switches()[std::size_t(i)].column));
            marks << QStringLiteral("?");
            values.push_back(switchBox(i)->Value() == vbChecked ? QStringLiteral("Y") : QStringLiteral("N"));
        }
        data::Connection &db = run::CompanyConnection();
        {
            // Both copies together: the main window reads the user database's row.
            const data::EveryFileLock everyFile(db); // the user database is written too
            // Opened before the per-user lock and the writes. User 7 locks "moduleaccess:7", so
            // saves for different users use different keys.
            data::Transaction transaction(db);
            // Two desks replacing one user's rows would leave both sets.
            data::lockFor(db, QStringLiteral("moduleaccess:%1").arg(userId));
            for (const char *copy : {"main", "usr"}) {
                // Delete and insert instead of an update: it works whether the user has no row,
                // one or several, and leaves exactly one in each copy.
                db.execute(QStringLiteral("delete from %1.ModuleAccess where userid = ?").arg(QLatin1String(copy)),
                           {userId});
                db.execute(QStringLiteral("insert into %1.ModuleAccess (userid, %2) values (?, %3)")
                               .arg(QLatin1String(copy), columns.join(QStringLiteral(", ")),
                                    marks.join(QStringLiteral(", "))),
                           values);
            }
            // Reached only when both copies are written; an error in either skips it.
            transaction.commit();
        }
        // The inner block has ended, so the transaction and the file lock are gone before the
        // message waits for an answer.
        MsgBox(QStringLiteral("Record Inserted SuccessFully"), vbInformation);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmAccess::cmdExit_Click()
{
    // Disabled first so that the button cannot be clicked again while the form unloads.
    cmdExit->setEnabled(false);
    Unload();
}
