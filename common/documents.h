#pragma once
// What the InvHead documents (material receipt, issue slip and the other job-work papers) share of their
// screens: the numbers of a kind of InvHead document, and the find frame's conditions and list.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace forms {
class ComboBox;
class Label;
} // namespace forms
namespace grid {
class FlexGrid;
}

namespace documents {

// The next entry number of InvHead: its largest plus one (1 for an empty table).
std::int32_t NextEntryNumber(data::Connection &connection);

// The next document number of a kind: the largest chlnno of the kind's rows dated from `from`
// (no lower bound when not given) to `to`, both days included, plus one; 1 for none. Every
// company of the file counts, unless `company` names one.
std::int32_t NextDocumentNumber(data::Connection &connection, const QString &entrytype, const QString &invtype,
                                std::optional<rt::Date> from, rt::Date to,
                                std::optional<std::int32_t> company = std::nullopt);

// A find list's statement, its conditions added one by one, each value bound.
class FindQuery {
public:
    explicit FindQuery(QString select, data::Params params = {});
    // " and " + condition, with the values of its "?".
    void add(const QString &condition, const data::Params &values);
    // The number range of two boxes: an empty end takes the other's text (the boxes show the
    // copy); each filled end bounds `column` by its numeric value. True when a number was given.
    bool numberRange(forms::ComboBox &from, forms::ComboBox &to, const QString &column);
    QString statement(const QString &orderBy) const;
    const data::Params &params() const { return m_params; }

private:
    QString m_sql;
    data::Params m_params;
};

// Empties the list down to its heading row and adds one row per row of the statement, a date
// written dd/mm/yyyy, a Null as an empty cell; the count label (when given) then reads
// "Records Found : " and the number of rows. Errors reach the caller.
int FillFindList(grid::FlexGrid &list, forms::Label *count, data::Connection &connection, const QString &sql,
                 const data::Params &params);

// How a list writes its cells where it differs from the plain fill: the columns shown as a day
// only (dd/mm/yyyy, any time dropped) and texts with their outer blanks trimmed.
struct FindListCells {
    std::vector<int> dayColumns;
    bool trimmed = false;
};
int FillFindList(grid::FlexGrid &list, forms::Label *count, data::Connection &connection, const QString &sql,
                 const data::Params &params, const FindListCells &cells);

// The vehicle lookup of the challans and receipts: the distinct non-blank vehicle numbers, the
// search starting with the key typed. The number chosen, or with no choice what was typed in the
// search box (a new vehicle); `chosen` says which.
QString PickVehicle(bool *chosen = nullptr);

} // namespace documents
