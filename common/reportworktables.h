#pragma once
// EmptyReportWorkTables: the "&Refresh" of the stock statement, the outstanding register with due
// dates and the in-out registers. After "refresh data?" answered Yes it clears the report
// formulas seven times (each waits the one-second pause) and empties the seven report work
// tables of this connection, in order; a database error stops it at that table and is shown.
void EmptyReportWorkTables();
