#pragma once
// Inspection notes: an inward inspection ("INRM") of a goods-inward line, or a finished goods
// inspection ("INFG") of a production batch, each a GINHead row with one GINdetl row per test.
// A save or delete writes the note, its tests and the pending state of what it inspects in one
// transaction, its numbers taken inside it.
//
// Pending state. Inward: the inspected line is the note line whose entry number and srno the
// inspection keeps (inspentryno, inspsrno), so a note carrying one item on two lines has each
// inspected on its own; a line waits (rem "Y", pendingqi the rest) until its inspections have
// accepted its ok quantity, and it is billable as far as they accepted it. An inspection stored
// without a srno counts for the note's first line of its item. Finished goods: the wipHeader rows of the product and batch wait (rem "Y")
// until the inspections of the product and batch have accepted the quantity of the first of them.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace quality {

inline const QString InwardKind = QStringLiteral("INRM");
inline const QString FinishedKind = QStringLiteral("INFG");

struct TestRow {
    QString test;
    QString method;
    QString grade;
    QString result;
    QString remark;
};

struct Inspection {
    QString kind = InwardKind;
    std::int32_t entryNo = 0;     // the inspection being changed; a new one takes its number in the save
    std::int32_t noteEntry = 0;   // inward: the inspected note
    std::int32_t noteLine = 0;    // inward: the srno of the inspected line
    double ginNo = 0;             // inward: the note's number; finished goods: the batch
    rt::Date ginDate;
    QString challanNo;
    rt::Date challanDate;
    QString supplier;
    QString poNo;
    rt::Date poDate;
    QString partNo;
    QString description;
    double offered = 0;
    double accepted = 0;
    double rejected = 0;
    QString verdict;
    // Inward: the QI number as typed, and whether it is the untouched proposal.
    double qiNo = 0;
    bool qiProposed = false;
    rt::Date qiDate;
    std::vector<TestRow> tests;
};

struct InspectionSave {
    bool saved = false;
    QString refusal;   // why nothing was written
    std::int32_t entryNo = 0;
    double qiNo = 0;
};

// The next QI number of the inward inspections dated in the year.
double nextQiNumber(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd);
// The next batch number of the finished goods inspections dated in the year.
double nextInspectedBatch(data::Connection &connection, const rt::Date &yearStart, const rt::Date &yearEnd);

InspectionSave saveInspection(data::Connection &connection, const Inspection &inspection, bool editing);
// False when no inspection of the kind has the number.
bool deleteInspection(data::Connection &connection, const QString &kind, std::int32_t entryNo);

// The lookups of what waits for inspection: the goods-inward lines of the company (any note kind)
// and the production batches.
QString pendingLinesStatement(std::int32_t company);
QString pendingBatchesStatement();

// The pending state recomputed from the inspections stored.
void recomputeInwardLine(data::Connection &connection, std::int32_t noteEntry, std::int32_t noteLine);
void recomputeBatch(data::Connection &connection, std::int32_t item, double batch);

} // namespace quality
