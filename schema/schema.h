#pragma once
// The system's databases made from the table scripts of this folder (both/, user/, company/ and
// temp/, built into the program as resources).

#include "platform/data/connection.h"

#include <QStringList>

namespace schema {

// Creates a new database file with the tables of both/ and user/ or company/; refuses a file that
// exists.
void createUserDatabase(const QString &path);
void createCompanyDatabase(const QString &path);

// Opens the company file, attaches the user database as "usr" (one transaction writes both)
// and creates the connection's TEMP work tables of temp/.
void openCompanyConnection(data::Connection &connection, const QString &companyFile, const QString &userFile);

// A file made by an earlier build keeps the tables and indexes it was made with: each table the
// company scripts name that the file lacks is made, and each index it lacks, or holds with another
// definition, is made again. Returns how many indexes were made; one that cannot be made is left
// as the file has it.
int bringIndexesUpToDate(data::Connection &connection);
// The same for the groups of the chart: a file without a "Stock-in-hand" group gets it under
// "Current Assets" with the next code; the groups it has keep their codes. True when it was made.
bool bringGroupsUpToDate(data::Connection &connection);

// The scripts of one folder ("user", "company", "temp"), as resource paths in name order.
QStringList scriptFiles(const QString &folder);
QString scriptText(const QString &resourcePath);

} // namespace schema
