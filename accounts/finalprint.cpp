/*
 * Turns a statement already on the screen into rows of tmpcommen and prints them through the main
 * window's report control. fillGriddtlsave first calls writeStatementRows, which empties the table
 * and sends headings, grid lines and totals one by one through a Writer; then the formulas and the
 * template are set and the report is started. No line number is stored, so the order of the
 * inserts is the one record of the print order.
 */
#include "accounts/finalprint.h"

#include "common/gridhelpers.h"
#include "platform/data/connection.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/flexgrid.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <array>
#include <optional>

namespace accounts {

namespace {

// One row of tmpcommen: the columns a1..a11 that are set.
using Row = std::array<std::optional<QString>, 12>;

class Writer {
public:
    explicit Writer(data::Connection &cn) : m_cn(cn) {}
    // Builds the insert from the set columns alone: a row holding just column 6 becomes "insert
    // into tmpcommen (a6) values (?)". Texts are bound as values, so a quote in a ledger's name
    // does not break the statement. Index 0 of a Row has no column and is skipped.
    void add(const Row &row)
    {
        QStringList columns;
        data::Params values;
        for (int i = 1; i < 12; ++i)
            if (row[size_t(i)]) {
                columns << QStringLiteral("a%1").arg(i);
                values.push_back(*row[size_t(i)]);
            }
        // An insert with an empty column list is not valid SQL, so a blank line takes this form.
        if (columns.isEmpty()) {
            m_cn.execute(QStringLiteral("insert into tmpcommen default values"));
            return;
        }
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        m_cn.execute(QStringLiteral("insert into tmpcommen (") + columns.join(QLatin1Char(',')) +
                         QStringLiteral(") values (") + marks.join(QLatin1Char(',')) + QStringLiteral(")"),
                     values);
    }
    void text(int column, const QString &value)
    {
        Row r;
        r[size_t(column)] = value;
        add(r);
    }
    void blank(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            add(Row{});
    }

private:
    data::Connection &m_cn;
};

// A line with no text in column 1 or column 2 is left out of the print; the key in column 0 does
// not count.
bool printed(const grid::FlexGrid &g, int row) { return !g.TextMatrix(row, 1).isEmpty() || !g.TextMatrix(row, 2).isEmpty(); }

// Expenses, income, liabilities, assets: columns 6 to 11, the amount of column 7 only when not zero.
void statementDetail(Writer &w, const grid::FlexGrid *g)
{
    if (!g)
        return;
    for (int r = 1; r < g->Rows(); ++r) {
        if (!printed(*g, r))
            continue;
        Row row;
        for (int c = 6; c <= 11; ++c)
            row[size_t(c)] = g->TextMatrix(r, c);
        // An amount such as "0.00" prints as a gap. The column is given an empty text, not reset,
        // so it still appears in the insert.
        if (rt::Val(g->TextMatrix(r, 7)) == 0)
            row[7] = QString();
        w.add(row);
    }
}

// The trial balance: the particular, the debit and the credit column.
void trialDetail(Writer &w, const grid::FlexGrid *g)
{
    if (!g)
        return;
    for (int r = 1; r < g->Rows(); ++r) {
        if (!printed(*g, r))
            continue;
        // Grid columns move up by one: 1, 2 and 3 become a2, a3 and a4.
        Row row;
        row[2] = g->TextMatrix(r, 1);
        row[3] = g->TextMatrix(r, 2);
        row[4] = g->TextMatrix(r, 3);
        w.add(row);
    }
}

QString shortDate(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

} // namespace

void writeStatementRows(data::Connection &cn, const StatementPrint &p)
{
    cn.execute(QStringLiteral("delete from tmpcommen"));
    Writer w(cn);
    const QString separator = QStringLiteral(" ") + QString(87, QLatin1Char('-'));
    switch (p.statement) {
    case Statement::ProfitAndLoss:
        w.text(6, QStringLiteral("Expenses"));
        statementDetail(w, p.first);
        w.text(6, QStringLiteral("     Expenses Total  = ") + p.firstTotal);
        w.blank();
        w.text(6, separator);
        w.blank(2);
        w.text(6, QStringLiteral("Income"));
        statementDetail(w, p.second);
        w.text(6, QStringLiteral("     Income Total  = ") + p.secondTotal);
        w.blank();
        w.text(6, QString(43, QLatin1Char(' ')) + QStringLiteral("Profit Total  = ") + p.profit);
        break;
    case Statement::BalanceSheet:
        w.text(6, QStringLiteral("Liabilities"));
        statementDetail(w, p.first);
        w.blank();
        w.text(6, QStringLiteral("Liabilities Total  = ") + p.firstTotal);
        w.blank();
        w.text(6, separator);
        w.blank();
        w.text(6, QStringLiteral("Assets"));
        statementDetail(w, p.second);
        w.blank();
        w.text(6, QStringLiteral(" Assets Total  = ") + p.secondTotal);
        break;
    // The trial balance has a single grid, printed under the first heading; the second heading is
    // followed by its total alone.
    case Statement::TrialBalance:
        w.text(2, QStringLiteral("Liabilities"));
        trialDetail(w, p.first);
        w.text(3, QStringLiteral("Liabilities Total  = ") + p.firstTotal);
        w.blank(4);
        w.text(2, QStringLiteral("Assets"));
        w.text(3, QStringLiteral("Assets Total  = ") + p.secondTotal);
        w.blank();
        break;
    }
}

void fillGriddtlsave(data::Connection &cn, const StatementPrint &p)
{
    writeStatementRows(cn, p);
    // The trial balance sets no formula 1, so a title from an earlier report would otherwise stay.
    ClearReportFormulas();
    reports::ReportControl &report = *run::MainReportControl;
    // Makes the report read tmpcommen again instead of showing data kept with the template.
    report.setDiscardSavedData(true);
    report.setSelectionFormula(QString());
    report.setFormulas(0, QStringLiteral("x=' From -") + shortDate(p.from) + QStringLiteral(" To- ") + shortDate(p.to) +
                              QStringLiteral("'"));
    if (p.statement == Statement::ProfitAndLoss)
        report.setFormulas(1, QStringLiteral("y='Profit & Loss A/c'"));
    else if (p.statement == Statement::BalanceSheet)
        report.setFormulas(1, QStringLiteral("y='Balance Sheet '"));
    // The template follows the columns filled: a6 to a11 for the profit and loss account and the
    // balance sheet, which share one, and a2 to a4 for the trial balance.
    report.setReportFileName(run::BasePath + (p.statement == Statement::TrialBalance
                                                  ? QStringLiteral("\\Reports\\rptbalancesheet.rpt")
                                                  : QStringLiteral("\\Reports\\rptprofitandlossac.rpt")));
    report.setWindowTitle(QStringLiteral("Purchase Order"));
    report.setAction(1);
    forms::setMousePointer(forms::vbDefault);
}

} // namespace accounts
