#pragma once
// Production planning: the codes behind the names the planning screens show, the open mark of
// schedule lines, the balance a daily entry shows at a process and the production chart.
//
// A schedule line is open (PENDINGREM "N") exactly while no daily entry names its schedule, item
// and party; every write that can change that (a schedule's save, a daily entry's save and
// delete) calls markScheduleLines inside its own transaction.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>

namespace production {

// Codes by name, each compared whole after trimming; 0 for none.
int processByName(data::Connection &connection, const QString &name);
int machineByName(data::Connection &connection, const QString &name);
int partyByName(data::Connection &connection, const QString &name);
int employeeByName(data::Connection &connection, const QString &name);

// The next number of a head table (largest EntryNO plus one, 1 for none).
int nextEntryNumber(data::Connection &connection, const QString &table);

// Inside a save beside other desks': the lock of the schedule numbered `scheduleNo`, which its
// own save and delete and the daily entries naming it take before they read or mark its lines.
void lockSchedule(data::Connection &connection, int scheduleNo);

// Sets PENDINGREM of every line of the schedule: "Y" while a daily entry names the schedule, the
// line's item and its party, else "N".
void markScheduleLines(data::Connection &connection, int scheduleNo);
// Whether any daily entry is made against the schedule.
bool scheduleWorked(data::Connection &connection, int scheduleNo);

// The process sheet of an item for a party: the lowest-numbered one; 0 for none.
int processSheetOf(data::Connection &connection, int item, int party);

// "Bal Qty": the quantity the stored daily entries of the schedule accepted at the process.
double acceptedAtProcess(data::Connection &connection, int scheduleNo, int processCode);

// A grid's dd/mm/yyyy date cell as a date; Null for an empty or unreadable cell.
rt::Variant cellDate(const QString &text);
// A stored date as a grid cell shows it, dd/mm/yyyy; "" for Null.
QString dateCell(const rt::Variant &stored);

// Rebuilds CRMCHART (the connection's own) from the company's daily entries dated from `from` to
// `to`, in entry-number order, ten to a row, and writes the slot numbers (TYPE) of those entries
// and of the company's schedule lines; one transaction. The number of entries charted.
int buildChart(data::Connection &connection, int company, const rt::Date &from, const rt::Date &to);

} // namespace production
