#pragma once
// One-call database helpers of every screen, on the company connection of the chosen year, and
// the common error exit of every event handler.
//
// Each procedure keeps its own error rule:
//   swallowed (the no-row value comes back): GetNumberValue, GetNumber, GetFlag;
//   reported through ShowErrorMessage:       FillCombo, FillComboCodeName, GetTextValue, GetDateValue;
//   passed on to the caller (rt::Error):     GetNumberStrict, GetNextNumber, RecordExists,
//                                            OpenSharedRecordset, LoadSearchSetting.
//
// Statements are complete SQL texts built by the callers. Typed values go in the params overloads
// as bound parameters; the legacy rewriting below touches the statement's own words only, never a
// quoted literal and never a parameter.

#include "platform/data/connection.h"
#include "platform/runtime/error.h"
#include "platform/runtime/variant.h"

#include <QString>

namespace forms {
class ComboBox;
class ListBox;
} // namespace forms

// The common error exit: error 3709 (closed connection) shows the fixed connection text with the
// information icon, any other error its description with the critical icon, an empty description
// nothing. The box bears the program's title.
void ShowErrorMessage(long number, const QString &description);
void ShowErrorMessage(const rt::Error &error);

// Fills the list with the trimmed, non-null values of the field; " order by " and the field is
// appended when the statement has no "order". The list keeps what was added before an error.
void FillCombo(forms::ComboBox &list, const QString &statement, const QString &field,
               const data::Params &params = {});
void FillCombo(forms::ListBox &list, const QString &statement, const QString &field,
               const data::Params &params = {});

// Fills the combo with "name=>code" items, in the statement's own order.
void FillComboCodeName(forms::ComboBox &combo, const QString &statement, const QString &nameField,
                       const QString &codeField, const data::Params &params = {});

// One value of the first row. No row and Null give the values in brackets.
double GetNumberValue(const QString &statement, const QString &field, const data::Params &params = {}); // (0)
QString GetTextValue(const QString &statement, const QString &field, const data::Params &params = {});  // ("")
// A column of the one settings row (Utility) as text, through GetTextValue ("" for Null).
QString UtilitySetting(const char *column);
double GetNumber(const QString &statement, const QString &field, const data::Params &params = {});      // (0)
// GetNumber whose errors reach the caller: a sum that failed never reads as 0.
double GetNumberStrict(const QString &statement, const QString &field, const data::Params &params = {});
bool GetFlag(const QString &statement, const QString &field, const data::Params &params = {});          // (False)
// Null gives today; no row, or an error, the zero date 30/12/1899.
rt::Date GetDateValue(const QString &statement, const QString &field, const data::Params &params = {});

// The first column of a SELECT MAX(...) plus one; 1 for no row or Null.
std::int32_t GetNextNumber(const QString &statement, const data::Params &params = {});
// The same inside a save that holds the table's numbering lock already (LockNumbering, or
// EntryScreen::lockNumberingHoldingMasters): the read alone.
std::int32_t GetNextNumberHeld(const QString &statement, const data::Params &params = {});
bool RecordExists(const QString &statement, const data::Params &params = {});

// Replaces run::SharedRecordset with a new static recordset on the statement.
void OpenSharedRecordset(const QString &statement, const data::Params &params = {});

// Opens "Select * from Utility" into run::UtilityRecordset and sets run::SearchEnabled from its
// Search column when there is a row.
void LoadSearchSetting();

// Drops run::WorkRecordset12 (before the company connection is replaced).
void ReleaseWorkRecordset();

// The compatibility layer for screens written against the old customer, supplier and
// sub-contractor masters: statements naming them are turned into the one party master.
namespace legacy {

struct Query {
    QString statement;
    QString field;      // the (name) field read afterwards
    QString codeField;  // FillComboCodeName only
};

// What each procedure runs and reads. rewriteForFillCombo includes the appended ordering.
Query rewriteForFillCombo(const QString &statement, const QString &field);
Query rewriteForFillComboCodeName(const QString &statement, const QString &nameField, const QString &codeField);
Query rewriteForGetNumberValue(const QString &statement, const QString &field);
Query rewriteForGetTextValue(const QString &statement, const QString &field);

} // namespace legacy
