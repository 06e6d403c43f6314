// The Access-dialect functions the statements use, registered on each connection. They follow
// the run time's rules (they call it); a date argument held as ISO text counts as a date, and a
// date result is ISO text, the stored form.

#include "platform/data/internal.h"
#include "platform/data/rowfunctions.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace data::detail {

namespace {

using Args = sqlite3_value **;

rt::Variant arg(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return rt::Variant::null();
    case SQLITE_INTEGER:
        return rt::Variant(std::int64_t(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return rt::Variant(sqlite3_value_double(v));
    default:
        return rt::Variant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)),
                                             sqlite3_value_bytes(v)));
    }
}

// A stored date arrives as ISO text; the run time should see it as a date.
rt::Variant dateArg(sqlite3_value *v)
{
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        rt::Date d;
        if (parseIsoDate(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v), &d))
            return rt::Variant(d);
    }
    return arg(v);
}

QString textArg(sqlite3_value *v) { return rt::CStr(dateArg(v)); }
int intArg(sqlite3_value *v) { return rt::CLng(arg(v)); }

bool anyNull(int argc, Args argv, int count)
{
    for (int i = 0; i < count && i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

void resultText(sqlite3_context *ctx, const QString &text)
{
    sqlite3_result_text16(ctx, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

void resultDate(sqlite3_context *ctx, rt::Date d)
{
    const QByteArray iso = d.toIso().toLatin1();
    sqlite3_result_text(ctx, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
}

void resultWhole(sqlite3_context *ctx, double v)
{
    if (std::fabs(v) < 9.0e15)
        sqlite3_result_int64(ctx, sqlite3_int64(v));
    else
        sqlite3_result_double(ctx, v);
}

using Body = void (*)(sqlite3_context *, int, Args);

template <Body F>
void guarded(sqlite3_context *ctx, int argc, Args argv)
{
    try {
        F(ctx, argc, argv);
    } catch (const rt::Error &e) {
        auto *c = static_cast<Connection::Impl *>(sqlite3_user_data(ctx));
        // Inside a statement the run time's type mismatch is the provider's.
        const bool mismatch = e.number() == rt::err::TypeMismatch;
        c->functionErrorNumber = mismatch ? rt::err::DataTypeMismatch : e.number();
        c->functionErrorText = mismatch ? rt::standardDescription(rt::err::DataTypeMismatch) : e.description();
        sqlite3_result_error(ctx, c->functionErrorText.toUtf8().constData(), -1);
    }
}

// Null in gives Null out for these (the first `count` arguments).
#define NULL_IN(count)                                                                                          \
    if (anyNull(argc, argv, count)) {                                                                           \
        sqlite3_result_null(ctx);                                                                               \
        return;                                                                                                 \
    }

void fnDateValue(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const rt::Variant v = dateArg(argv[0]);
        resultDate(ctx, v.isDate() ? v.toDate().datePart() : rt::DateValue(v.toString()));
    } else {
        resultDate(ctx, rt::CDate(arg(argv[0])).datePart());
    }
}

void fnCDate(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    resultDate(ctx, rt::CDate(dateArg(argv[0])));
}

void fnIIf(sqlite3_context *ctx, int, Args argv)
{
    bool condition = false;
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
        condition = rt::CBool(arg(argv[0]));
    sqlite3_result_value(ctx, argv[condition ? 1 : 2]);
}

void fnVal(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    const int t = sqlite3_value_type(argv[0]);
    if (t == SQLITE_INTEGER || t == SQLITE_FLOAT)
        sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    else
        sqlite3_result_double(ctx, rt::Val(arg(argv[0]).toString()));
}

// The decimals of a mask of zeros ("0", "0.0" .. "0.0000"), the statements' rounding of an amount;
// -1 for any other mask.
int zerosMaskDecimals(sqlite3_value *mask)
{
    if (sqlite3_value_type(mask) != SQLITE_TEXT)
        return -1;
    const auto *m = sqlite3_value_text(mask);
    const int size = sqlite3_value_bytes(mask);
    if (size == 1 && m[0] == '0')
        return 0;
    if (size < 3 || size > 6 || m[0] != '0' || m[1] != '.')
        return -1;
    for (int i = 2; i < size; ++i)
        if (m[i] != '0')
            return -1;
    return size - 2;
}

void fnFormat(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    // A number under a mask of zeros is written straight, as the run time writes it: a register
    // rounds each of thousands of amounts so.
    const int type = sqlite3_value_type(argv[0]);
    if (argc > 1 && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) {
        if (const int decimals = zerosMaskDecimals(argv[1]); decimals >= 0) {
            // A whole number past a Long reaches the run time as a Double, as arg() gives it.
            const sqlite3_int64 whole = sqlite3_value_int64(argv[0]);
            const bool isLong = type == SQLITE_INTEGER && whole >= INT32_MIN && whole <= INT32_MAX;
            const std::string text = isLong ? rt::FormatZeros(static_cast<long long>(whole), decimals)
                                            : rt::FormatZeros(sqlite3_value_double(argv[0]), decimals);
            sqlite3_result_text(ctx, text.data(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
    }
    resultText(ctx, rt::Format(dateArg(argv[0]), argc > 1 ? textArg(argv[1]) : QString()));
}

void fnNz(sqlite3_context *ctx, int argc, Args argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC); // a query's Nz gives the empty text
}

void fnMid(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(argc)
    resultText(ctx, rt::Mid(textArg(argv[0]), intArg(argv[1]), argc > 2 ? intArg(argv[2]) : -1));
}

void fnLeft(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(2)
    resultText(ctx, rt::Left(textArg(argv[0]), intArg(argv[1])));
}

void fnRight(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(2)
    resultText(ctx, rt::Right(textArg(argv[0]), intArg(argv[1])));
}

void fnLen(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    sqlite3_result_int(ctx, rt::Len(textArg(argv[0])));
}

void fnUCase(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    resultText(ctx, rt::UCase(textArg(argv[0])));
}

void fnLCase(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    resultText(ctx, rt::LCase(textArg(argv[0])));
}

void fnTrim(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    // A stored text that is no date loses its spaces as it is, without a round trip through the
    // run time's texts (a list trims every name it shows).
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
        int end = sqlite3_value_bytes(argv[0]);
        rt::Date date;
        if (!parseIsoDate(text, end, &date)) {
            int begin = 0;
            while (begin < end && text[begin] == ' ')
                ++begin;
            while (end > begin && text[end - 1] == ' ')
                --end;
            sqlite3_result_text(ctx, text + begin, end - begin, SQLITE_TRANSIENT);
            return;
        }
    }
    resultText(ctx, rt::Trim(textArg(argv[0])));
}

// instr(text, find) or instr(start, text, find [, compare]); a query compares without case
// unless compare is 0.
void fnInStr(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(argc == 4 ? 3 : argc)
    if (argc == 2) {
        sqlite3_result_int(ctx, rt::InStr(1, textArg(argv[0]), textArg(argv[1]), true));
        return;
    }
    const bool textCompare = argc < 4 || sqlite3_value_type(argv[3]) == SQLITE_NULL || intArg(argv[3]) != 0;
    sqlite3_result_int(ctx, rt::InStr(intArg(argv[0]), textArg(argv[1]), textArg(argv[2]), textCompare));
}

void fnMonth(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    sqlite3_result_int(ctx, rt::Month(rt::CDate(dateArg(argv[0]))));
}

void fnYear(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    sqlite3_result_int(ctx, rt::Year(rt::CDate(dateArg(argv[0]))));
}

void fnDay(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    sqlite3_result_int(ctx, rt::Day(rt::CDate(dateArg(argv[0]))));
}

void fnDateSerial(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(3)
    resultDate(ctx, rt::DateSerial(intArg(argv[0]), intArg(argv[1]), intArg(argv[2])));
}

void fnInt(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    resultWhole(ctx, rt::Int(rt::CDbl(arg(argv[0]))));
}

void fnFix(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    resultWhole(ctx, rt::Fix(rt::CDbl(arg(argv[0]))));
}

void fnRound(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(argc)
    // A stored number and a plain count of digits, as a register rounds row by row: no variants.
    const int type = sqlite3_value_type(argv[0]);
    if ((type == SQLITE_FLOAT || type == SQLITE_INTEGER) && (argc == 1 || sqlite3_value_type(argv[1]) == SQLITE_INTEGER)) {
        const sqlite3_int64 digits = argc > 1 ? sqlite3_value_int64(argv[1]) : 0;
        if (digits >= 0 && digits <= 15) {
            sqlite3_result_double(ctx, money::halfEven(sqlite3_value_double(argv[0]), int(digits)));
            return;
        }
    }
    sqlite3_result_double(ctx, money::halfEven(rt::CDbl(arg(argv[0])), argc > 1 ? intArg(argv[1]) : 0));
}

void fnCInt(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    sqlite3_result_int(ctx, rt::CInt(arg(argv[0])));
}

void fnCLng(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    sqlite3_result_int(ctx, rt::CLng(arg(argv[0])));
}

void fnCDbl(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    sqlite3_result_double(ctx, rt::CDbl(dateArg(argv[0])));
}

// A number's text as CStr writes it (15 significant digits, no trailing zeros, no exponent from
// 1E-4 up to 1E15), written straight from its shortest digits when they are 15 or fewer: then
// they are the number rounded to 15 digits. False for what the run time writes itself.
bool numberText(sqlite3_value *v, char *out, int *length)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 n = sqlite3_value_int64(v);
        if (n <= -1000000000000000LL || n >= 1000000000000000LL)
            return false;
        *length = int(std::to_chars(out, out + 32, n).ptr - out);
        return true;
    }
    if (type != SQLITE_FLOAT)
        return false;
    const double d = sqlite3_value_double(v);
    if (!std::isfinite(d) || !(std::fabs(d) < 1e15))
        return false;
    if (d == std::trunc(d)) {
        *length = int(std::to_chars(out, out + 32, static_cast<long long>(d)).ptr - out);
        return true;
    }
    if (std::fabs(d) < 1e-4)
        return false;
    const auto r = std::to_chars(out, out + 32, d, std::chars_format::fixed);
    if (r.ec != std::errc())
        return false;
    int digits = 0;
    bool leading = true;
    for (const char *c = out; c < r.ptr; ++c)
        if (*c >= '0' && *c <= '9' && !(leading && *c == '0')) {
            leading = false;
            ++digits;
        }
    if (digits > 15)
        return false;
    *length = int(r.ptr - out);
    return true;
}

void fnCStr(sqlite3_context *ctx, int argc, Args argv)
{
    NULL_IN(1)
    char text[32];
    int length = 0;
    if (numberText(argv[0], text, &length)) {
        sqlite3_result_text(ctx, text, length, SQLITE_TRANSIENT);
        return;
    }
    resultText(ctx, textArg(argv[0]));
}

// The key of a case-blind sort as both engines give it: a text with A-Z folded, anything else as
// it is (numbers before texts, as a file sorts them).
void fnNocaseKey(sqlite3_context *ctx, int, Args argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    const unsigned char *text = sqlite3_value_text(argv[0]);
    const int bytes = sqlite3_value_bytes(argv[0]);
    std::string folded(reinterpret_cast<const char *>(text), size_t(bytes));
    for (char &c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    sqlite3_result_text(ctx, folded.data(), bytes, SQLITE_TRANSIENT);
}

// running_sum(0, group, x): the sum of x over this row and the rows before it of the same group, the
// rows taken in the order the statement hands them over (a sorted subquery's), as
// `sum(x) OVER (PARTITION BY group ORDER BY ... ROWS UNBOUNDED PRECEDING)` gives it over those
// rows, without the window's buffer of every row. The first argument is a constant of the
// statement: the sum so far is kept with it, so it lasts one run of the statement.
struct RunningSum {
    sqlite3_value *group = nullptr;
    sqlite3_int64 whole = 0;
    double sum = 0;
    sqlite3_int64 count = 0;
    bool approximate = false;
    bool overflow = false;
    ~RunningSum() { sqlite3_value_free(group); }
};

// Two values of a group as a partition tells them apart: Nulls together, numbers by value, a text
// or blob by its bytes.
bool sameGroup(sqlite3_value *a, sqlite3_value *b)
{
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    const bool na = ta == SQLITE_INTEGER || ta == SQLITE_FLOAT, nb = tb == SQLITE_INTEGER || tb == SQLITE_FLOAT;
    if (na || nb) {
        if (!na || !nb)
            return false;
        return ta == SQLITE_INTEGER && tb == SQLITE_INTEGER ? sqlite3_value_int64(a) == sqlite3_value_int64(b)
                                                             : sqlite3_value_double(a) == sqlite3_value_double(b);
    }
    if (ta != tb)
        return false;
    if (ta == SQLITE_NULL)
        return true;
    const int n = sqlite3_value_bytes(a);
    return n == sqlite3_value_bytes(b) && (n == 0 || std::memcmp(sqlite3_value_blob(a), sqlite3_value_blob(b), size_t(n)) == 0);
}

void fnRunningSum(sqlite3_context *ctx, int, Args argv)
{
    auto *s = static_cast<RunningSum *>(sqlite3_get_auxdata(ctx, 0));
    if (!s) {
        s = new RunningSum;
        sqlite3_set_auxdata(ctx, 0, s, [](void *p) { delete static_cast<RunningSum *>(p); });
        s = static_cast<RunningSum *>(sqlite3_get_auxdata(ctx, 0));
        if (!s) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    // A new group starts its sum again.
    const bool same = s->group && sameGroup(s->group, argv[1]);
    if (!same) {
        sqlite3_value_free(s->group);
        s->group = sqlite3_value_dup(argv[1]);
        s->whole = 0;
        s->sum = 0;
        s->count = 0;
        s->approximate = s->overflow = false;
    }
    // As the file's sum(): whole numbers summed exactly until a fraction (or an overflow) comes.
    const int type = sqlite3_value_numeric_type(argv[2]);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_value_int64(argv[2]);
        s->sum += double(v);
        if (!s->approximate && !s->overflow && __builtin_add_overflow(s->whole, v, &s->whole))
            s->approximate = s->overflow = true;
        ++s->count;
    } else if (type != SQLITE_NULL) {
        s->sum += sqlite3_value_double(argv[2]);
        s->approximate = true;
        ++s->count;
    }
    if (s->count == 0)
        sqlite3_result_null(ctx);
    else if (s->overflow)
        sqlite3_result_error(ctx, "integer overflow", -1);
    else if (s->approximate)
        sqlite3_result_double(ctx, s->sum);
    else
        sqlite3_result_int64(ctx, s->whole);
}

// number_dated(number, day): "number  (dd/mm/yyyy)", as
// `ifnull(number,'') || '  (' || ifnull(strftime('%d/%m/%Y',day),'') || ')'` gives it, a missing
// part adding nothing. A plain calendar day ("yyyy-mm-dd") is cut and joined here; any other day
// (a time with it, a day past its month's end, a number) is the file's own strftime's.
bool plainCalendarDay(const unsigned char *t, int n)
{
    if (n != 10 || t[4] != '-' || t[7] != '-')
        return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[i] < '0' || t[i] > '9')
            return false;
    const int year = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
    const int month = (t[5] - '0') * 10 + (t[6] - '0'), day = (t[8] - '0') * 10 + (t[9] - '0');
    if (month < 1 || month > 12 || day < 1)
        return false;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

void fnNumberDated(sqlite3_context *ctx, int, Args argv)
{
    const int type = sqlite3_value_type(argv[1]);
    const unsigned char *day = type == SQLITE_TEXT ? sqlite3_value_text(argv[1]) : nullptr;
    const bool plain = day && plainCalendarDay(day, sqlite3_value_bytes(argv[1]));
    const char *number = nullptr;
    int numberBytes = 0;
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        number = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
        numberBytes = sqlite3_value_bytes(argv[0]);
    }
    // A plain day's label is made in place, the common case: a number of a line or head and ten
    // characters of its day.
    char shortLabel[96];
    if (plain && numberBytes <= int(sizeof shortLabel) - 16) {
        char *o = shortLabel;
        if (numberBytes > 0)
            o = static_cast<char *>(std::memcpy(o, number, size_t(numberBytes))) + numberBytes;
        const char *t = reinterpret_cast<const char *>(day);
        const char tail[] = {' ', ' ', '(', t[8], t[9], '/', t[5], t[6], '/', t[0], t[1], t[2], t[3], ')'};
        std::memcpy(o, tail, sizeof tail);
        sqlite3_result_text(ctx, shortLabel, int(o - shortLabel) + int(sizeof tail), SQLITE_TRANSIENT);
        return;
    }
    std::string out(number ? number : "", size_t(numberBytes));
    out += "  (";
    if (plain) {
        const char *t = reinterpret_cast<const char *>(day);
        out.append(t + 8, 2).append(1, '/').append(t + 5, 2).append(1, '/').append(t, 4);
    } else if (type != SQLITE_NULL) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(sqlite3_context_db_handle(ctx), "SELECT strftime('%d/%m/%Y', ?1)", -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            sqlite3_result_error(ctx, "number_dated: no strftime", -1);
            return;
        }
        sqlite3_bind_value(st, 1, argv[1]);
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
            out.append(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), size_t(sqlite3_column_bytes(st, 0)));
        sqlite3_finalize(st);
    }
    out += ')';
    sqlite3_result_text(ctx, out.data(), int(out.size()), SQLITE_TRANSIENT);
}

void fnNow(sqlite3_context *ctx, int, Args)
{
    resultDate(ctx, rt::Now());
}

struct Function {
    const char *name;
    int minArgs;
    int maxArgs;
    Body body;
    bool deterministic;
};

template <Body F>
constexpr Body wrap() { return &guarded<F>; }

const Function kFunctions[] = {
    {"datevalue", 1, 1, wrap<fnDateValue>(), true},
    {"cdate", 1, 1, wrap<fnCDate>(), true},
    {"iif", 3, 3, wrap<fnIIf>(), true},
    {"val", 1, 1, wrap<fnVal>(), true},
    {"format", 1, 2, wrap<fnFormat>(), true},
    {"nz", 1, 2, wrap<fnNz>(), true},
    {"mid", 2, 3, wrap<fnMid>(), true},
    {"left", 2, 2, wrap<fnLeft>(), true},
    {"right", 2, 2, wrap<fnRight>(), true},
    {"len", 1, 1, wrap<fnLen>(), true},
    {"ucase", 1, 1, wrap<fnUCase>(), true},
    {"lcase", 1, 1, wrap<fnLCase>(), true},
    {"trim", 1, 1, wrap<fnTrim>(), true},
    {"instr", 2, 4, wrap<fnInStr>(), true},
    {"month", 1, 1, wrap<fnMonth>(), true},
    {"year", 1, 1, wrap<fnYear>(), true},
    {"day", 1, 1, wrap<fnDay>(), true},
    {"dateserial", 3, 3, wrap<fnDateSerial>(), true},
    {"int", 1, 1, wrap<fnInt>(), true},
    {"fix", 1, 1, wrap<fnFix>(), true},
    {"round", 1, 2, wrap<fnRound>(), true},
    {"cint", 1, 1, wrap<fnCInt>(), true},
    {"clng", 1, 1, wrap<fnCLng>(), true},
    {"cdbl", 1, 1, wrap<fnCDbl>(), true},
    {"cstr", 1, 1, wrap<fnCStr>(), true},
    {"nocase_key", 1, 1, wrap<fnNocaseKey>(), true},
    {"now", 0, 0, wrap<fnNow>(), false},
};

} // namespace

void registerDialect(Connection::Impl &c)
{
    registerRowFunctions(c.db);
    for (const Function &f : kFunctions) {
        for (int n = f.minArgs; n <= f.maxArgs; ++n) {
            const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
            sqlite3_create_function_v2(c.db, f.name, n, flags, &c, f.body, nullptr, nullptr, nullptr);
        }
    }
}

} // namespace data::detail

void data::registerRowFunctions(sqlite3 *db)
{
    sqlite3_create_function_v2(db, "running_sum", 3, SQLITE_UTF8, nullptr, &detail::fnRunningSum, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "number_dated", 2, SQLITE_UTF8, nullptr, &detail::fnNumberDated, nullptr, nullptr, nullptr);
}
