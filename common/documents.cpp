#include "common/documents.h"

#include "common/frmfind.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <QStringList>
#include <vector>

namespace documents {

std::int32_t NextEntryNumber(data::Connection &cn)
{
    return std::int32_t(cn.scalar(QStringLiteral("select max(ENTRYNO) from InvHead")).toDoubleOr(0)) + 1;
}

std::int32_t NextDocumentNumber(data::Connection &cn, const QString &entrytype, const QString &invtype,
                                std::optional<rt::Date> from, rt::Date to, std::optional<std::int32_t> company)
{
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
    m_sql += QStringLiteral(" and ") + condition;
    m_params.insert(m_params.end(), values.begin(), values.end());
}

bool FindQuery::numberRange(forms::ComboBox &from, forms::ComboBox &to, const QString &column)
{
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
    data::Recordset rs(cn, sql, params);
    std::vector<QStringList> rows;
    const int columns = rs.fieldCount();
    for (; !rs.EOF(); rs.MoveNext()) {
        QStringList cells;
        cells.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const rt::Variant v = rs.value(c);
            cells << (v.isNull() ? QString() : rt::CStr(v));
        }
        rows.push_back(std::move(cells));
    }
    list.setRows(list.FixedRows());
    list.setRedraw(false);
    // The cells as read, not joined into a line and split again.
    for (QStringList &row : rows)
        list.AddRow(std::move(row));
    list.setRedraw(true);
    if (count)
        count->setCaption(QStringLiteral("Records Found : ") + QString::number(rows.size()));
    return int(rows.size());
}

QString PickVehicle(bool *chosen)
{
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
