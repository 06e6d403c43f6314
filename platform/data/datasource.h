#pragma once
// Data sources by name, in place of ODBC's: a name such as "ERP" resolves to a database file.

#include <QString>

namespace data {

void addDataSource(const QString &name, const QString &file);
void removeDataSource(const QString &name);
bool hasDataSource(const QString &name);
QString resolveDataSource(const QString &name); // empty when unknown (without regard to case)
void clearDataSources();

} // namespace data
