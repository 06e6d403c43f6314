#pragma once
// The backup of the application folder (BasePath, with the program, the databases, Reports and
// pictures) into a dated folder "Backup ERP Software" + company + ddmmyyyy beside it. Database
// files are copied through SQLite's backup API, so each copy is a consistent snapshot even while
// another desk writes; journal files are left out. On a database server, the folder is copied
// the same way and each of the program's databases there is written into it with pg_dump. The
// program makes backups only; docs/administration.md says how to restore one.

#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>

// Backs the folder up, then says "Backup Complteted". The hourglass shows meanwhile. A failure
// stops the copy where it happened (files already copied stay) and is raised as an rt::Error.
void BACKUPDATABASE();

namespace backup {

// The folder that dated backups go into: the BackupRoot setting, else the folder holding BasePath.
QString backupRoot();
// root + "/" + "Backup ERP Software" + company name + the day as ddmmyyyy.
QString targetFolder(const QString &root, const QString &companyName, rt::Date day);
// Copies every file and folder under source into target (created when missing), replacing files
// of the same name; SQLite files through the backup API; "-journal", "-wal" and "-shm" files
// skipped. Refuses a target inside the source. Returns the number of files copied.
int copyFolder(const QString &source, const QString &target);
// Copies one SQLite database as a consistent snapshot; the target is replaced whole.
void copyDatabase(const QString &source, const QString &target);
// True when the file begins with SQLite's header.
bool isSqliteFile(const QString &path);

// On a database server: the program's databases there (the user database and every year's), by
// schema name in name order.
QStringList serverDatabases(const QString &serverText);
// Writes a pg_dump of each of them into the folder as <schema>.sql, and the functions and types
// they stand on as server-library.sql (for a restore into a new server database). Returns how
// many databases were dumped; a failed dump raises, its file removed.
int dumpServerDatabases(const QString &serverText, const QString &folder);

// The last target folder BACKUPDATABASE wrote (the backup screen shows it in txtpath).
QString lastTarget();

} // namespace backup
