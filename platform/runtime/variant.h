#pragma once
// Variant: the run time's one value type, with Empty and Null, and the conversions the screens use.

#include <QString>
#include <cstdint>
#include <variant>

namespace rt {

// A date as the run time holds it: days since 30/12/1899 (the zero date), the fraction of the day
// as the time. Negative serials count back from the zero date; the fraction stays positive in
// meaning (-1.25 is 29/12/1899 06:00).
class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(double serial) : m_serial(serial) {}

    static Date fromYmd(int year, int month, int day);                 // DateSerial rules, no roll
    static Date fromYmdHms(int year, int month, int day, int h, int m, int s);
    static Date today();
    static Date now();

    constexpr double serial() const { return m_serial; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int weekday() const;          // 1 = Sunday .. 7 = Saturday
    Date datePart() const;        // midnight of the same day
    bool hasTime() const;

    // ISO storage text: "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", a time alone as "1899-12-30 HH:MM:SS".
    QString toIso() const;
    static bool fromIso(const QString &text, Date *out);

    friend constexpr bool operator==(Date a, Date b) { return a.m_serial == b.m_serial; }
    friend constexpr auto operator<=>(Date a, Date b) { return a.m_serial <=> b.m_serial; }

private:
    double m_serial = 0.0;
};

// Currency: a fixed-point number with four decimals, held scaled by 10,000.
struct Currency {
    std::int64_t scaled = 0;
    static Currency fromDouble(double v); // rounds half to even at the fourth decimal
    double toDouble() const { return double(scaled) / 10000.0; }
    friend bool operator==(Currency a, Currency b) = default;
};

enum class VarType {
    Empty = 0,
    Null = 1,
    Integer = 2, // 16-bit
    Long = 3,    // 32-bit
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Boolean = 11,
    Byte = 17,
};

class Variant {
public:
    Variant() = default; // Empty
    Variant(bool v) : m_v(v) {}
    Variant(int v) : m_v(std::int32_t(v)) {}             // Long
    Variant(std::int64_t v);                              // Long when it fits, else Double
    Variant(double v) : m_v(v) {}
    Variant(Date v) : m_v(v) {}
    Variant(Currency v) : m_v(v) {}
    Variant(const QString &v) : m_v(v) {}
    Variant(QString &&v) : m_v(std::move(v)) {}
    Variant(const char *v) : m_v(QString::fromUtf8(v)) {}

    static Variant null();
    static Variant fromInteger(std::int16_t v);
    static Variant fromByte(std::uint8_t v);
    static Variant fromSingle(float v);

    VarType type() const;
    bool isEmpty() const { return m_v.index() == 0; }
    bool isNull() const { return m_v.index() == 1; }
    bool isString() const { return type() == VarType::String; }
    bool isDate() const { return type() == VarType::Date; }
    bool isNumber() const;  // a numeric type (Boolean counts, as in the run time)

    // Conversions with the run time's rules. Null raises "Invalid use of Null" (94); text that is
    // not a number raises "Type mismatch" (13); integer overflow raises "Overflow" (6).
    QString toString() const;             // CStr: Empty -> "", True -> "True", doubles as CStr writes them
    double toDouble() const;              // CDbl: Empty -> 0; "1,500" -> 1500 (grouping accepted)
    std::int32_t toLong() const;          // CLng: half to even
    std::int16_t toInteger() const;       // CInt: half to even
    bool toBool() const;                  // CBool: "True"/"False" and numbers
    Date toDate() const;                  // CDate: dates typed dd/mm/yyyy and the ISO forms; numbers as serials
    Currency toCurrency() const;

    // Lenient reads used by the screens around Null: Null and Empty give the fallback (and so does
    // text that is not a number, for toDoubleOr).
    QString toStringOr(const QString &fallback = {}) const;
    double toDoubleOr(double fallback = 0.0) const;

    // Comparison as the run time's = and < on variants (numbers numerically, texts exactly or
    // without case when caseBlind; a number against numeric text numerically, against other text
    // it is less; a date against date text as dates). Null on either side gives Null in the run
    // time, so callers check isNull() first; here Null sorts first so that sorting stays total.
    // Returns -1, 0 or 1.
    int compare(const Variant &other, bool caseBlind = false) const;
    bool operator==(const Variant &other) const; // exact equality of kind and value; Empty==Empty

    // Raw access for the data layer.
    using Storage = std::variant<std::monostate, std::nullptr_t, std::int16_t, std::int32_t, float,
                                 double, Currency, Date, QString, bool, std::uint8_t>;
    const Storage &storage() const { return m_v; }

private:
    Storage m_v;
};

} // namespace rt
