#pragma once
// The program's own settings: the file "tavrin.ini" in the program folder, section [settings].
// Every value is empty unless the file sets it; no password is built in.

#include <QString>

namespace app::settings {

QString value(const QString &key, const QString &fallback = {});
void setValue(const QString &key, const QString &value);   // writes the file (tests, set-up)

// The data source's user and password: kept readable, SQLite asks for neither.
QString CompanyDsnUser();
QString CompanyDsnPassword();
// The report control's database password: handed to the control, which needs none.
QString ReportDatabasePassword();
// The folder that dated backups go into; empty means the folder that holds BasePath.
QString BackupRoot();
// The database server the user database and every year's company database live on: a libpq
// connection text (URI or keywords) without a password; empty means database files in the
// program folder.
QString DatabaseServer();

} // namespace app::settings
