#pragma once
// Reads whose failure is not a value: a switch, flag or number that feeds an amount or a save.
// Only a missing row or column reads as off; every other failure (a file another desk holds, a
// lost connection) reaches the caller.

#include "platform/data/connection.h"
#include "platform/runtime/error.h"

#include <QString>
#include <initializer_list>
#include <vector>

// A column of the settings row (Utility) on that connection, trimmed: "" when the file has no
// row or lacks the column (the switch is off).
QString UtilitySettingStrict(data::Connection &connection, const QString &column);
// Several columns of it in one read, in the order named, each as UtilitySettingStrict reads it.
std::vector<QString> UtilitySettingsStrict(data::Connection &connection, std::initializer_list<const char *> columns);
// Whether the error is a statement naming a column the file lacks.
bool isMissingColumn(const rt::Error &error);
// GetFlag whose errors reach the caller: a flag that could not be read is not False.
bool GetFlagStrict(const QString &statement, const QString &field, const data::Params &params = {});
