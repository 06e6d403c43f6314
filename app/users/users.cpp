/*
 * Registers the five user screens under their class names and holds the one test of who may change
 * users. The test reads the role from run state at the moment of the call, so a change of role
 * counts from the next check.
 */
#include "app/users/users.h"

#include "state/runstate.h"
#include "app/users/frmaccess.h"
#include "app/users/frmchangepassword.h"
#include "app/users/frmcheckuser.h"
#include "app/users/frmmodulerights.h"
#include "app/users/frmusermaster.h"
#include "common/frmfind.h"
#include "common/moduleaccess.h"
#include "common/screenregistry.h"
#include "platform/forms/dialogs.h"

void registerUserScreens()
{
    registerScreen<frmUserMaster>(QStringLiteral("frmUserMaster"));
    registerScreen<frmChangePassword>(QStringLiteral("frmChangePassword"));
    registerScreen<FrmcheckUser>(QStringLiteral("FrmcheckUser"));
    registerScreen<frmAccess>(QStringLiteral("frmAccess"));
    registerScreen<frmModuleRights>(QStringLiteral("frmModuleRights"));
}

namespace users {

QString noRightsText() { return NoRightsText(); }

bool isAdministrator() { return run::CurrentRoleId == 3; }

void refuseNoRights() { forms::MsgBox(noRightsText(), forms::vbOKOnly); }

void lookupUser()
{
    // The two column entries follow the order of the select list; a change to one needs the same
    // change in the other.
    FrmFindWindow().ShowHelp(QStringLiteral("select UName, UID from UserMaster"),
                             {{QStringLiteral("USER NAME"), 5000}, {QString(), 0}});
}

} // namespace users
