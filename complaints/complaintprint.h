#pragma once
// The prints of the complaint and feedback screens on the main window's report control, in the
// order the control takes its settings: discard saved data, selection, formula 0, report file
// (under BasePath's Reports folder), window title, action 1. Raises "Object required" without a
// report control.

#include <QString>

namespace complaints {

void printOnMainReport(const QString &reportFile, const QString &selection, const QString &formula,
                       const QString &title);

} // namespace complaints
