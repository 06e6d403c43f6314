/*
 * Holds a month's slip as texts, one for each column of kColumns, and writes lists of such slips
 * to PAYROLLTranS. runMonth joins attendance, rate cards and pay contexts, lets computePay work
 * out the figures, has slipFromFigures turn them into texts and hands the list to writeSlips.
 * There the list is checked first and then written in one transaction, under a lock for each
 * month. The order of kColumns ties it together: the INSERT, its parameters and PaySlip::texts all
 * go by it.
 */
#include "payroll/payslip.h"
#include "common/bookamounts.h"

#include "common/entryscreen.h"
#include "common/inpututils.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QHash>
#include <QStringList>

#include <set>
#include <utility>

namespace payroll {

// This list and the two after it run in the order of Component, so one index means the same
// component in all three. Index 9, for instance, is Misc on the slip, MiscAmt as earned and
// txtmisall in the employee master.
const std::array<const char *, Components> kSlipRateColumns = {
    "Basic", "txtDA1", "Hra", "Conv", "txtLta1", "txtATT", "Medical", "EdAll", "OtherAll", "Misc", "txtwashall1",
    "txtothall11", "txtothall21", "txtothall31", "txtothall41"};
const std::array<const char *, Components> kSlipEarnedColumns = {
    "wages", "TXTDAERN", "HraAmt", "ConvAmt", "TXTLTAERN", "AtAmt", "MedicalAmt", "EdaAllAmt", "otherAllAmt", "MiscAmt",
    "txtwashern", "txtothallern1", "txtothallern2", "txtothallern3", "txtothallern4"};
const std::array<const char *, Components> kEmployeeRateColumns = {
    "Basic", "txtDA", "Hra", "Conv", "Lta", "txtATT", "Medical", "EdAll", "OthAll", "txtmisall", "txtwashall",
    "txtothall1", "txtothall2", "txtothall3", "txtothall4"};

namespace {

// Tells writeSlips where a value comes from: Number is the leading number of the slip's text, Text
// the text as it stands, Date the slip's payDate, and Key is left to keyValue.
enum class Kind { Number, Text, Date, Key };

// A column's place in kColumns is also its place in PaySlip::texts, so moving an entry moves both.
struct Column {
    const char *name;
    Kind kind;
};

// In the order the slip is written.
const Column kColumns[] = {
    {"MMYYYY", Kind::Key},        {"EmpNo", Kind::Key},          {"Paydate", Kind::Date},
    {"WDays", Kind::Number},      {"Basic", Kind::Number},       {"Hra", Kind::Number},
    {"Conv", Kind::Number},       {"Medical", Kind::Number},     {"EdAll", Kind::Number},
    {"OtherAll", Kind::Number},   {"Misc", Kind::Number},        {"Total", Kind::Number},
    {"Pd", Kind::Number},         {"Ph", Kind::Number},          {"Od", Kind::Number},
    {"Pl", Kind::Number},         {"Sl", Kind::Number},          {"Cl", Kind::Number},
    {"Wo", Kind::Number},         {"Paid", Kind::Number},        {"OTDAYS", Kind::Number},
    {"wages", Kind::Number},      {"HraAmt", Kind::Number},      {"ConvAmt", Kind::Number},
    {"MedicalAmt", Kind::Number}, {"EdaAllAmt", Kind::Number},   {"otherAllAmt", Kind::Number},
    {"MiscAmt", Kind::Number},    {"AtAmt", Kind::Number},       {"TotEarn", Kind::Number},
    {"OtAmt", Kind::Number},      {"TotalPay", Kind::Number},    {"PfAmt", Kind::Number},
    {"Esi", Kind::Number},        {"Pt", Kind::Number},          {"Lwf", Kind::Number},
    {"Tds", Kind::Number},        {"Advance", Kind::Number},     {"MisCded", Kind::Number},
    {"Canteen", Kind::Number},    {"TotDed", Kind::Number},      {"NetPay", Kind::Number},
    {"Epf", Kind::Key},           {"Fpf", Kind::Key},            {"clientcode", Kind::Key},
    {"CurrentAdv", Kind::Text},   {"txtDA1", Kind::Text},        {"txtwashall1", Kind::Text},
    {"txtothall11", Kind::Text},  {"txtothall21", Kind::Text},   {"txtothall31", Kind::Text},
    {"txtothall41", Kind::Text},  {"txtLta1", Kind::Text},       {"TXTDAERN", Kind::Text},
    {"TXTLTAERN", Kind::Text},    {"txtwashern", Kind::Text},    {"txtothallern1", Kind::Text},
    {"txtothallern2", Kind::Text}, {"txtothallern3", Kind::Text}, {"txtothallern4", Kind::Text},
    {"txtothded11", Kind::Text},  {"txtothded21", Kind::Text},   {"txtroom1", Kind::Text},
    {"txtdress1", Kind::Text},    {"txtothded31", Kind::Text},   {"txtotrate", Kind::Text},
    {"txtATT", Kind::Key},        {"txtCurrentAdvance", Kind::Number}, {"txtmonthlyall", Kind::Number},
};

// The columns the writer works out itself.
rt::Variant keyValue(const char *column, const PaySlip &slip, std::int32_t company, double basic, double epfRate,
                     double fpfRate)
{
    // Each Key column but txtATT needs a test of its own here, because the last return answers for
    // whatever name is left.
    const QLatin1String name(column);
    if (name == QLatin1String("MMYYYY"))
        return firstOfMonth(slip.month);
    if (name == QLatin1String("EmpNo"))
        return slip.employee;
    if (name == QLatin1String("clientcode"))
        return company;
    // Per cent of the Basic+DA rate, not rounded.
    if (name == QLatin1String("Epf"))
        return epfRate * basic / 100;
    // A rate of 8.33 on a basic of 6555 is stored as 546.0315, with all its decimals.
    if (name == QLatin1String("Fpf"))
        return fpfRate * basic / 100;
    // The Att.All rate is kept as the text of its value: an empty box stores "0".
    return figureText(rt::Val(slip.text(QStringLiteral("txtATT"))));
}

QStringList columnNames()
{
    QStringList names;
    for (const Column &c : kColumns)
        names << QString::fromLatin1(c.name);
    return names;
}

// The statement up to and including VALUES.
QString insertHead()
{
    return QStringLiteral("INSERT INTO PAYROLLTranS (%1) VALUES ").arg(columnNames().join(QLatin1Char(',')));
}

// The slip of the same company, employee and month (the unique key) is written over by this one.
QString replacingTail()
{
    // These are the columns by which writeSlips tells slips apart in its set of keys, the company
    // being the same for the whole call. The two have to change together.
    return data::replacingOnKey({QStringLiteral("clientcode"), QStringLiteral("EmpNo"), QStringLiteral("MMYYYY")},
                                columnNames());
}

} // namespace

const std::vector<QString> &slipColumns()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> n;
        for (const Column &c : kColumns)
            n.push_back(QString::fromLatin1(c.name));
        return n;
    }();
    return names;
}

namespace {

int columnIndex(const QString &column)
{
    // Names are compared in lower case, so Basic and BASIC find the same place; an unknown name
    // gives -1.
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> p;
        const std::vector<QString> &names = slipColumns();
        for (std::size_t i = 0; i < names.size(); ++i)
            p.insert(names[i].toLower(), int(i));
        return p;
    }();
    return positions.value(column.toLower(), -1);
}

// The place of a column named by a literal, looked up once per literal.
int slotOf(const char *column)
{
    // Keyed by the pointer, not the characters. Pass only literals or other texts that outlive the
    // program's use of them: a buffer filled anew at the same address would get the earlier
    // column's place.
    static QHash<const char *, int> cache;
    auto it = cache.find(column);
    if (it == cache.end())
        it = cache.insert(column, columnIndex(QString::fromLatin1(column)));
    return *it;
}

} // namespace

// A name that is not a slip column is passed over without an error, and text() answers it with an
// empty string.
void PaySlip::set(const QString &column, const QString &text)
{
    const int i = columnIndex(column);
    if (i >= 0)
        texts[std::size_t(i)] = text;
}

QString PaySlip::text(const QString &column) const
{
    const int i = columnIndex(column);
    return i >= 0 ? texts[std::size_t(i)] : QString();
}

// The lock is named by year and month, so any day of April 2008 for company 3 gives
// payslips:3:2008-4. writeSlips takes it inside its transaction, before the first row goes in.
void lockSlipMonth(data::Connection &cn, std::int32_t company, const rt::Date &month)
{
    const rt::Date first = firstOfMonth(month);
    data::lockFor(cn, QStringLiteral("payslips:%1:%2-%3").arg(company).arg(first.year()).arg(first.month()));
}

// Notes which employees have a master row before the save, for holdEmployees to insist on
// afterwards. A number without a row is left out and so does not stop the save. If the connection
// does not save beside others, or no number is given, the list is empty and holdEmployees does
// nothing.
std::vector<std::int32_t> employeesOnFile(data::Connection &cn, const std::set<std::int32_t> &numbers)
{
    std::vector<std::int32_t> found;
    if (!data::savesBesideOthers(cn) || numbers.empty())
        return found;
    QStringList marks;
    data::Params params;
    for (std::int32_t n : numbers) {
        marks << QStringLiteral("?");
        params.push_back(n);
    }
    data::Recordset rs(cn, QStringLiteral("SELECT EmpNo FROM PAYROLLEmpMast WHERE EmpNo IN (%1)").arg(marks.join(QLatin1Char(','))),
                       params);
    for (; !rs.EOF(); rs.MoveNext())
        found.push_back(std::int32_t(rt::CLng(rs.value(0))));
    return found;
}

// Has to run after the rows are written and before the commit: it looks the employees up through
// those rows, and its error must come while the save can still be dropped.
void holdEmployees(data::Connection &cn, const std::vector<std::int32_t> &onFile, const QString &table,
                   const QString &column, std::int32_t company)
{
    if (!data::savesBesideOthers(cn) || onFile.empty())
        return;
    QStringList marks;
    // The company comes first because its mark stands before the IN list in the query.
    data::Params params{company};
    for (std::int32_t n : onFile) {
        marks << QStringLiteral("?");
        params.push_back(n);
    }
    // Read from the rows the save wrote, so a number whose row went meanwhile is still named.
    const QString named = QStringLiteral("SELECT %2 FROM main.%1 WHERE clientcode = ? AND %2 IN (%3)")
                              .arg(data::Connection::quoteName(table), data::Connection::quoteName(column),
                                   marks.join(QLatin1Char(',')));
    if (data::holdNamedRows(cn, {{QStringLiteral("main.PAYROLLEmpMast"), QStringLiteral("EmpNo"), named, params}}) != 0)
        rt::raise(rt::err::NoCurrentRecord, QStringLiteral("A Master This Entry Names Was Deleted Meanwhile: Nothing Was Saved"));
}

// The steps depend on their order: the whole list is checked before the transaction opens, the
// months are locked before the employees are noted, and the employees are held after the rows are
// written. An error on the way leaves the function before the commit.
void writeSlips(data::Connection &cn, std::int32_t company, const std::vector<PaySlip> &slips, double epfRate,
                double fpfRate)
{
    static const QString head = insertHead();
    static const QString tail = replacingTail();
    // One mark for each column, the last without a comma: three columns would give (?,?,?). It is
    // static, as the QLatin1String made from it below only points into its bytes.
    static const QByteArray marks = "(" + QByteArray("?,").repeated(qsizetype(std::size(kColumns) - 1)) + "?)";
    static const int basicAt = columnIndex(QStringLiteral("Basic"));
    // Adds exactly one parameter for each column, in the order of kColumns, because the marks are
    // filled by place.
    const auto values = [&](const PaySlip &slip, data::Params &params) {
        const double basic = rt::Val(slip.texts[std::size_t(basicAt)]);
        for (std::size_t i = 0; i < std::size(kColumns); ++i) {
            const Column &c = kColumns[i];
            const QString &text = slip.texts[i];
            switch (c.kind) {
            case Kind::Number:
                params.emplace_back(rt::Val(text));
                break;
            case Kind::Text:
                params.emplace_back(text);
                break;
            case Kind::Date:
                params.emplace_back(slip.payDate);
                break;
            case Kind::Key:
                params.emplace_back(keyValue(c.name, slip, company, basic, epfRate, fpfRate));
                break;
            }
        }
    };
    // Every figure as the books hold amounts, and no basic below zero: nothing of the list is
    // written otherwise.
    for (const PaySlip &slip : slips)
        for (std::size_t i = 0; i < std::size(kColumns); ++i) {
            if (kColumns[i].kind != Kind::Number)
                continue;
            // Read with Val as in `values` above, so the figure checked is the figure written.
            const double v = rt::Val(slip.texts[i]);
            const QString what = QStringLiteral("Employee %1, %2").arg(slip.employee).arg(kColumns[i].name);
            books::requireAmount(v, what);
            if (int(i) == basicAt && v < 0)
                rt::raise(books::AmountNotHeld,
                          QStringLiteral("%1 Cannot Be Saved: %2 Is Below Zero").arg(what, QString::number(v, 'g', 17)));
        }
    // Saved beside other desks' saves, under the lock of each month the slips are of, in order.
    data::Transaction write(cn);
    // The sorted set gives each month once, oldest first. Two desks saving the same months then
    // ask for the locks in the same order, and neither holds one the other needs while waiting for
    // its own.
    std::set<double> months;
    for (const PaySlip &slip : slips)
        months.insert(firstOfMonth(slip.month).serial());
    for (double month : months)
        lockSlipMonth(cn, company, rt::Date(month));
    std::set<std::int32_t> named;
    for (const PaySlip &slip : slips)
        named.insert(slip.employee);
    const std::vector<std::int32_t> onFile = employeesOnFile(cn, named);
    // Many rows to a statement (a server's round trip each). A slip whose key is already in the
    // run starts a new one: one statement may not write a row twice, and the later slip still
    // replaces the earlier as written one by one.
    std::size_t first = 0;
    std::set<std::pair<std::int32_t, double>> keys;
    // Writes the slips from `first` up to, but not including, `end`. `first` may move only after
    // insertRows returns, since the inner function adds it to each row's index.
    const auto flush = [&](std::size_t end) {
        insertRows(cn, head, QLatin1String(marks), end - first,
                   [&](std::size_t i, data::Params &params) { values(slips[first + i], params); }, tail);
        first = end;
        keys.clear();
    };
    // With slips of employees 5, 7 and 5 for one month, the third finds its key taken: the first
    // two are written, and it starts the next run.
    for (std::size_t i = 0; i < slips.size(); ++i) {
        const std::pair<std::int32_t, double> key{slips[i].employee, firstOfMonth(slips[i].month).serial()};
        if (keys.contains(key))
            flush(i);
        keys.insert(key);
    }
    // Writes the last run; an empty list has none and goes on without an insert.
    if (first < slips.size())
        flush(slips.size());
    holdEmployees(cn, onFile, QStringLiteral("PAYROLLTranS"), QStringLiteral("EmpNo"), company);
    write.commit();
}

// Leaves Total empty for the caller to set, as runMonth does. MMYYYY, EmpNo, Epf, Fpf and
// clientcode are not filled either, because keyValue supplies them when the slip is written.
PaySlip slipFromFigures(std::int32_t employee, const rt::Date &month, const rt::Date &payDate, const SlipInputs &in,
                        const SlipFigures &f)
{
    PaySlip s;
    s.employee = employee;
    s.month = month;
    s.payDate = payDate;
    // The name has to be one of kColumns, since the place slotOf returns is used as an index
    // directly.
    const auto put = [&s](const char *column, double value) { s.texts[std::size_t(slotOf(column))] = figureText(value); };
    put("WDays", in.workingDays);
    const char *const dayColumns[7] = {"Pd", "Ph", "Od", "Pl", "Sl", "Cl", "Wo"};
    for (int i = 0; i < 7; ++i)
        put(dayColumns[i], in.days[std::size_t(i)]);
    put("Paid", f.paidDays);
    put("OTDAYS", in.otHours);
    for (int i = 0; i < Components; ++i) {
        put(kSlipRateColumns[std::size_t(i)], in.rates[std::size_t(i)]);
        put(kSlipEarnedColumns[std::size_t(i)], f.earned[std::size_t(i)]);
    }
    put("txtmonthlyall", in.monthlyAll);
    put("TotEarn", f.totalEarned);
    put("OtAmt", f.otAmount);
    put("TotalPay", f.totalPay);
    put("PfAmt", f.pf);
    put("Esi", f.esi);
    put("Pt", f.pt);
    put("Lwf", in.lwf);
    put("Tds", in.tds);
    // Three columns have similar names. Advance is this month's instalment, which loadPayContexts
    // counts as deducted in later months; CurrentAdv is the open balance before that instalment;
    // txtCurrentAdvance is the separate amount from the inputs.
    put("Advance", f.installment);
    put("MisCded", in.miscDeduction);
    put("Canteen", in.canteen);
    put("TotDed", f.totalDeduction);
    put("NetPay", f.net);
    put("CurrentAdv", f.advanceBalance);
    put("txtothded11", in.otherDed1);
    put("txtothded21", in.lic);
    put("txtroom1", in.roomRent);
    put("txtdress1", in.dress);
    put("txtothded31", in.otherDed3);
    put("txtotrate", in.otRate);
    put("txtCurrentAdvance", in.currentAdvance);
    return s;
}

// Makes a slip for each attendance row whose employee is found, and returns how many were made,
// which can be fewer than the rows given. Slips already stored for the same employees and month
// are replaced; those of employees not in the list stay.
int runMonth(data::Connection &cn, std::int32_t company, const rt::Date &month, const rt::Date &payDate,
             const std::vector<Attendance> &attendance, const MonthRates &rates)
{
    const std::map<std::int32_t, PayContext> contexts = loadPayContexts(cn, company, month, rates.pf, rates.esi);
    // The rate card by place: EmpNo, Bonus, OTRt, Total, the five standing deductions, the components.
    QString sql = QStringLiteral("SELECT EmpNo, Bonus, OTRt, Total, txtothded1, txtothded2, txtroom, txtdress, txtothded3");
    for (const char *c : kEmployeeRateColumns)
        sql += QStringLiteral(", ") + QString::fromLatin1(c);
    // Every employee of the company: read by a scan, not by the name index (+).
    sql += QStringLiteral(" FROM PAYROLLEmpMast WHERE +clientcode = ? AND ifnull(Lft, '') <> 'Y'");
    // Counts the columns before the components, EmpNo included. As EmpNo becomes the map's key,
    // column i lands in card[i - 1]: Bonus in 0, OTRt in 1, Total in 2, the standing deductions in
    // 3 to 7, and the components from 8, which is Fixed - 1.
    constexpr int Fixed = 9;
    std::map<std::int32_t, std::array<double, Fixed + Components>> cards;
    for (data::Recordset rs(cn, sql, {company}); !rs.EOF(); rs.MoveNext()) {
        std::array<double, Fixed + Components> card{};
        for (int i = 1; i < Fixed + Components; ++i)
            card[std::size_t(i - 1)] = amountOf(rs.value(i));
        cards.emplace(rt::CLng(rs.value(0)), card);
    }

    const rt::Date first = firstOfMonth(month);
    // The length of the calendar month, 30 for April, not the days attended. It is above zero, so
    // computePay works out the earned amounts for each context found.
    const int workingDays = DaysInMonthOfYear(first.month(), first.year());
    std::vector<PaySlip> slips;
    slips.reserve(attendance.size());
    for (const Attendance &a : attendance) {
        const auto e = cards.find(a.employee);
        const auto c = contexts.find(a.employee);
        // The cards leave out employees marked as left while the contexts include them, so
        // attendance for a leaver is dropped here.
        if (e == cards.end() || c == contexts.end())
            continue;
        const auto &card = e->second;
        // The run sets no lwf, tds, currentAdvance, miscDeduction or canteen, so these enter the
        // deductions as 0.
        SlipInputs in;
        in.workingDays = workingDays;
        in.days = a.days;
        in.otHours = a.otHours;
        in.monthlyAll = card[0];
        in.otRate = card[1];
        in.otherDed1 = card[3];
        in.lic = card[4];
        in.roomRent = card[5];
        in.dress = card[6];
        in.otherDed3 = card[7];
        for (int i = 0; i < Components; ++i)
            in.rates[std::size_t(i)] = card[std::size_t(Fixed - 1 + i)];
        PaySlip slip = slipFromFigures(a.employee, month, payDate, in, computePay(c->second, in));
        // The total of the rates is taken from the employee master, as computePay gives only the
        // total earned.
        slip.set(QStringLiteral("Total"), figureText(card[2]));
        slips.push_back(std::move(slip));
    }
    // All slips go in one call, so a single figure that is refused leaves the whole run unwritten.
    writeSlips(cn, company, slips, rates.epf, rates.fpf);
    return int(slips.size());
}

} // namespace payroll
