#pragma once
// Formula texts as the screens hand them to the control: "x='From 01/04/2008 To 30/04/2008'",
// "issuetoal=1234.5 ", "drop=", "MonthYr=datevalue('04/2008')". A template shows them as {@name}.

#include "platform/runtime/variant.h"

#include <QString>
#include <map>
#include <optional>

namespace reports {

struct FormulaText {
    QString name;        // as written; matched to {@name} without regard to case
    rt::Variant value;   // a text, a number, a date, or the empty text
};

// nullopt for a text that is empty or all blanks (an unused slot). A quoted value runs to the
// last quote, so a name such as O'Neil inside it stays whole. Raises rt::Error (FormulaError) for a
// text with no name or a value that is neither quoted, a number, nor datevalue('...').
std::optional<FormulaText> parseFormulaText(const QString &text);

// Names folded to lower case; a later slot with the same name wins.
using FormulaValues = std::map<QString, rt::Variant>;

} // namespace reports
