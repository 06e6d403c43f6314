#pragma once
// The start of a run (StartUp), the first start on an empty program folder,
// with its paths.

#include "platform/runtime/variant.h"

#include <QString>
#include <functional>

namespace app {

// The user database: login.mdb in the program folder, or its place on the settings' server.
QString userDatabasePath();
// "ERPdata" + the four-digit year + ".mdb" in the program folder, or its place on the server.
QString companyDatabaseFile(int year);

// The database server the settings name (DatabaseServer in tavrin.ini); empty when the databases
// are files in the program folder.
QString databaseServer();
// The place of the database of that file name: the file in the program folder, or its schema on
// the settings' server.
QString databaseLocation(const QString &fileName);
// True when the database is there: the file, or its schema on the server. Raises when the server
// cannot be used.
bool databaseExists(const QString &location);
// How a message names a database: the file, or its schema and the server.
QString databaseDisplayName(const QString &location);
// Removes a database this run has just made (the file, or its schema on the server).
void removeDatabase(const QString &location);
// The message for a server that cannot be used (not reached, the login refused, no such
// database), with what to do; it ends saying that the program ends.
QString serverFailureMessage(const QString &description);
// What is wrong with the DatabaseServer setting itself (a password in it, a text that is no
// connection text), as a message; empty when it is unset or may be used.
QString serverSettingProblem();
// The financial year (1 April to 31 March) that holds the day.
rt::Date financialYearStart(rt::Date day);

// What is wrong with a year's company file, as one message that says what to do; empty when the
// file is sound: not empty, passing its consistency check, and writable through a connection
// (its folder too), as is the user database it works with. The check writes nothing to either.
QString companyFileProblem(const QString &companyFile, const QString &userFile);

// Makes the shell's screens reachable by name (the function keys and openers use the names).
void registerShellScreens();

// True when the first-start steps may run: no user database exists in the program folder (or on
// the settings' server). Raises when the server cannot be used.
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
