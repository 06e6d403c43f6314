#pragma once
// Lays the rows of a run out on pages by the template's bands: groups with their headers and
// footers and totals, sub data sets, page headers and footers, page numbers.

#include "platform/reports/formulas.h"
#include "platform/reports/pagemodel.h"
#include "platform/reports/reporttemplate.h"

#include <QDateTime>
#include <QStringList>
#include <map>
#include <vector>

namespace reports {

struct RowSet {
    QStringList columns;
    std::vector<std::vector<rt::Variant>> rows;
    int column(const QString &name) const; // without regard to case; -1 when absent
};

// Rows of every data set, by lower-case data set name.
using ReportRows = std::map<QString, RowSet>;

struct LayoutInput {
    const ReportTemplate *report = nullptr;
    const ReportRows *rows = nullptr;
    FormulaValues formulas;      // lower-case names
    QString reportTitle;         // empty: the template's title
    QString windowTitle;
    QDateTime printTime = QDateTime::currentDateTime();
};

// Raises rt::Error (FieldNotKnown) naming a column that a band shows and no data set holds.
Document layoutReport(const LayoutInput &input);

} // namespace reports
