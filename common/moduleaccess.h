#pragma once
// Which modules a user may work in: the ModuleAccess row of the user database, as the main
// window's buttons read it, and the same switches checked by every opener of a screen (function
// keys, launcher entries, drill-downs, screens that open other screens), so a module the row
// denies is closed by every door, not only by its button.

#include <QString>
#include <QStringList>
#include <map>

// The switches of the user's ModuleAccess rows in the user database, by column; a switch is on
// only when it holds exactly "Y", and where several rows exist the last one decides. No row: every
// switch off. Raises when the user database cannot be read.
std::map<QString, bool> ModuleSwitches(int userId);

// The ModuleAccess columns of which any one lets a user open the screen. A screen given no column
// is open to every signed-in user (the shell's own windows, the lookup window).
void setScreenModules(const QString &className, const QStringList &columns);
QStringList screenModules(const QString &className);
void clearScreenModules();   // tests

// True when the user signed in at this desk (run::LoginUserId) may open the screen. A user
// database that cannot be read refuses (fail closed).
bool ScreenAllowed(const QString &className);
// ScreenAllowed, and when it is not: a beep and the refusal with only an OK button.
bool ScreenAllowedOrRefused(const QString &className);

// The system's refusal of a right: "You Have No Rights to Access This Utility".
QString NoRightsText();
