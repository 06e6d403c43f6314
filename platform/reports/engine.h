#pragma once
// One run of a report: the data sets read through the company connection (so the connection's
// work tables are seen), the selection ANDed into the main set, then the pages laid out.

#include "platform/data/connection.h"
#include "platform/reports/layout.h"
#include "platform/reports/selection.h"

namespace reports {

struct RunSettings {
    QString selectionFormula;
    FormulaValues formulas;     // lower-case names
    QString reportTitle;
    QString windowTitle;
};

// The SQL of one data set with its parameters, as it is sent ({@name} and $selection bound).
struct DataSetQuery {
    QString sql;
    data::Params params;
};

// Builds the main data set's statement; raises rt::Error for a selection outside the language or
// a field the template's tables do not hold.
DataSetQuery buildQuery(data::Connection &connection, const ReportTemplate &report,
                        const DataSetDef &dataSet, const RunSettings &settings);

// Reads every data set, then lays out the pages. Every row is read before this returns.
ReportRows readReportData(data::Connection &connection, const ReportTemplate &report,
                          const RunSettings &settings);
Document runReport(data::Connection &connection, const ReportTemplate &report,
                   const RunSettings &settings);

} // namespace reports
