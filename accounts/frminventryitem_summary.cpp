// The stock summary and the item-group summary of the stock statement: one row per item in
// tmpcommenSUMMERY with its opening, received, issued and closing quantities over the period and
// their values at the item's month rate, from the one period stock statement of
// common/stockonhand.h (so each row is the item's movement ledger); listed by item, or folded by
// item group, totalled and offered for print.

#include "accounts/frminventryitem.h"
#include "accounts/frminventryitem_texts.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/stockonhand.h"
#include "platform/data/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "platform/system/system.h"
#include "state/runstate.h"

#include <algorithm>
#include <map>

namespace {

using stocktext::boxed;

constexpr int GridColumns = 20;

} // namespace

void frminventryitem::summery()
{
    data::Connection &db = run::CompanyConnection();
    // This connection's own table: what a failed run left goes now.
    db.execute(QStringLiteral("delete from tmpcommenSUMMERY"));
    ProgressBar1->setValue(1);
    ProgressBar1->setVisible(true);
    if (!optsummary->Value() && !optgroup->Value()) {
        db.execute(QStringLiteral("delete from tmpcommenSUMMERY"));
        return;
    }
    const bool groups = optgroup->Value();
    const QString name = txtdata->Text();
    const bool oneGroup = groups && !name.isEmpty();
    const bool byGroup = groups && name.isEmpty();

    const rt::Date from = run::PeriodFromDate.datePart(), to = run::PeriodToDate.datePart();
    const rt::Date monthStart = rt::DateSerial(rt::Year(to), rt::Month(to), 1);
    const rt::Date monthEnd = rt::DateSerial(rt::Year(to), rt::Month(to) + 1, 0);
    std::vector<rt::Variant> params{from, to, monthStart, monthEnd, RowSerial};
    QString items = QStringLiteral("coalesce(p.wom,0)=1");
    if (oneGroup) {
        txtdata->setVisible(true);
        run::WorkItemCode = int(GetNumberValue(QStringLiteral("select GroupCode from GroupMaster where groupname=? order "
                                                              "by rowid limit 1"),
                                               QStringLiteral("GroupCode"), {name}));
        items = QStringLiteral("p.groupcode=?6");
        params.push_back(run::WorkItemCode);
    } else if (byGroup) {
        items = QStringLiteral("1=1");
    }

    // One statement for every item: the closing to the third decimal, so that a floating
    // remainder of nothing is a closing of 0; the values at the month rate to the paisa.
    const long written = long(db.execute(
        QStringLiteral("with t as materialized (select p.rowid as seq, p.ProductCode as code, p.PartNo, p.Description, "
                       "p.groupcode, s.opening, s.received, s.issued, round(s.opening+s.received-s.issued, 3) as closing, "
                       "%1 as rate from ProductMaster p join (%2) s on s.code=p.ProductCode where %3) "
                       "insert into tmpcommenSUMMERY (srno, Productcode, a29, a30, a201, a131, a101, a111, a121, a231, "
                       "a191, a171, a181, a221) select ?5, code, PartNo, Description, groupcode, opening, received, issued, "
                       "closing, rate, round(rate*opening, 2), round(rate*received, 2), round(rate*issued, 2), "
                       "round(rate*closing, 2) from t order by seq")
            .arg(stock::monthRateSql(QStringLiteral("p.ProductCode"), 3), stock::periodStockStatement(db), items),
        params));
    // The bar moves by 25 an item while it stands below 900.
    ProgressBar1->setValue(ProgressBar1->Value() + 25 * int(std::min<long>(written, (900 - ProgressBar1->Value() + 24) / 25)));
    if (optsummaryall->Value() == forms::vbChecked)
        db.execute(QStringLiteral("delete from tmpcommenSUMMERY where a121 = 0"));
    ProgressBar1->setVisible(false);

    summaryHeader();
    const auto cell = [](const rt::Variant &v) { return v.isNull() || v.isEmpty() ? QString() : rt::Trim(rt::CStr(v)); };
    fa->setRedraw(false);
    if (byGroup) {
        fa->setTextMatrix(0, 0, QStringLiteral("Group Name"));
        fa->setTextMatrix(0, 1, QStringLiteral("Group Name"));
        std::map<double, std::vector<double>> sums;
        for (data::Recordset rs(db, QStringLiteral("select a201, sum(a131), sum(a101), sum(a111), sum(a121), sum(a191), "
                                                   "sum(a171), sum(a181), sum(a221) from tmpcommenSUMMERY group by a201"));
             !rs.EOF(); rs.MoveNext()) {
            std::vector<double> row;
            for (int i = 1; i <= 8; ++i)
                row.push_back(rs.value(i).toDoubleOr(0));
            sums[rs.value(0).toDoubleOr(0)] = row;
        }
        for (data::Recordset rs(db, QStringLiteral("select g.GroupCode, trim(min(g.groupname)) from GroupMaster g where "
                                                   "exists (select 1 from ProductMaster p where p.groupcode=g.GroupCode) "
                                                   "group by g.GroupCode order by g.GroupCode"));
             !rs.EOF(); rs.MoveNext()) {
            const double code = rs.value(0).toDoubleOr(0);
            QStringList cells{rt::CStr(code), cell(rs.value(1))};
            const auto found = sums.find(code);
            for (int i = 0; i < 8; ++i)
                cells << rt::CStr(money::halfEven(found == sums.end() ? 0.0 : found->second[std::size_t(i)], 0));
            fa->AddItem(cells.join(QLatin1Char('\t')));
        }
    } else {
        for (data::Recordset rs(db, QStringLiteral("select a29, a30, a131, a101, a111, a121, a191, a171, a181, a221 from "
                                                   "tmpcommenSUMMERY order by a30, seq"));
             !rs.EOF(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < 10; ++i)
                cells << cell(rs.value(i));
            fa->AddItem(cells.join(QLatin1Char('\t')));
        }
    }
    fa->setRedraw(true);

    {
        data::Recordset rs(db, QStringLiteral("select sum(a131), sum(a101), sum(a111), sum(a121), sum(a191), sum(a171), "
                                              "sum(a181) from tmpcommenSUMMERY"));
        const auto total = [&](int i) { return rs.EOF() ? 0.0 : rs.value(i).toDoubleOr(0); };
        txtoping->setText(rt::CStr(total(0)));
        txtrec->setText(boxed(total(1)));
        txtiss->setText(boxed(total(2)));
        txtcloqty->setText(boxed(total(3)));
        txtdrclosing->setText(boxed(total(4)));
        txtrecvalue->setText(boxed(total(5)));
        txtissuvalue->setText(boxed(total(6)));
    }
    // The closing value from the opening value and the flows, as the boxes show them.
    txtbalvalue->setText(rt::CStr(rt::Val(txtrecvalue->Text()) + rt::Val(txtdrclosing->Text()) -
                                  rt::Val(txtissuvalue->Text())));

    if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes) {
        sys::sleepMs(1000);
        printStatement(byGroup ? "rptinventrysummerygroup.rpt" : "rptinventrysummery.rpt",
                       {periodFormula(run::PeriodToDate), QStringLiteral("y=' Name-   ") + txtdata->Text() + QStringLiteral("' ")});
    }
    db.execute(QStringLiteral("delete from tmpcommenSUMMERY"));
}
