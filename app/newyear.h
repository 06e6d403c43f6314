#pragma once
// The creation of a new financial year: backup, a snapshot copy of the year before into the new
// year's file, the new year's row in both databases, the clearing of what must not pass into the
// new year, and the end of the run. The files are named from the period typed: the year
// 01/04/2013-31/03/2014 is made from ERPdata2013.mdb into ERPdata2014.mdb. An existing target is
// never replaced.

#include "platform/runtime/variant.h"

#include <QString>

// The click of "ADD NEW" and OK on an empty year list. When it completes, the run has ended.
void CreateNewFinancialYear();

// Deletes from the new file (the run's company connection) the delivery challans and issue slips
// that have lines, every production, voucher and ledger row, and the opening rows dated otherwise
// than run::YearStartDate. A table that the file does not hold has nothing to carry and is passed.
void ClearNewYearData();

namespace newyear {

// The source and target files of the period's year (start year and end year).
QString sourceFile(rt::Date yearStart);
QString targetFile(rt::Date yearEnd);

// What the creation did, for the closing message and for tests.
struct Outcome {
    bool created = false;
    QString message;
};
// The steps after the period was accepted and YearStartDate/YearEndDate set; tells the user the
// outcome unless it is a success (the caller then ends the run).
Outcome createYear(const QString &period);

} // namespace newyear
