/*
 * Runs the screens' lookups on the company connection, filling lists and fetching single numbers,
 * texts, flags and dates. FillCombo, FillComboCodeName, GetNumberValue and GetTextValue first turn
 * statements on the old master tables into statements on partymaster; the other lookups run theirs
 * as given. A failed read is either shown, logged behind a default value, or passed on to the
 * caller, depending on the procedure. The numbering procedures take a lock before they read the
 * highest number, so they belong inside the transaction that saves the new row. The last
 * procedures fill or drop recordsets that the run state shares between screens.
 */
#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/strictreads.h"

#include "state/runstate.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <QHash>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace {

const QString kConnectionClosed = QStringLiteral("Connection Is Closed! Please Make The Connection");

// ---- statement text, outside string literals -------------------------------------------------

// Calls f on each stretch of the statement outside '...' and "..." literals and gives back the
// statement with those stretches replaced by what f returns; literals are kept as written.
template <typename F>
QString mapOutsideLiterals(const QString &sql, F f)
{
    QString out;
    out.reserve(sql.size());
    qsizetype plainStart = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c != QLatin1Char('\'') && c != QLatin1Char('"')) {
            ++i;
            continue;
        }
        // f sees each stretch alone, so a pattern can't match across a literal. The stretch may be
        // empty, as when two literals touch. With a='b''c' x, f gets "a=" and then " x", while
        // 'b''c' is copied whole.
        out += f(sql.mid(plainStart, i - plainStart));
        qsizetype j = i + 1;
        while (j < n) {
            if (sql.at(j) == c) {
                if (j + 1 < n && sql.at(j + 1) == c) { // doubled quote inside the literal
                    j += 2;
                    continue;
                }
                break;
            }
            ++j;
        }
        // A literal that is never closed runs to the end of the statement and is kept as written.
        const qsizetype end = j < n ? j + 1 : n;
        out += sql.mid(i, end - i);
        i = end;
        plainStart = end;
    }
    out += f(sql.mid(plainStart));
    return out;
}

bool containsOutsideLiterals(const QString &sql, const QRegularExpression &re)
{
    // Borrows the scan for its stretches and drops the rebuilt text; after the first hit no
    // further matching is done.
    bool found = false;
    mapOutsideLiterals(sql, [&](const QString &plain) {
        if (!found && re.match(plain).hasMatch())
            found = true;
        return plain;
    });
    return found;
}

QString replaceOutsideLiterals(const QString &sql, const QRegularExpression &re, const QString &with)
{
    return mapOutsideLiterals(sql, [&](const QString &plain) {
        QString s = plain;
        // In `with`, a backslash followed by a digit would be taken as a capture reference, not as
        // plain text.
        s.replace(re, with);
        return s;
    });
}

// A whole name (a word of letters, digits and '_'), without case. Whole names only, so that
// "name" never turns "shortname" or "partyname" into something else.
// Kept once made: the lookups run inside loops over grid rows.
QRegularExpression wordPattern(const QString &word)
{
    static QHash<QString, QRegularExpression> made;
    // The pattern ignores case, so spellings that differ only in case can share one entry.
    const QString key = word.toLower();
    auto it = made.constFind(key);
    if (it != made.constEnd())
        return *it;
    // A '$' counts as part of a name here, which \b would not do. A dot does not, so "custmast" is
    // found in "main.custmast" and in "custmast.name".
    const QRegularExpression re(QStringLiteral("(?<![\\w$])") + QRegularExpression::escape(word) +
                                    QStringLiteral("(?![\\w$])"),
                                QRegularExpression::CaseInsensitiveOption);
    // Once 256 patterns are kept, a new word's pattern is built again at each call; those already
    // kept stay.
    if (made.size() < 256)
        made.insert(key, re);
    return re;
}

// "<table> where" as one phrase.
QRegularExpression wherePhrase(const QString &table)
{
    return QRegularExpression(QStringLiteral("(?<![\\w$])") + QRegularExpression::escape(table) +
                                  QStringLiteral("\\s+where(?![\\w$])"),
                              QRegularExpression::CaseInsensitiveOption);
}

bool namesWord(const QString &sql, const QString &word) { return containsOutsideLiterals(sql, wordPattern(word)); }

bool mentionsOrder(const QString &sql)
{
    // A plain substring, unlike namesWord: "orderno" counts as well as "order by".
    static const QRegularExpression order(QStringLiteral("order"), QRegularExpression::CaseInsensitiveOption);
    return containsOutsideLiterals(sql, order);
}

QString replaceWord(const QString &sql, const QString &word, const QString &with)
{
    return replaceOutsideLiterals(sql, wordPattern(word), with);
}

QString partyMasterOf(const QString &partyType)
{
    // Put in place of a bare table name, this brings its own where: "select * from custmast"
    // becomes "select * from partymaster where partytype='Customer'".
    return QStringLiteral("partymaster where partytype='") + partyType + QLatin1Char('\'');
}

// One old master table and the partytype under which its rows are found in partymaster.
struct OldMaster {
    QString table;
    QString partyType;
    QString oldCode;    // the code field FillComboCodeName and GetTextValue rename
    QString oldName;    // the name word GetNumberValue renames
};

// The order counts: the rewriters stop at the first table the statement names, so a statement
// naming two of them has only the one listed earlier replaced.
const OldMaster kOldMasters[] = {
    {QStringLiteral("custmast"), QStringLiteral("Customer"), QStringLiteral("custcode"), QStringLiteral("name")},
    {QStringLiteral("SupplierMaster"), QStringLiteral("Supplier"), QStringLiteral("supcode"), QStringLiteral("supname")},
    {QStringLiteral("subcontractormaster"), QStringLiteral("Sub Contractor"), QStringLiteral("subcode"), QStringLiteral("name")},
};

// The last-word rule: a statement with "order" whose last word (after its last blank) is the
// field has every occurrence of the field renamed to partyname.
QString applyLastWordRule(const QString &sql, const QString &field)
{
    if (!mentionsOrder(sql))
        return sql;
    const qsizetype blank = sql.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return sql;
    // A statement that ends in a blank gives an empty last word and is left alone.
    const QString lastWord = rt::Trim(sql.mid(blank + 1));
    const QString wanted = rt::Trim(field);
    if (lastWord.isEmpty() || lastWord.compare(wanted, Qt::CaseInsensitive) != 0)
        return sql;
    // With the field "name", "select name from partymaster order by name" becomes "select
    // partyname from partymaster order by partyname". If it ended in "order by name desc", the
    // last word would be "desc" and nothing would change.
    return replaceWord(sql, wanted, QStringLiteral("partyname"));
}

// ---- recordsets ------------------------------------------------------------------------------

data::Recordset openLookup(const QString &sql, const data::Params &params)
{
    // Errors are not caught here, so that each caller can choose between showing, logging and
    // passing them on.
    return data::Recordset(run::CompanyConnection(), sql, params, data::CursorType::Dynamic);
}

bool atRow(const data::Recordset &rs) { return !rs.BOF() && !rs.EOF(); }

// The swallowing procedures hand back their no-row value; the fault still goes to the log
// (rt::logSwallowed), since a silent 0 may end up as a code in a saved row.

// A combo box takes a whole list in one change of its model, not one a row, and keeps a list
// it already holds.
void setAll(forms::ComboBox &list, const QStringList &items) { list.setItems(items); }
void setAll(forms::ListBox &list, const QStringList &items)
{
    list.Clear();
    for (const QString &item : items)
        list.AddItem(item);
}

template <class List>
void fillList(List &list, const QString &statement, const QString &field, const data::Params &params)
{
    try {
        const legacy::Query q = legacy::rewriteForFillCombo(statement, field);
        data::Recordset rs = openLookup(q.statement, params);
        // Everything is read before the list is touched, so a read that breaks off halfway never
        // leaves a partial list.
        QStringList items;
        items.reserve(rs.RecordCount());
        for (; !rs.EOF(); rs.MoveNext()) {
            const rt::Variant v = rs.value(q.field);
            // Null values are left out, so a position in the list is not a row number of the
            // query.
            if (!v.isNull())
                items << rt::Trim(rt::CStr(v));
        }
        setAll(list, items);
    } catch (const rt::Error &e) {
        list.Clear();
        ShowErrorMessage(e);
    }
}

} // namespace

// ---- the legacy rewriting ---------------------------------------------------------------------

namespace legacy {

namespace {

// Kept per text: a screen runs the same statements at each load, and the rewriting scans the
// statement for every old master's name.
using Rewritten = QHash<std::pair<QString, QString>, Query>;

// Looks up the pair of statement and field exactly as written, case included. The rewriter may
// depend on nothing but these two arguments, or a kept result would go stale. The result is
// returned by value, so a later clear() can't pull it away from a caller.
Query remembered(Rewritten &done, const QString &statement, const QString &field,
                 Query (*rewrite)(const QString &, const QString &))
{
    const std::pair<QString, QString> key{statement, field};
    if (const auto it = done.constFind(key); it != done.constEnd())
        return *it;
    if (done.size() >= 1024)
        done.clear(); // screens paste values into texts: start over rather than grow
    return *done.insert(key, rewrite(statement, field));
}

Query fillComboRewrite(const QString &statement, const QString &field)
{
    // With the field "name", "select * from custmast" becomes "select * from partymaster where
    // partytype='Customer' order by PartyName", and the field read from the result becomes
    // PartyName.
    Query q{statement, field, {}};
    bool rewritten = false;
    for (const OldMaster &m : kOldMasters) {
        if (namesWord(statement, m.table)) {
            q.statement = replaceWord(statement, m.table, partyMasterOf(m.partyType));
            rewritten = true;
            break;
        }
    }
    // A statement that already names PartyMaster keeps its table but has its field changed in the
    // same way.
    if (rewritten || namesWord(statement, QStringLiteral("PartyMaster"))) {
        q.statement = applyLastWordRule(q.statement, field);
        q.field = QStringLiteral("PartyName");
    }
    // Has to follow the field change, since the added order uses the final field name.
    if (!mentionsOrder(q.statement))
        q.statement += QStringLiteral(" order by ") + q.field;
    return q;
}

} // namespace

Query rewriteForFillCombo(const QString &statement, const QString &field)
{
    // One store per thread, so no locking is needed.
    thread_local Rewritten done;
    return remembered(done, statement, field, fillComboRewrite);
}

Query rewriteForFillComboCodeName(const QString &statement, const QString &nameField, const QString &codeField)
{
    // Unlike the FillCombo rewriting, this adds no order of its own, leaves a statement that names
    // PartyMaster directly as it is, and is worked out afresh at each call.
    Query q{statement, nameField, codeField};
    for (const OldMaster &m : kOldMasters) {
        if (!namesWord(statement, m.table))
            continue;
        q.statement = replaceWord(statement, m.table, partyMasterOf(m.partyType));
        q.statement = applyLastWordRule(q.statement, nameField);
        q.field = QStringLiteral("PartyName");
        if (codeField == m.oldCode) // this one comparison respects case
            q.codeField = QStringLiteral("PartyCode");
        break;
    }
    return q;
}

namespace {

// The scalar lookups' table change: "<old> where" becomes the party master's condition
// followed by " and ". The field is changed even when the phrase is not there.
const OldMaster *scalarRewrite(Query &q)
{
    // "select * from custmast where custcode=7" becomes a select on partymaster where
    // partytype='Customer' and custcode=7; the caller then renames the column. The result points
    // into kOldMasters and tells the caller which names to replace; null means that no old table
    // was named and the statement is unchanged.
    for (const OldMaster &m : kOldMasters) {
        if (!namesWord(q.statement, m.table))
            continue;
        q.statement = replaceOutsideLiterals(q.statement, wherePhrase(m.table),
                                             partyMasterOf(m.partyType) + QStringLiteral(" and "));
        return &m;
    }
    return nullptr;
}

} // namespace

Query rewriteForGetNumberValue(const QString &statement, const QString &field)
{
    Query q{statement, field, {}};
    if (const OldMaster *m = scalarRewrite(q)) {
        // This lookup goes from a name to a code: the name word in the condition becomes
        // partyname, and Partycode is read from the row.
        q.statement = replaceWord(q.statement, m->oldName, QStringLiteral("partyname"));
        q.field = QStringLiteral("Partycode");
    }
    return q;
}

namespace {
Query textValueRewrite(const QString &statement, const QString &field)
{
    Query q{statement, field, {}};
    if (const OldMaster *m = scalarRewrite(q)) {
        // The reverse of the number lookup: the code word in the condition becomes partycode, and
        // Partyname is read from the row.
        q.statement = replaceWord(q.statement, m->oldCode, QStringLiteral("partycode"));
        q.field = QStringLiteral("Partyname");
    }
    return q;
}
} // namespace

Query rewriteForGetTextValue(const QString &statement, const QString &field)
{
    // Kept apart from the FillCombo store, because the same statement and field are rewritten
    // differently here.
    thread_local Rewritten done;
    return remembered(done, statement, field, textValueRewrite);
}

} // namespace legacy

// ---- the procedures ---------------------------------------------------------------------------

void ShowErrorMessage(long number, const QString &description)
{
    // A closed connection gets its own fixed text, whatever description the error carries.
    if (number == rt::err::ObjectClosed) {
        forms::MsgBox(kConnectionClosed, forms::vbInformation | forms::vbOKOnly);
        return;
    }
    // An error without a description shows nothing at all.
    if (!description.isEmpty())
        forms::MsgBox(description, forms::vbCritical | forms::vbOKOnly);
}

void ShowErrorMessage(const rt::Error &error) { ShowErrorMessage(error.number(), error.description()); }

void FillCombo(forms::ComboBox &list, const QString &statement, const QString &field, const data::Params &params)
{
    fillList(list, statement, field, params);
    // The source keeps its own copies of the statement, field and parameters, because it can be
    // called after this procedure has returned. It repeats the same reading but logs an error
    // where the first fill shows it.
    list.setListSource([statement, field, params](QStringList &items) {
        try {
            const legacy::Query q = legacy::rewriteForFillCombo(statement, field);
            for (data::Recordset rs = openLookup(q.statement, params); !rs.EOF(); rs.MoveNext()) {
                const rt::Variant v = rs.value(q.field);
                if (!v.isNull())
                    items << rt::Trim(rt::CStr(v));
            }
            return true;
        } catch (const rt::Error &e) {
            rt::logSwallowed("FillCombo", e, statement);
            return false;   // the list stays as it was read
        }
    });
}

void FillCombo(forms::ListBox &list, const QString &statement, const QString &field, const data::Params &params)
{
    fillList(list, statement, field, params);
}

void FillComboCodeName(forms::ComboBox &combo, const QString &statement, const QString &nameField,
                       const QString &codeField, const data::Params &params)
{
    try {
        // Rows are added as they are read, so an error halfway leaves the items added up to then.
        combo.Clear();
        const legacy::Query q = legacy::rewriteForFillComboCodeName(statement, nameField, codeField);
        data::Recordset rs = openLookup(q.statement, params);
        for (; !rs.EOF(); rs.MoveNext()) {
            const rt::Variant name = rs.value(q.field);
            const rt::Variant code = rs.value(q.codeField);
            // Each row gives an item, even with nulls: name "X" and code 12 give "X=>12", a null
            // name gives "=>12" and a null code "X=>". The name is trimmed, the code is not.
            QString item;
            if (!name.isNull())
                item += rt::Trim(rt::CStr(name));
            item += QStringLiteral("=>");
            if (!code.isNull())
                item += rt::CStr(code);
            combo.AddItem(item);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

double GetNumberValue(const QString &statement, const QString &field, const data::Params &params)
{
    const legacy::Query q = legacy::rewriteForGetNumberValue(statement, field);
    // Stays 0 when there is no row, the value is null or the read fails, so the caller can't tell
    // these from a stored 0.
    double result = 0;
    try {
        data::Recordset rs = openLookup(q.statement, params);
        if (atRow(rs)) {
            const rt::Variant v = rs.value(q.field);
            if (!v.isNull())
                result = v.toDouble();
        }
    } catch (const rt::Error &e) {
        rt::logSwallowed("GetNumberValue", e, q.statement);
    }
    return result;
}

QString UtilitySetting(const char *column)
{
    const QString name = QString::fromLatin1(column);
    // A column name can't be a bound parameter, so it goes into the text quoted. As GetTextValue
    // does the reading, an error is shown and the setting comes back empty.
    return GetTextValue(QStringLiteral("select %1 from Utility").arg(data::Connection::quoteName(name)), name);
}

bool isMissingColumn(const rt::Error &error)
{
    // Goes by SQLite's wording at the start of the description; an error worded otherwise counts
    // as some other fault.
    return error.description().startsWith(QLatin1String("no such column"), Qt::CaseInsensitive);
}

QString UtilitySettingStrict(data::Connection &connection, const QString &column)
{
    try {
        const rt::Variant v =
            connection.scalar(QStringLiteral("select %1 from Utility limit 1").arg(data::Connection::quoteName(column)));
        return v.isNull() ? QString() : rt::Trim(rt::CStr(v));
    } catch (const rt::Error &e) {
        // A column the table lacks reads as an empty setting, just like a null. Other errors go on
        // to the caller unchanged.
        if (isMissingColumn(e))
            return QString();
        throw;
    }
}

// Gives one value for each column asked for, in the same order, so callers can go by position. A
// missing column, a null or an empty table puts an empty string in that place.
std::vector<QString> UtilitySettingsStrict(data::Connection &connection, std::initializer_list<const char *> columns)
{
    // The whole row: a column the file lacks is then simply not in it.
    data::Recordset rs(connection, QStringLiteral("select * from Utility limit 1"));
    std::vector<QString> values;
    for (const char *column : columns) {
        // EOF is tested first, so that no value is read when the table has no row.
        const int i = rs.EOF() ? -1 : rs.fieldIndex(QString::fromLatin1(column));
        const rt::Variant v = i < 0 ? rt::Variant::null() : rs.value(i);
        values.push_back(v.isNull() ? QString() : rt::Trim(rt::CStr(v)));
    }
    return values;
}

QString GetTextValue(const QString &statement, const QString &field, const data::Params &params)
{
    // An empty result may mean no row, a null, a blank text or an error; only the error is shown
    // to the user.
    const legacy::Query q = legacy::rewriteForGetTextValue(statement, field);
    try {
        data::Recordset rs = openLookup(q.statement, params);
        if (atRow(rs)) {
            const rt::Variant v = rs.value(q.field);
            if (!v.isNull())
                return rt::Trim(rt::CStr(v));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    return QString();
}

double GetNumberStrict(const QString &statement, const QString &field, const data::Params &params)
{
    // The statement runs as given, without the old-master rewriting, and errors reach the caller.
    // So 0 here means no row, a null or a value that reads as 0, never a failed read.
    data::Recordset rs = openLookup(statement, params);
    if (atRow(rs)) {
        const rt::Variant v = rs.value(field);
        if (!v.isNull())
            return rt::Val(rt::CStr(v));
    }
    return 0;
}

double GetNumber(const QString &statement, const QString &field, const data::Params &params)
{
    try {
        return GetNumberStrict(statement, field, params);
    } catch (const rt::Error &e) {
        // Logged rather than shown; the caller then gets the same 0 as for no row.
        rt::logSwallowed("GetNumber", e, statement);
    }
    return 0;
}

bool GetFlagStrict(const QString &statement, const QString &field, const data::Params &params)
{
    // No row and a null both give false, while a failed read is passed on.
    data::Recordset rs = openLookup(statement, params);
    if (atRow(rs)) {
        const rt::Variant v = rs.value(field);
        if (!v.isNull())
            return v.toBool();
    }
    return false;
}

bool GetFlag(const QString &statement, const QString &field, const data::Params &params)
{
    try {
        return GetFlagStrict(statement, field, params);
    } catch (const rt::Error &e) {
        // A failed read is logged and then looks like a flag that is not set.
        rt::logSwallowed("GetFlag", e, statement);
    }
    return false;
}

rt::Date GetDateValue(const QString &statement, const QString &field, const data::Params &params)
{
    try {
        data::Recordset rs = openLookup(statement, params);
        if (atRow(rs)) {
            const rt::Variant v = rs.value(field);
            // A row whose date is null gives today, whereas no row or an error gives ZeroDate.
            if (v.isNull())
                return rt::Today();
            if (v.isDate())
                return v.toDate();
            // A value held as text is converted inside the try, so text that is no date is
            // reported and ends as ZeroDate.
            return rt::CDate(rt::Variant(rt::Trim(rt::CStr(v))));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    return rt::ZeroDate;
}

data::Lock NumberingLock(const QString &table, const QString &series)
{
    // Splits off the schema: "fy.Bills" with series "A" gives the name "number:bills:a" in schema
    // "fy", and "Bills" without a series gives "number:bills" in "main". Table and series are
    // lowered so that differing spellings meet on one lock.
    const qsizetype dot = table.lastIndexOf(QLatin1Char('.'));
    return {QStringLiteral("number:") + table.mid(dot + 1).toLower() +
                (series.isEmpty() ? QString() : QLatin1Char(':') + series.toLower()),
            dot < 0 ? QStringLiteral("main") : table.left(dot)};
}

void LockNumbering(data::Connection &cn, const QString &table, const QString &series)
{
    const data::Lock lock = NumberingLock(table, series);
    data::lockFor(cn, lock.name, lock.schema);
}

std::int32_t TakeEntryNumber(data::Connection &cn, const QString &table, const QString &column)
{
    // The limit is tested while the number is still a double, since converting one outside the
    // 32-bit range is undefined.
    const auto checked = [](double n, double most) {
        if (n > most)
            rt::raise(rt::err::Overflow);
        return std::int32_t(n);
    };
    // Beside other desks: claimed in one statement, passing over the numbers their saves hold
    // (the last whole number never, as no number past it could be passed on to).
    if (data::savesBesideOthers(cn))
        return checked(double(data::claimNextNumber(cn, QStringLiteral("entry:%1:").arg(table.toLower()), table, column)),
                       2147483646.0);
    // A file's save holds the whole file. The program's own names, never typed text.
    const rt::Variant v = cn.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(data::Connection::quoteName(column), table));
    // An empty table starts at 1 and a highest number of 41 gives 42. A fraction is rounded after
    // the 1 is added, halves going to the even number: 41.5 gives 42.5 and so 42. A highest number
    // of 2147483647 raises Overflow.
    return checked(v.isNull() || v.isEmpty() ? 1 : money::halfEven(rt::Val(rt::CStr(v)) + 1, 0), 2147483647.0);
}

QString CustomerOrderLock(std::int32_t customer, const QString &number)
{
    // Trimmed and lowered so that the same number typed differently gives one lock: customer 12
    // with " SO/7 " gives "salesorder:12:so/7".
    return QStringLiteral("salesorder:%1:%2").arg(customer).arg(rt::Trim(number).toLower());
}

std::set<std::int32_t> LockFoundDocuments(data::Connection &cn, const QString &prefix,
                                          const std::function<std::set<std::int32_t>()> &find)
{
    // The search is repeated after each locking, because another save may change the set before
    // the locks are held. The loop ends once a search finds nothing that isn't locked, so each
    // number returned is held.
    std::set<std::int32_t> found = find();
    if (!data::savesBesideOthers(cn))
        return found; // a file's save holds the whole file
    // A lock can only be given back with the savepoint taken before it.
    std::optional<data::Transaction> locks;
    std::set<std::int32_t> held;
    for (;;) {
        std::vector<std::int32_t> missing;
        // Both sets are sorted, as set_difference requires, and so `missing` comes out ascending
        // with its smallest number in front.
        std::set_difference(found.begin(), found.end(), held.begin(), held.end(), std::back_inserter(missing));
        if (missing.empty())
            break;
        if (!locks) {
            locks.emplace(cn);
        } else if (!held.empty() && missing.front() < *held.rbegin()) {
            // Locks are taken in rising order, so that two saves can't each wait for a number the
            // other holds. With 5 and 9 held, a newly found 12 is just added; a newly found 7
            // means giving all back and locking 5, 7 and 9 again. `held` must be emptied along
            // with the rollback.
            locks->rollback();
            locks.emplace(cn);
            held.clear();
            missing.assign(found.begin(), found.end());
        }
        QStringList names;
        for (const std::int32_t n : missing) {
            names << prefix + QLatin1Char(':') + QString::number(n);
            held.insert(n);
        }
        data::lockFor(cn, names);
        found = find();
    }
    // Committing keeps the locks, where a rollback would give them back. When the first search
    // found nothing, there is no savepoint to close.
    if (locks)
        locks->commit();
    return found;
}

void LockNumberingOf(data::Connection &cn, const QString &statement)
{
    // Outside a transaction the number is read without a lock.
    if (!cn.inTransaction())
        return;
    // Takes the table after the first "from", with its schema if it has one: "select max(no) from
    // fy.Bills" locks the numbering of "fy.Bills". Without a match no lock is taken.
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+([\\w.]+)"), QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = from.match(statement); m.hasMatch())
        LockNumbering(cn, m.captured(1));
}

// Inside a save, the numbering lock of the statement's table first.
std::int32_t GetNextNumber(const QString &statement, const data::Params &params)
{
    // Locking after the read would let two saves see the same highest number and both use the next
    // one.
    LockNumberingOf(run::CompanyConnection(), statement);
    return GetNextNumberHeld(statement, params);
}

// For callers that already hold the numbering lock, as it takes none itself. It reads the first
// column whatever its name: 41 gives 42, while no row or a null, as max() gives on an empty table,
// starts at 1.
std::int32_t GetNextNumberHeld(const QString &statement, const data::Params &params)
{
    data::Recordset rs = openLookup(statement, params);
    if (atRow(rs)) {
        const rt::Variant v = rs.value(0);
        if (!v.isNull())
            return rt::CLng(rt::Variant(rt::Val(rt::CStr(v)) + 1));
    }
    return 1;
}

bool RecordExists(const QString &statement, const data::Params &params)
{
    data::Recordset rs = openLookup(statement, params);
    // A recordset that is at both ends at once has no rows. Errors are passed on, so a failed read
    // is not mistaken for a missing record.
    return !(rs.BOF() && rs.EOF());
}

void OpenSharedRecordset(const QString &statement, const data::Params &params)
{
    // The previous shared recordset is destroyed here, before the new one opens, so no reference
    // to it may be used afterwards. If the opening fails, an unopened recordset stays in its
    // place.
    run::SharedRecordset = std::make_unique<data::Recordset>();
    run::SharedRecordset->open(run::CompanyConnection(), statement, params, data::CursorType::Static);
}

void LoadSearchSetting()
{
    run::UtilityRecordset = std::make_unique<data::Recordset>();
    run::UtilityRecordset->open(run::CompanyConnection(), QStringLiteral("Select * from Utility"), {},
                                data::CursorType::Dynamic);
    // With no row in Utility, SearchEnabled keeps the value it had. The recordset stays in the run
    // state after this call.
    if (atRow(*run::UtilityRecordset))
        run::SearchEnabled = run::UtilityRecordset->value(QStringLiteral("Search")).toBool();
}

void ReleaseWorkRecordset() { run::WorkRecordset12.reset(); }
