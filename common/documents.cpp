/*
 * Numbers InvHead documents and runs their find lists and vehicle lookup. The two numbering
 * functions take a lock and then read the largest number in use, so they belong inside the save
 * that inserts the row. A find grows a FindQuery condition by condition, then hands its statement
 * and params to FillFindList, which opens the recordset before it touches the list, so a failing
 * statement leaves the old rows. PickVehicle talks to the find window through the shared
 * run::HelpResult and run::HelpSearchText.
 */
#include "common/documents.h"
#include "common/savelocks.h"

#include "common/frmfind.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <algorithm>
#include <QStringList>
#include <vector>

namespace documents {

std::int32_t NextEntryNumber(data::Connection &cn)
{
    // Locking before the read keeps two saves from both reading 41 as the largest number and both
    // using 42.
    LockNumbering(cn, QStringLiteral("InvHead"));
    return std::int32_t(cn.scalar(QStringLiteral("select max(ENTRYNO) from InvHead")).toDoubleOr(0)) + 1;
}

std::int32_t NextDocumentNumber(data::Connection &cn, const QString &entrytype, const QString &invtype,
                                std::optional<rt::Date> from, rt::Date to, std::optional<std::int32_t> company)
{
    // The series' own lock: saves of the table's other documents do not wait for it.
    LockNumbering(cn, QStringLiteral("InvHead"), invtype);
    // Each optional bound adds its text and its parameter together, so the values stay in the
    // order of the question marks. With number 7 dated 31 March and number 3 dated 2 April, asking
    // from 1 to 30 April gives 4, and asking without a lower bound gives 8.
    QString sql = QStringLiteral("select max(chlnno) from InvHead where entrytype=? and invtype=? and chlndt<=?");
    data::Params params{entrytype, invtype, to.datePart()};
    if (from) {
        sql += QStringLiteral(" and chlndt>=?");
        params.push_back(from->datePart());
    }
    if (company) {
        sql += QStringLiteral(" and clientcode=?");
        params.push_back(*company);
    }
    return std::int32_t(cn.scalar(sql, params).toDoubleOr(0)) + 1;
}

FindQuery::FindQuery(QString select, data::Params params) : m_sql(std::move(select)), m_params(std::move(params)) {}

void FindQuery::add(const QString &condition, const data::Params &values)
{
    // The select handed to the constructor must already have a where clause, as the condition is
    // joined to it with "and".
    m_sql += QStringLiteral(" and ") + condition;
    m_params.insert(m_params.end(), values.begin(), values.end());
}

bool FindQuery::numberRange(forms::ComboBox &from, forms::ComboBox &to, const QString &column)
{
    // 12 in one box and nothing in the other becomes 12 to 12, a search for one number. Two empty
    // boxes stay empty and add no condition.
    if (to.Text().isEmpty())
        to.setText(from.Text());
    if (from.Text().isEmpty())
        from.setText(to.Text());
    if (!from.Text().isEmpty())
        add(column + QStringLiteral(">=?"), {rt::Val(from.Text())});
    if (!to.Text().isEmpty())
        add(column + QStringLiteral("<=?"), {rt::Val(to.Text())});
    return !from.Text().isEmpty() || !to.Text().isEmpty();
}

QString FindQuery::statement(const QString &orderBy) const { return m_sql + QStringLiteral(" order by ") + orderBy; }

int FillFindList(grid::FlexGrid &list, forms::Label *count, data::Connection &cn, const QString &sql,
                 const data::Params &params)
{
    return FillFindList(list, count, cn, sql, params, FindListCells{});
}

int FillFindList(grid::FlexGrid &list, forms::Label *count, data::Connection &cn, const QString &sql,
                 const data::Params &params, const FindListCells &cells)
{
    data::Recordset rs(cn, sql, params);
    // The rows are read whole when the statement opens: the list takes as many rows at once and
    // each cell its text in place, with no row of texts built first.
    const int columns = std::min(rs.fieldCount(), list.Cols());
    const int fixed = list.FixedRows();
    const int found = int(rs.RecordCount());
    list.setRedraw(false);
    // Dropping the old rows first gives blank cells, which the loop below relies on when it skips
    // a Null.
    list.setRows(fixed);
    list.setRows(fixed + found);
    std::vector<char> day(size_t(std::max(columns, 0)), 0);
    for (int c : cells.dayColumns)
        if (c >= 0 && c < columns)
            day[size_t(c)] = 1;
    for (int r = fixed; !rs.EOF(); rs.MoveNext(), ++r)
        for (int c = 0; c < columns; ++c) {
            const rt::Variant v = rs.value(c);
            if (v.isNull())
                continue;
            if (day[size_t(c)])
                list.setTextMatrix(r, c, rt::DayText(v.toDate()));
            else if (cells.trimmed)
                list.setTextMatrix(r, c, rt::Trim(rt::CStr(v)));
            else
                list.setTextMatrix(r, c, rt::CStr(v));
        }
    list.setRedraw(true);
    if (count)
        count->setCaption(QStringLiteral("Records Found : ") + QString::number(found));
    return found;
}

QString PickVehicle(bool *chosen)
{
    // A choice left from an earlier lookup would otherwise read as picked when the user closes the
    // window without choosing.
    run::HelpResult.clear();
    run::HelpSearchText = run::LastKeyChar;
    // A blank vehicle is none, and as the first row it would hide the others.
    FrmFindWindow().ShowHelp(QStringLiteral("select distinct vehno from InvHead where vehno<>''"),
                             {{QStringLiteral("Vehicle No"), 5000}});
    const bool picked = !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty();
    if (chosen)
        *chosen = picked;
    return picked ? run::HelpResult.at(0) : run::HelpSearchText;
}

} // namespace documents
