#pragma once
// Error numbers of the report engine. They reach the screens as rt::Error, like the database's.

#include "platform/runtime/error.h"

namespace reports::err {
constexpr long CannotOpenReport = 20504;   // the template file is missing or unreadable
constexpr long TemplateError = 20512;      // the template's own text is not understood
constexpr long FormulaError = 20515;       // a selection formula or a formula text is refused
constexpr long FieldNotKnown = 20516;      // a field or table the template does not hold
constexpr long CannotWriteFile = 20526;    // the export file could not be written
} // namespace reports::err
