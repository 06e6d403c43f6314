/*
 * Serves planning from the database: it finds codes by name, numbers entries, marks schedule
 * lines, turns dates into cell text and back, and builds the CRMCHART rows. Codes and numbers are
 * read through whole(), so a caller sees 0 where nothing was found. nextEntryNumber and
 * lockSchedule take their locks on the caller's connection and leave the transaction to the
 * caller, while buildChart opens and commits its own.
 */
#include "production/planning.h"
#include "common/savelocks.h"

#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace production {

namespace {

// Null and empty both become 0, which the look-ups below use for "none".
int whole(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? 0 : int(v.toLong()); }

// A quantity as SQLite's text gives it ("5.0", "12.5", "1.0e-05"), as the run time's CStr
// writes it ("5", "12.5", "1E-05").
QString quantityText(const QString &stored)
{
    // Only a text with an exponent passes through a double. Plain decimals are cut as text, so
    // "100.0" becomes "100", "12.5" stays, and the empty text of a Null quantity stays empty.
    if (stored.contains(QLatin1Char('e')))
        return rt::CStr(stored.toDouble());
    if (stored.endsWith(QStringLiteral(".0")))
        return stored.left(stored.size() - 2);
    return stored;
}

// The statement must have exactly one placeholder, for the name. Only the name given is trimmed,
// not the stored one.
int codeOf(data::Connection &connection, const QString &sql, const QString &name)
{
    return whole(connection.scalar(sql, {rt::Trim(name)}));
}

} // namespace

int processByName(data::Connection &connection, const QString &name)
{
    return codeOf(connection, QStringLiteral("SELECT ProcessCode FROM ProcessMaster WHERE ProcessName = ? LIMIT 1"), name);
}

int machineByName(data::Connection &connection, const QString &name)
{
    return codeOf(connection, QStringLiteral("SELECT MACHINECode FROM MACHINEmaster WHERE MACHINENAME = ? LIMIT 1"), name);
}

// Where several parties share a name, the lowest rowid wins, so the answer is the same each time.
int partyByName(data::Connection &connection, const QString &name)
{
    return codeOf(connection,
                  QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname = ? ORDER BY rowid LIMIT 1"), name);
}

int employeeByName(data::Connection &connection, const QString &name)
{
    return codeOf(connection,
                  QStringLiteral("SELECT EmpNo FROM PAYROLLEmpMast WHERE EmpName = ? ORDER BY rowid LIMIT 1"), name);
}

// The lock comes before the read: otherwise two desks could both see 41 and both take 42. An empty
// table gives 1. The number is only computed here, so the caller has to store its row while the
// lock still holds.
int nextEntryNumber(data::Connection &connection, const QString &table)
{
    // The table is one of the program's own names, never typed text.
    LockNumbering(connection, table);
    return whole(connection.scalar(QStringLiteral("SELECT max(EntryNO) FROM ") + table)) + 1;
}

// The lock's name carries the number, as in "schedule:12", so work on one schedule does not hold
// up another.
void lockSchedule(data::Connection &connection, int scheduleNo)
{
    data::lockFor(connection, QStringLiteral("schedule:%1").arg(scheduleNo));
}

// Works out the mark of each line of the schedule afresh, so calling it after an entry is removed
// turns 'Y' back to 'N'. A line counts as taken up only when schedule, product and party all
// match.
void markScheduleLines(data::Connection &connection, int scheduleNo)
{
    connection.execute(QStringLiteral(
                           "UPDATE ScheduleDTL SET PENDINGREM = CASE WHEN EXISTS (SELECT 1 FROM CRMHEAD h "
                           "WHERE h.scheduleno = ScheduleDTL.entryno AND h.PRODUCTCODE = ScheduleDTL.PRODUCTCODE "
                           "AND h.partycode = ScheduleDTL.partycode) THEN 'Y' ELSE 'N' END WHERE entryno = ?"),
                       {scheduleNo});
}

bool scheduleWorked(data::Connection &connection, int scheduleNo)
{
    return whole(connection.scalar(QStringLiteral("SELECT count(*) FROM CRMHEAD WHERE scheduleno = ?"), {scheduleNo})) > 0;
}

// Of several sheets for the same item and party the lowest number is taken; with none, min gives
// Null and the result is 0.
int processSheetOf(data::Connection &connection, int item, int party)
{
    return whole(connection.scalar(
        QStringLiteral("SELECT min(EntryNO) FROM PROCESSSHEETHEAD WHERE PRODUCTCODE = ? AND partycode = ?"), {item, party}));
}

// The schedule number must match on the line and on its head, which is why it is bound twice. A
// sum over no rows is Null and is returned as 0.
double acceptedAtProcess(data::Connection &connection, int scheduleNo, int processCode)
{
    const rt::Variant sum = connection.scalar(
        QStringLiteral("SELECT sum(d.ACCQTY) FROM CRMDTL d JOIN CRMHEAD h ON h.EntryNO = d.entryno "
                       "WHERE d.scheduleno = ? AND d.PROCESSCODE = ? AND h.scheduleno = ?"),
        {scheduleNo, processCode, scheduleNo});
    return sum.isNull() ? 0 : sum.toDouble();
}

// Reads day, month, year in that order, with one or two digits for the first two; another form
// gives Null.
rt::Variant cellDate(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return rt::Variant::null();
    const int d = m.captured(1).toInt(), mo = m.captured(2).toInt(), y = m.captured(3).toInt();
    const rt::Date date = rt::Date::fromYmd(y, mo, d);
    // Reading the date back catches days the calendar lacks: no date has day 31 in month 2, so
    // 31/02/2024 fails one of the tests.
    if (date.day() != d || date.month() != mo)
        return rt::Variant::null();
    return rt::Variant(date);
}

// Writes the form cellDate reads, padded with zeros: 5 March 2024 becomes 05/03/2024.
QString dateCell(const rt::Variant &stored)
{
    if (stored.isNull() || stored.isEmpty())
        return QString();
    const rt::Date d = stored.toDate();
    return QStringLiteral("%1/%2/%3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
}

// Rebuilds the chart for one company and period. CRMCHART is emptied whole, so it holds only the
// latest run, whichever company that was for. The upper limit is the day after `to`, exclusive, so
// entries with a time on the last day are included. Schedule lines are not limited by the period:
// schedules of 4 and 8 lines reach counts of 4 and 12, so their lines get slots 4 and 2.
int buildChart(data::Connection &connection, int company, const rt::Date &from, const rt::Date &to)
{
    // Beside other desks' saves: the slots it stores on the entries and the schedule lines are
    // numbered over what is committed, one desk's chart at a time.
    data::Transaction transaction(connection);
    // One fixed name for all companies, because they share the table; it is taken before the old
    // rows are deleted.
    data::lockFor(connection, QStringLiteral("chart:crm"));
    connection.execute(QStringLiteral("DELETE FROM CRMCHART"));

    // Every charted entry, its processes' short names and its accepted quantities gathered from
    // its lines, the last process first.
    data::Recordset rs(
        connection,
        QStringLiteral("SELECT h.EntryNO, p.PartNo, "
                       "(SELECT group_concat(ifnull(t.size2, '') || char(13, 10), '') FROM (SELECT m.size2 FROM CRMDTL d "
                       "LEFT JOIN ProcessMaster m ON m.ProcessCode = d.PROCESSCODE WHERE d.entryno = h.EntryNO "
                       "ORDER BY d.srno DESC) t), "
                       "(SELECT group_concat(ifnull(CAST(t.ACCQTY AS TEXT), ''), char(30)) FROM (SELECT d.ACCQTY FROM CRMDTL d "
                       "WHERE d.entryno = h.EntryNO ORDER BY d.srno DESC) t) "
                       "FROM CRMHEAD h LEFT JOIN ProductMaster p ON p.ProductCode = h.PRODUCTCODE "
                       "WHERE h.clientcode = ? AND h.EntryDate >= ? AND h.EntryDate < ? ORDER BY h.EntryNO, h.EntryDate"),
        {company, rt::Variant(from.datePart()), rt::Variant(rt::Date(to.datePart().serial() + 1))});

    // One entry's cell texts. Processes and quantities hold one text line for each entry line, in
    // the same order, so the two read side by side.
    struct Slot {
        QString item, processes, quantities;
    };
    std::vector<Slot> charted;
    const auto textOf = [](const rt::Variant &v) { return v.isNull() ? QString() : v.toString(); };
    for (; !rs.EOF(); rs.MoveNext()) {
        Slot slot{textOf(rs.value(1)), textOf(rs.value(2)), {}};
        const rt::Variant accepted = rs.value(3);
        // Null means the entry has no lines. A line without a quantity arrives as an empty piece
        // and still adds its line break, which keeps the later quantities beside their processes.
        if (!accepted.isNull())
            for (const QString &q : accepted.toString().split(QChar(30)))
                slot.quantities += quantityText(q) + QStringLiteral("\r\n");
        charted.push_back(std::move(slot));
    }

    // Each entry's slot in its row, from its position in the same order (a slot already there is
    // not written again: on the server every written row is a new row version); then the rows.
    connection.execute(QStringLiteral("UPDATE CRMHEAD SET TYPE = r.slot FROM (SELECT EntryNO AS e, "
                                      "((row_number() OVER (ORDER BY EntryNO, EntryDate) - 1) % 10) + 1 AS slot FROM CRMHEAD "
                                      "WHERE clientcode = ? AND EntryDate >= ? AND EntryDate < ?) r WHERE CRMHEAD.EntryNO = r.e "
                                      "AND CRMHEAD.TYPE IS NOT r.slot"),
                       {company, rt::Variant(from.datePart()), rt::Variant(rt::Date(to.datePart().serial() + 1))});
    // The rows, a hundred to a statement; the last row may fill fewer slots.
    constexpr std::size_t PerStatement = 100;
    // Each pass takes up to 1000 entries: 2350 make three statements of 100, 100 and 35 rows. With
    // nothing charted the loop does not run, so no INSERT with an empty VALUES list is built.
    for (std::size_t batch = 0; batch < charted.size(); batch += 10 * PerStatement) {
        QString full;
        data::Params params;
        for (std::size_t first = batch; first < charted.size() && first < batch + 10 * PerStatement; first += 10) {
            // The row's number is the position of its first entry, not an entry number: 23 entries
            // give rows 1, 11 and 21. The 13th is third in row 11, matching its stored slot, (13 -
            // 1) % 10 + 1 = 3.
            params.push_back(int(first) + 1);
            const std::size_t filled = std::min<std::size_t>(10, charted.size() - first);
            // Runs through all ten slots even in a short row, since each row must supply 31 values
            // for its 31 placeholders.
            for (std::size_t k = 0; k < 10; ++k) {
                if (k < filled) {
                    params.push_back(charted[first + k].item);
                    params.push_back(charted[first + k].processes);
                    params.push_back(charted[first + k].quantities);
                } else {
                    // Slots past the last entry stay unwritten (Null).
                    for (int i = 0; i < 3; ++i)
                        params.push_back(rt::Variant::null());
                }
            }
            full += full.isEmpty() ? QStringLiteral("(?") : QStringLiteral(", (?");
            full += QStringLiteral(", ?, ?, ?").repeated(10) + QLatin1Char(')');
        }
        // The column order has to follow the order of the parameters: the row number, then item,
        // processes and quantities for each slot.
        QString columns = QStringLiteral("ENTRYNO");
        for (int k = 1; k <= 10; ++k)
            columns += QStringLiteral(", ITM%1, PC%1, Q%1").arg(k);
        connection.execute(QStringLiteral("INSERT INTO CRMCHART (%1) VALUES %2").arg(columns, full), params);
    }

    // The company's schedule lines counted in schedule order: each schedule's lines take the slot
    // of the count at its last line.
    connection.execute(QStringLiteral("UPDATE ScheduleDTL SET TYPE = r.slot FROM (SELECT entryno AS e, "
                                      "((sum(count(*)) OVER (ORDER BY entryno) - 1) % 10) + 1 AS slot FROM ScheduleDTL "
                                      "WHERE clientcode = ? GROUP BY entryno) r "
                                      "WHERE ScheduleDTL.entryno = r.e AND ScheduleDTL.clientcode = ?"),
                       {company, company});
    // The emptied chart, its new rows and both sets of slots take effect together here.
    transaction.commit();
    // Counts entries, not chart rows: 23 entries in three rows return 23.
    return int(charted.size());
}

} // namespace production
