#pragma once
// The program's one application object of the number and date library, and the date literal
// that every dated SQL statement is built with.

#include "pellucan/pellucan.h"

#include <QString>

// The one instance, created through the class registration on the first call and kept for the
// rest of the run. When it cannot be created (the library not registered or not loadable) the
// call raises the run time's error 429, which the calling screen's error exit shows.
pellucan::_clsPellucan &NumberDateObject();

// "datevalue('" + para without its outer blanks + "')", through NumberDateObject.
QString FuncGetDateString(const QString &para);

// Raises the run-time error for a failed call of the library: the thread's error info when the
// library left one (a run-time error of the library keeps its own number), else the bare code.
void RaiseComFailure(com::HRESULT hr);

namespace numberdate_testing {
// Drops the instance so a test can create it again against another registration.
void forgetInstance();
} // namespace numberdate_testing
