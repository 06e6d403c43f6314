#include "common/registerprints.h"

#include "common/gridhelpers.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

#include <cmath>

namespace registers {

void runPrint(const Print &print)
{
    reports::ReportControl *report = &MainReport();
    report->setDiscardSavedData(true);
    report->setSelectionFormula(print.selection);
    for (const auto &[index, text] : print.formulas)
        report->setFormulas(index, text);
    report->setReportTitle(print.title);
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + print.templateName);
    if (print.maximised)
        report->setWindowState(2);
    if (!print.windowTitle.isEmpty())
        report->setWindowTitle(print.windowTitle);
    report->setAction(1);
}

void runPrints(const std::vector<Print> &prints, const std::function<void()> &fillSplit)
{
    for (const Print &print : prints) {
        if (print.ledgerSplit) {
            fillSplit();
            ClearReportFormulas();
        }
        runPrint(print);
    }
}

QStringList chosenLookupRow()
{
    const QStringList &r = run::HelpResult;
    if (r.isEmpty() || r.at(0).isEmpty())
        return {};
    return r;
}

QString quoted(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

namespace {

// One statement: each bill's value row, its ledgers of the kinds on one side in stored order, then
// its gross row, each from the bills read once (lbl) with the head's figures its rows show.
QString ledgerSplitSql(const QString &accountKinds, const QString &side, const QString &order)
{
    // The table numbers the rows in the statement's order; a key given runs the server's row
    // numbering function for each row (a third of the fill), a key left out only its sequence.
    return QStringLiteral(
               "insert into tmpcommen (EntryNo, Type, a301, a1) "
               "select n, t, v, l from ("
               " select lbl.d as d, lbl.c as c, lbl.e as e, 0 as k, 0 as r, lbl.c as n, 'ASS.VALUE' as t,"
               "  lbl.ass as v, lbl.l as l"
               "  from lbl"
               " union all select lbl.d, lbl.c, lbl.e, 1, a.rowid, a.CHLNNO, ifnull(trim(p.PARTYNAME), ''),"
               "  a.%2, lbl.l"
               "  from lbl"
               "  join account a on a.ENTRYNO = lbl.e and a.CHLNNO = lbl.c and a.TYPE in (%1) and a.%2 <> 0"
               "  left join PartyMaster p on p.PARTYCODE = a.LEDGERCODE"
               " union all select lbl.d, lbl.c, lbl.e, 2, 0, lbl.c, 'U GROSS AMT', lbl.net, lbl.l"
               "  from lbl) x order by %3")
        .arg(accountKinds, side, order);
}

} // namespace

int writeLedgerSplit(data::Connection &connection, const QString &billFilter, const data::Params &params,
                     const QString &accountKinds, const QString &side, const QString &order)
{
    // The bills with their labels: number, two blanks, date, two blanks, party.
    const QString bills =
        QStringLiteral("with lbl as (select h.EntryNo as e, h.chlndt as d, h.chlnno as c, h.assamt as ass, "
                       "h.netamt as net, h.chlnno || '  ' || strftime('%d/%m/%Y', h.chlndt) || "
                       "'  ' || ifnull(trim(p.PARTYNAME), '') as l from InvHead h "
                       "left join PartyMaster p on p.PARTYCODE = h.PARTYCODE where ") +
        billFilter + QStringLiteral(") ");
    data::Transaction tx(connection, data::Transaction::WorkTablesOnly{});
    connection.execute(QStringLiteral("delete from tmpcommen"));
    const long long rows =
        connection.execute(bills + ledgerSplitSql(accountKinds, side, order), params);
    tx.commit();
    return int(rows);
}

QString sideText(double closing)
{
    const double whole = money::halfEven(closing);
    return QString::number(std::abs(whole), 'f', 0) + (whole > 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

} // namespace registers
