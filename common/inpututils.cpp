/*
 * Gives entry screens their key filtering, text cleaning, next numbers and small lookups. Much of
 * it works through shared state in run: the settings row, the last query text, the numbering
 * recordset and the payroll rates stay there after a call, and a later call overwrites them.
 * Database errors reach the caller, except in GridEnterNavigation and AutoDropDown, which swallow
 * them because they only ease typing. Those two send their keys through a zero-length timer, so
 * the keys act once control is back in the event loop.
 */
#include "common/inpututils.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "platform/system/system.h"

#include <QPointer>
#include <QTimer>

namespace {

// Guarded pointers turn null when a window is destroyed, so MessageWindow and PayrollRateWindow
// never hand out a dangling one.
QPointer<forms::Form> g_messageWindow;
QPointer<forms::Form> g_rateWindow;

// The settings row anew into run::UtilityRecordset; true when its N column is "Y".
bool enterNavigationOn()
{
    // Read again at each call, so a changed setting takes effect at once.
    run::UtilityRecordset = std::make_unique<data::Recordset>(run::CompanyConnection(),
                                                              QStringLiteral("select * from utility"));
    if (run::UtilityRecordset->EOF()) return false;
    const rt::Variant n = run::UtilityRecordset->value(QStringLiteral("N"));
    // The match is exact: "y", a blank or Null leaves the navigation off.
    return !n.isNull() && n.toString() == QLatin1String("Y");
}

// Keys sent from a handler act after it returns, as queued keystrokes do.
void sendKeysLater(const QString &keys)
{
    QTimer::singleShot(0, [keys] { sys::sendKeys(keys); });
}

QString nextNumber(const QString &table, const QString &column, const QString &filterColumn,
                   const QString &filterValue, bool forCompany)
{
    // Conditions and parameters are added in step, because each question mark is bound by
    // position: the company code first, then the filter value.
    QStringList conditions;
    data::Params params;
    if (forCompany) {
        conditions << QStringLiteral("clientcode = ?");
        params.push_back(run::CompanyCode);
    }
    if (!filterColumn.isEmpty()) {
        // Bound as text: a numeric column takes it as a number, a text column compares it as text.
        conditions << QStringLiteral("%1 = ?").arg(data::Connection::quoteName(filterColumn));
        params.push_back(filterValue);
    }
    // Names cannot be bound as parameters, so they go through quoteName, while the values stay out
    // of the text.
    QString sql = QStringLiteral("select max(%1) from %2")
                      .arg(data::Connection::quoteName(column), data::Connection::quoteName(table));
    if (!conditions.isEmpty()) sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    run::WorkText = sql;
    // The lock must come before the read; taken afterwards, it could not keep two users from
    // reading the same largest number.
    LockNumbering(run::CompanyConnection(), table);
    run::NumberingRecordset = std::make_unique<data::Recordset>(run::CompanyConnection(), sql, params);
    if (run::NumberingRecordset->EOF()) return QStringLiteral("1");
    const rt::Variant largest = run::NumberingRecordset->value(0);
    // max() over no rows still returns one row, holding Null, so this is the way an empty table
    // gets its first number. A largest value of 41 gives "42".
    if (largest.isNull()) return QStringLiteral("1");
    return rt::CStr(rt::CDbl(largest) + 1);
}

} // namespace

double NumericValue(const QString &text) { return rt::Val(money::withoutGrouping(text)); }

std::int16_t FilterNumericKey(std::int16_t keyAscii, bool decimalsAllowed, const QString &text)
{
    // Codes 48 to 57 are the digits, 47 is the slash and 8 is Backspace.
    if ((keyAscii >= 47 && keyAscii <= 57) || keyAscii == 8) return keyAscii;
    // With "12.5" already in the box, a second point gives 0 and is dropped.
    if (keyAscii == 46 && decimalsAllowed && HasNoDecimalPoint(text)) return keyAscii;
    return 0;
}

bool HasNoDecimalPoint(const QString &text) { return !text.contains(QLatin1Char('.')); }

QString CleanText(const QString &text)
{
    QString s = text;
    s = rt::Replace(s, QStringLiteral("'"), QStringLiteral(" "));
    s = rt::Replace(s, QStringLiteral(">"), QStringLiteral(" "));
    s = rt::Replace(s, QStringLiteral("<"), QStringLiteral(" "));
    // Each replacement is one pass over the text, so the order decides the result. Six blanks
    // become three here and one in the next step; four become two here, which the longer patterns
    // no longer match.
    s = rt::Replace(s, QStringLiteral("  "), QStringLiteral(" "));
    s = rt::Replace(s, QStringLiteral("   "), QStringLiteral(" "));
    s = rt::Replace(s, QStringLiteral("    "), QStringLiteral(" "));
    s = rt::Replace(s, QStringLiteral("\r\n"), QStringLiteral(" "));
    return s;
}

void GridEnterNavigation(grid::FlexGrid &grid, std::int16_t keyAscii)
{
    try {
        if (!enterNavigationOn()) return;
        if (keyAscii != forms::vbKeyReturn) return;
        // Columns count from 0, so in a grid of 9 columns the last is 8 and 8 + 1 equals Cols().
        if (grid.Cols() == grid.Col() + 1)
            sendKeysLater(QStringLiteral("{DOWN}{HOME}"));
        else
            sendKeysLater(QStringLiteral("{RIGHT}"));
    } catch (...) {
        // A settings row that cannot be read leaves the grid's own Enter.
    }
}

// The combo itself is not used: F4 goes to whatever has the focus when the key is sent, so call
// this as the combo receives the focus.
void AutoDropDown(forms::ComboBox &combo)
{
    (void)combo;
    try {
        if (enterNavigationOn()) sendKeysLater(QStringLiteral("{F4}"));
    } catch (...) {
    }
}

void ClearTextBoxes(forms::Form &form)
{
    for (forms::Control *c : form.Controls())
        if (auto *box = qobject_cast<forms::TextBox *>(c)) box->setText(QString());
}

void ShowMessageWindow()
{
    forms::Form *window = openScreen(QStringLiteral("frmMsgDisplay"));
    // When no screen opens, the reference from an earlier call is kept.
    if (!window) return;
    g_messageWindow = window;
    ShowInMainWindow(*window);
}

forms::Form *MessageWindow() { return g_messageWindow.data(); }

int DaysInMonthOfYear(std::int32_t month, std::int32_t year)
{
    switch (month) {
    case 2:
        // 2024 and 2000 give 29; 1900 gives 28, being divisible by 100 but not by 400.
        return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
    case 4: case 6: case 9: case 11:
        return 30;
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    default:
        return 0;
    }
}

QString NextNumberForCompany(const QString &table, const QString &column, const QString &filterColumn,
                             const QString &filterValue)
{
    return nextNumber(table, column, filterColumn, filterValue, true);
}

QString NextNumberForCode(const QString &table, const QString &column, const QString &filterColumn,
                          const QString &filterValue)
{
    return nextNumber(table, column, filterColumn, filterValue, false);
}

void FillComboFirstColumn(const QString &sql, forms::ComboBox &combo)
{
    data::Recordset rs(run::CompanyConnection(), sql);
    for (; !rs.EOF(); rs.MoveNext()) {
        const rt::Variant v = rs.value(0);
        // Items added before the Null row stay in the combo when this raises.
        if (v.isNull()) rt::raise(rt::err::InvalidUseOfNull);
        combo.AddItem(rt::CStr(v));
    }
    rs.close();
}

void ExecuteOrRollback(const QString &sql) { run::CompanyConnection().execute(sql); }

QString GetEmployeeName(std::int32_t employeeNumber)
{
    run::WorkText = QStringLiteral("select EmpName from PAYROLLEmpMast where empno = ? and clientcode = ?");
    // Replaces run::SharedRecordset, so a caller still reading from it loses its place. The
    // parameters follow the question marks: employee, then company.
    OpenSharedRecordset(run::WorkText, {employeeNumber, run::CompanyCode});
    if (run::SharedRecordset->EOF()) return QString();
    const rt::Variant name = run::SharedRecordset->value(QStringLiteral("EmpName"));
    if (name.isNull()) rt::raise(rt::err::InvalidUseOfNull);
    return name.toString();
}

void LoadPayrollRates()
{
    run::WorkText = QStringLiteral(
        "select * from PAYROLLTaxMst where clientcode = ? and fromdt = "
        "(select max(fromdt) from PAYROLLTaxMst where clientcode = ?)");
    // The company code is bound twice: the inner query finds that company's latest date, and the
    // outer one keeps out other companies' rows of the same date.
    OpenSharedRecordset(run::WorkText, {run::CompanyCode, run::CompanyCode});
    data::Recordset &rs = *run::SharedRecordset;
    if (rs.EOF()) {
        forms::MsgBox(QStringLiteral("Fill Taxes In Tax Master..."), forms::vbQuestion | forms::vbOKOnly);
        if (forms::Form *window = openScreen(QStringLiteral("frmtaxMst"))) {
            g_rateWindow = window;
            ShowInMainWindow(*window);
        }
        // Nothing is read again after the rate screen opens, so rates entered there count only
        // from the next call that finds a row.
        return;
    }
    auto rate = [&rs](const char *column) {
        const rt::Variant v = rs.value(QString::fromLatin1(column));
        return v.isNull() ? 0.0 : rt::CDbl(v);
    };
    run::PfRate = rate("pf");
    run::EsiRate = rate("esi");
    run::FpfRate = rate("Fpf");
    run::EpfRate = rate("Epf");
    run::BasicPercent = rate("basicper");
    run::HraPercent = rate("hraper");
    run::ConveyancePercent = rate("convper");
    run::MedicalPercent = rate("medper");
}

forms::Form *PayrollRateWindow() { return g_rateWindow.data(); }
