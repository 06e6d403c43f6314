#pragma once
// The start of a run (StartUp), the first start on an empty program folder,
// with its paths.

#include "platform/runtime/variant.h"

#include <QString>
#include <functional>

namespace app {

// The user database in the program folder.
QString userDatabasePath();
// "ERPdata" + the four-digit year + ".mdb" in the program folder.
QString companyDatabaseFile(int year);
// The financial year (1 April to 31 March) that holds the day.
rt::Date financialYearStart(rt::Date day);

// What is wrong with a year's company file, as one message that says what to do; empty when the
// file is sound: not empty, passing its consistency check, and writable through a connection
// (its folder too), as is the user database it works with. The check writes nothing to either.
QString companyFileProblem(const QString &companyFile, const QString &userFile);

// Makes the shell's screens reachable by name (the function keys and openers use the names).
void registerShellScreens();

// True when the first-start steps may run: no user database exists in the program folder.
bool IsFirstStart();
// The first start: asks for the company's name and the administrator's password (frmFirstStart),
// then creates the user database and the current year's company file from the table scripts,
// with one company, its year, and the administrator ADMIN (role 3, every module). False when the
// person cancels or the files cannot be made; nothing is left behind then.
bool FirstStart();
// The same without asking (the dialog's OK, and tests).
void CreateFirstStartFiles(const QString &companyName, const QString &password);

} // namespace app

// Sets the program's own short-date and time formats (dd/MM/yyyy, h:mm:ss) that every date
// conversion uses; the machine's settings are never touched. Always true.
bool SetSystemDateFormat();

// The program's entry: program folder, first start when needed, the user database, the login.
void StartUp();
