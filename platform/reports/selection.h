#pragma once
// The record-selection language the screens write ("{InvHead.chlnno}=12 and
// {InvHead.chlndt}>=Date(2008,04,01)"), turned into an SQL condition with bound values.
// No typed value ever reaches the SQL text: every literal becomes a parameter.

#include "platform/data/connection.h"

#include <QString>
#include <functional>

namespace reports {

// Maps {Table.Field} to an SQL expression; raises rt::Error (FieldNotKnown) naming the field when
// the template does not hold it.
using FieldResolver = std::function<QString(const QString &table, const QString &field)>;
// The value of {@name} inside a selection; raises when the name is not known.
using FormulaLookup = std::function<rt::Variant(const QString &name)>;

struct Condition {
    QString sql;        // empty when the formula is empty: every row
    data::Params params;
    bool isEmpty() const { return sql.isEmpty(); }
};

// Raises rt::Error (err::FormulaError) with the place and the cause when the text is outside the
// language, e.g. "{ComplaintEntry.complaintno}=" with nothing after the "=".
Condition parseSelection(const QString &formula, const FieldResolver &resolveField,
                         const FormulaLookup &lookupFormula = {});

} // namespace reports
