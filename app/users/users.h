#pragma once
// The screens of this folder join the screen registry under their class names, and what they
// share: the rule of who may change users, and the writing of both copies of a user.

#include <QString>

void registerUserScreens();

namespace users {

// The refusal every screen of this folder shows to a person who is not an administrator.
QString noRightsText();
// Role 3 in force (the signed-in user, or the administrator the check let in).
bool isAdministrator();
// Shows noRightsText() with only an OK button.
void refuseNoRights();

// "select UName, UID from UserMaster" in the lookup window (USER NAME, and UID hidden).
void lookupUser();

} // namespace users
