/*
 * Reads and writes text values in the program's INI file, with "settings/" put before each key.
 * Every call opens its own QSettings, so nothing is cached here between calls; the named readers
 * pass a fixed key to value().
 */
#include "state/settings.h"

#include "platform/system/system.h"

#include <QSettings>

namespace app::settings {

namespace {
QString settingsFile() { return sys::programFolder() + QStringLiteral("/tavrin.ini"); }
} // namespace

QString value(const QString &key, const QString &fallback)
{
    QSettings s(settingsFile(), QSettings::IniFormat);
    return s.value(QStringLiteral("settings/") + key, fallback).toString();
}

void setValue(const QString &key, const QString &text)
{
    QSettings s(settingsFile(), QSettings::IniFormat);
    s.setValue(QStringLiteral("settings/") + key, text);
    s.sync();
}

QString CompanyDsnUser() { return value(QStringLiteral("CompanyDsnUser")); }
QString CompanyDsnPassword() { return value(QStringLiteral("CompanyDsnPassword")); }
QString ReportDatabasePassword() { return value(QStringLiteral("ReportDatabasePassword")); }
QString BackupRoot() { return value(QStringLiteral("BackupRoot")); }
// Trimmed so that a value of blanks alone counts as empty.
QString DatabaseServer() { return value(QStringLiteral("DatabaseServer")).trimmed(); }

} // namespace app::settings
