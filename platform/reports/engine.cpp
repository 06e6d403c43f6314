/*
 * Turns each data set of a report template into one SQL statement with bound parameters, reads its
 * rows and passes them all to the layout. buildQuery has parseSelection translate the selection
 * formula, with resolve supplying the columns and lookup the formula values. The condition goes in
 * at $selection when the SQL has that marker; otherwise the whole statement is wrapped and
 * filtered from outside. Text order and parameter order must agree throughout, because values are
 * bound to plain question marks by position.
 */
#include "platform/reports/engine.h"

#include "platform/data/recordset.h"
#include "platform/reports/reporterror.h"

#include <QRegularExpression>

namespace reports {
namespace {

const QString SelectionMarker = QStringLiteral("$selection");

QStringList columnsOf(data::Connection &c, const QString &table)
{
    QStringList out;
    data::Recordset rs(c, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    while (!rs.EOF()) {
        out << rs.value(0).toString();
        rs.MoveNext();
    }
    return out;
}

// LIMIT 0 yields the column names of a statement used as a subquery without fetching a row.
QStringList resultColumns(data::Connection &c, const QString &sql, const data::Params &params)
{
    data::Recordset rs(c, QStringLiteral("SELECT * FROM (%1) LIMIT 0").arg(sql), params);
    QStringList out;
    for (int i = 0; i < rs.fieldCount(); ++i)
        out << rs.fieldName(i);
    return out;
}

// Returns the name as the database spells it, or an empty text, which the callers test for.
QString findName(const QStringList &names, const QString &name)
{
    for (const auto &n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

[[noreturn]] void notKnown(const ReportTemplate &r, const QString &what)
{
    rt::raise(err::FieldNotKnown, QStringLiteral("The selection formula names %1, which the report "
                                                 "\"%2\" does not hold")
                                      .arg(what, r.fileName));
}

// The run's own value wins over the template's default. With neither, a name in the selection
// raises (mustExist), while one in a data set's SQL is bound as empty text.
rt::Variant formulaValue(const ReportTemplate &r, const RunSettings &s, const QString &name,
                         bool mustExist)
{
    const QString key = name.toLower();
    auto it = s.formulas.find(key);
    if (it != s.formulas.end())
        return it->second;
    auto d = r.formulaDefaults.find(key);
    if (d != r.formulaDefaults.end())
        return d->second;
    if (mustExist)
        rt::raise(err::FormulaError, QStringLiteral("The formula {@%1} has no value").arg(name));
    return QString();
}

// Replaces {@name} by bound parameters, in the order they appear.
QString bindFormulas(const QString &sql, const ReportTemplate &r, const RunSettings &s,
                     data::Params &params, const QString &selectionSql,
                     const data::Params &selectionParams)
{
    static const QRegularExpression token(
        QStringLiteral("\\{@\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\}|\\$selection"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    int last = 0;
    auto it = token.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        out += sql.mid(last, m.capturedStart() - last);
        // Group 1 is filled only by {@name}, so an empty one means $selection. "a = {@x} AND
        // $selection" with the selection "b > ?" becomes "a = ? AND (b > ?)", x's value first and
        // the selection's after it.
        if (m.captured(1).isEmpty()) {
            out += QLatin1Char('(') + selectionSql + QLatin1Char(')');
            params.insert(params.end(), selectionParams.begin(), selectionParams.end());
        } else {
            out += QLatin1Char('?');
            rt::Variant v = formulaValue(r, s, m.captured(1), false);
            if (v.isDate())
                v = v.toDate().toIso();
            params.push_back(v);
        }
        last = int(m.capturedEnd());
    }
    out += sql.mid(last);
    return out;
}

} // namespace

DataSetQuery buildQuery(data::Connection &connection, const ReportTemplate &report,
                        const DataSetDef &dataSet, const RunSettings &settings)
{
    // Told by address: dataSet must be the element of report.dataSets itself, since a copy would
    // lose the selection.
    const bool isMain = &dataSet == &report.dataSets.front();
    const QString formula = isMain ? settings.selectionFormula : QString();
    const bool marked = dataSet.sql.contains(SelectionMarker, Qt::CaseInsensitive);

    auto tableOf = [&](const QString &table) -> const std::pair<QString, QString> * {
        for (const auto &t : dataSet.tables)
            if (t.first.compare(table, Qt::CaseInsensitive) == 0
                || t.second.compare(table, Qt::CaseInsensitive) == 0)
                return &t;
        return nullptr;
    };

    std::map<QString, QStringList> tableColumns;
    QStringList wrappedColumns;
    bool wrappedRead = false;
    const QString wrapAlias = QStringLiteral("tavrin_rows");

    // Turns {table.field} into a quoted column. With the marker the condition sits inside the
    // statement, where the table's own alias is in reach; without it only the wrapped result's
    // columns can be named.
    const FieldResolver resolve = [&](const QString &table, const QString &field) -> QString {
        const auto *t = tableOf(table);
        if (!t && (marked || !dataSet.tables.empty()))
            notKnown(report, QStringLiteral("the table \"%1\" (in {%1.%2})").arg(table, field));
        if (marked) {
            auto &cols = tableColumns[t->first.toLower()];
            if (cols.isEmpty())
                cols = columnsOf(connection, t->first);
            const QString col = findName(cols, field);
            if (col.isEmpty())
                notKnown(report, QStringLiteral("the field {%1.%2}").arg(table, field));
            return t->second + QLatin1Char('.') + data::Connection::quoteName(col);
        }
        // Read once, and only if the selection names a field. The parameters bound here serve this
        // probe; the final statement binds its own.
        if (!wrappedRead) {
            data::Params p;
            const QString inner = bindFormulas(dataSet.sql, report, settings, p, {}, {});
            wrappedColumns = resultColumns(connection, inner, p);
            wrappedRead = true;
        }
        const QString col = findName(wrappedColumns, field);
        if (col.isEmpty())
            notKnown(report, QStringLiteral("the field {%1.%2}").arg(table, field));
        return wrapAlias + QLatin1Char('.') + data::Connection::quoteName(col);
    };
    const FormulaLookup lookup = [&](const QString &name) {
        return formulaValue(report, settings, name, true);
    };

    const Condition cond = parseSelection(formula, resolve, lookup);
    DataSetQuery q;
    if (marked) {
        q.sql = bindFormulas(dataSet.sql, report, settings, q.params,
                             cond.isEmpty() ? QStringLiteral("1=1") : cond.sql, cond.params);
    } else {
        q.sql = bindFormulas(dataSet.sql, report, settings, q.params, QStringLiteral("1=1"), {});
        if (!cond.isEmpty()) {
            // One arg call fills all three places, so a "%1" within the SQL, as in a LIKE pattern,
            // is left alone. The condition's parameters follow the inner ones because WHERE comes
            // after the subquery.
            q.sql = QStringLiteral("SELECT * FROM (%1) AS %2 WHERE %3").arg(q.sql, wrapAlias, cond.sql);
            q.params.insert(q.params.end(), cond.params.begin(), cond.params.end());
        }
    }
    return q;
}

ReportRows readReportData(data::Connection &connection, const ReportTemplate &report,
                          const RunSettings &settings)
{
    ReportRows out;
    for (const auto &ds : report.dataSets) {
        const DataSetQuery q = buildQuery(connection, report, ds, settings);
        RowSet set;
        try {
            // Each row straight from the statement into the report's rows, once.
            data::Recordset rs(connection, q.sql, q.params, data::CursorType::ForwardOnly);
            const int n = rs.fieldCount();
            for (int i = 0; i < n; ++i)
                set.columns << rs.fieldName(i);
            // Reserves no rows but fixes the row width, which appendRow needs before the first
            // row.
            set.rows.reserve(0, std::size_t(n));
            while (!rs.EOF()) {
                rs.values(set.rows.appendRow());
                rs.MoveNext();
            }
        } catch (const rt::Error &e) {
            // Keeps the error's number and adds which report and data set failed; errors from
            // buildQuery arise outside this try and pass unchanged.
            rt::raise(e.number(), QStringLiteral("Report \"%1\", data set \"%2\": %3")
                                      .arg(report.fileName, ds.name, e.description()));
        }
        // The layout looks data sets up by lower-case name.
        out[ds.name.toLower()] = std::move(set);
    }
    return out;
}

Document runReport(data::Connection &connection, const ReportTemplate &report,
                   const RunSettings &settings)
{
    const ReportRows rows = readReportData(connection, report, settings);
    LayoutInput in;
    in.report = &report;
    in.rows = &rows;
    in.formulas = settings.formulas;
    in.reportTitle = settings.reportTitle;
    in.windowTitle = settings.windowTitle;
    return layoutReport(in);
}

} // namespace reports
