/*
 * Carries calls from COM callers to the rules in words and hands the answers back as BSTR, VARIANT
 * or float results. A method first refuses null for the pointers it needs with E_POINTER. Rules
 * run through guarded have a Fault turned into a failed HRESULT plus error info, so the exception
 * does not reach the caller. Returned strings are newly allocated and become the caller's to free.
 * An object keeps its own reference count and deletes itself at the last Release.
 */
#include "pellucan/clspellucan.h"

#include "pellucan/words.h"
#include "platform/com/errorinfo.h"

#include <cmath>
#include <cstring>
#include <new>

namespace pellucan {

// Raised by the constructor and lowered by the destructor, so it holds the number of live objects;
// atomic because objects may come and go on several threads.
std::atomic<long> g_objectCount{0};
std::atomic<long> g_lockCount{0};

namespace {

// Runs a method body; a Fault becomes the failed HRESULT and the thread's error info.
template <typename Body>
HRESULT guarded(Body body)
{
    try {
        body();
        return com::S_OK;
    } catch (const Fault &f) {
        com::SetErrorInfo(f.number, f.source, f.description);
        return f.number;
    } catch (const std::bad_alloc &) {
        return com::E_OUTOFMEMORY;
    }
}

// For texts made outside guarded: a failed allocation is returned as a code, not thrown, and
// leaves *result null.
HRESULT give(std::u16string_view text, BSTR *result)
{
    *result = com::allocString(text);
    return *result ? com::S_OK : com::E_OUTOFMEMORY;
}

// Throws on a failed allocation, so it belongs inside a guarded body, where the exception becomes
// E_OUTOFMEMORY.
BSTR newString(std::u16string_view text)
{
    if (BSTR s = com::allocString(text))
        return s;
    throw std::bad_alloc();
}

// Shared path of the methods that turn one amount into text. *result is cleared before the rule
// runs, so a failed call leaves null there and not a stray pointer.
template <typename Rule>
HRESULT digitMethod(double *amount, BSTR *result, Rule rule)
{
    if (!amount || !result)
        return com::E_POINTER;
    *result = nullptr;
    return guarded([&] { *result = newString(rule(*amount)); });
}

// "equals the number 1": numbers, dates and numeric text compared as numbers.
bool equalsOne(const VARIANT *para)
{
    com::Variant number; // True reads as -1 and Empty as 0; text that is no number is not 1
    // The conversion writes to a local variant, so the caller's value stays as it was. The text
    // "1" becomes 1.0 and matches; 1.5 does not, as the comparison is exact.
    if (com::FAILED(com::VariantChangeType(number.get(), para, com::VT_R8)))
        return false;
    return number->dblVal == 1.0;
}

} // namespace

clsPellucan::clsPellucan() { ++g_objectCount; }
clsPellucan::~clsPellucan() { --g_objectCount; }

HRESULT clsPellucan::QueryInterface(com::REFIID riid, void **ppvObject)
{
    if (!ppvObject)
        return com::E_POINTER;
    // All three interfaces are answered with the same pointer, as COM identity needs for IUnknown.
    // The AddRef gives the caller a reference of its own to release.
    if (riid == com::IID_IUnknown || riid == com::IID_IDispatch || riid == IID__clsPellucan) {
        *ppvObject = static_cast<_clsPellucan *>(this);
        AddRef();
        return com::S_OK;
    }
    *ppvObject = nullptr;
    return com::E_NOINTERFACE;
}

com::ULONG clsPellucan::AddRef() { return ++m_refs; }

com::ULONG clsPellucan::Release()
{
    // The new count is kept in a local because m_refs is gone once the object has deleted itself.
    const com::ULONG left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

HRESULT clsPellucan::FuncFigureToWords(double *AmtFigures, BSTR *NegativeString, BSTR *result)
{
    if (!AmtFigures || !result)
        return com::E_POINTER;
    *result = nullptr;
    return guarded([&] {
        // A null NegativeString pointer reaches the rule as null and not as an empty text, so the
        // rule can tell the two apart.
        const std::u16string_view neg = NegativeString ? com::view(*NegativeString) : std::u16string_view();
        *result = newString(words::FuncFigureToWords(AmtFigures, NegativeString ? &neg : nullptr));
    });
}

HRESULT clsPellucan::IntToWord(double *IntAmtFig, std::int32_t *IntLen, BSTR *result)
{
    // Checked here because digitMethod sees only the amount and the result, while the rule passed
    // to it reads *IntLen.
    if (!IntLen)
        return com::E_POINTER;
    return digitMethod(IntAmtFig, result, [&](double a) { return words::IntToWord(a, *IntLen); });
}

HRESULT clsPellucan::Ones(double *Amount, BSTR *result) { return digitMethod(Amount, result, words::Ones); }
HRESULT clsPellucan::Tens(double *Amount, BSTR *result) { return digitMethod(Amount, result, words::Tens); }
HRESULT clsPellucan::Hundreds(double *Amount, BSTR *result) { return digitMethod(Amount, result, words::Hundreds); }
HRESULT clsPellucan::Thousands(double *Amount, BSTR *result) { return digitMethod(Amount, result, words::Thousands); }
HRESULT clsPellucan::TenThousands(double *Amount, BSTR *result) { return digitMethod(Amount, result, words::TenThousands); }
HRESULT clsPellucan::Lakhs(double *Amount, BSTR *result) { return digitMethod(Amount, result, words::Lakhs); }
HRESULT clsPellucan::TenLakhs(double *Amount, BSTR *result) { return digitMethod(Amount, result, words::TenLakhs); }

HRESULT clsPellucan::cmonth(std::int16_t *month, BSTR *result)
{
    if (!month || !result)
        return com::E_POINTER;
    return give(words::cmonth(*month), result);
}

HRESULT clsPellucan::EssentialCalc(VARIANT *result)
{
    if (!result)
        return com::E_POINTER;
    // VariantInit makes the result Empty without freeing what was there, so the caller must not
    // pass a variant that still owns a value.
    com::VariantInit(result);
    return com::S_OK;
}

HRESULT clsPellucan::FuncRoundOff(BSTR *Num2, float *result)
{
    if (!Num2 || !result)
        return com::E_POINTER;
    *result = 0;
    return guarded([&] {
        // The rule works on a copy and may change it; before keeps the first state so that a
        // change can be noticed.
        std::u16string text(com::view(*Num2));
        const std::u16string before = text;
        // Declared after text and before, so it is destroyed first and its references still hold.
        // Its destructor also runs while a Fault unwinds, ahead of the catch in guarded.
        struct WriteBack { // the caller's text changes even when the rule then fails
            BSTR *target;
            const std::u16string &before, &after;
            ~WriteBack()
            {
                if (after == before)
                    return;
                // The new string is allocated before the old one is freed; if that fails, the
                // caller keeps the old text.
                if (BSTR s = com::allocString(after)) {
                    com::SysFreeString(*target);
                    *target = s;
                }
            }
        } writeBack{Num2, before, text};
        *result = words::FuncRoundOff(&text);
    });
}

HRESULT clsPellucan::FuncTimeInWords(double *AmtFigures, BSTR * /*NegativeString: unused*/, BSTR *result)
{
    // NegativeString is never read, so null is accepted for it.
    if (!AmtFigures || !result)
        return com::E_POINTER;
    *result = nullptr;
    return guarded([&] { *result = newString(words::FuncTimeInWords(AmtFigures)); });
}

HRESULT clsPellucan::FuncCheckForNumber(std::int16_t *i, VARIANT *result)
{
    if (!i || !result)
        return com::E_POINTER;
    *result = com::makeI2(words::FuncCheckForNumber(*i));
    return com::S_OK;
}

HRESULT clsPellucan::FuncGetDateString(BSTR *para, BSTR *result)
{
    if (!para || !result)
        return com::E_POINTER;
    // Built in place: one allocation, the result string itself.
    static constexpr char16_t Head[] = u"datevalue('";
    static constexpr char16_t Tail[] = u"')";
    // The 1 taken off is the literal's closing null: Head counts 11 characters and Tail 2, so a
    // trimmed text of 10 gives a string of 23.
    constexpr unsigned headLen = sizeof Head / sizeof(char16_t) - 1;
    constexpr unsigned tailLen = sizeof Tail / sizeof(char16_t) - 1;
    const BSTR p = *para;
    unsigned b = 0, e = com::SysStringLen(p);
    // Only spaces are trimmed, not tabs. A text of spaces alone ends with b equal to e, which
    // leaves nothing between the quotes.
    while (b < e && p[b] == u' ')
        ++b;
    while (e > b && p[e - 1] == u' ')
        --e;
    // A null source reserves the length and leaves the characters to be filled in by the copies
    // below.
    BSTR s = com::SysAllocStringLen(nullptr, headLen + (e - b) + tailLen);
    if (!s) {
        *result = nullptr;
        return com::E_OUTOFMEMORY;
    }
    std::memcpy(s, Head, headLen * sizeof(char16_t));
    // An empty text may be a null BSTR, and memcpy must not be given a null source even for a
    // length of 0.
    if (e > b)
        std::memcpy(s + headLen, p + b, (e - b) * sizeof(char16_t));
    std::memcpy(s + headLen + (e - b), Tail, tailLen * sizeof(char16_t));
    *result = s;
    return com::S_OK;
}

HRESULT clsPellucan::FuncSQLGetDateString(BSTR *para, BSTR *result)
{
    if (!para || !result)
        return com::E_POINTER;
    const std::u16string_view p = com::view(*para);
    // The length is taken untrimmed: 10 characters, as in dd/mm/yyyy, give smalldatetime, but one
    // more space makes 11 and gives datetime. Style 103 reads day, month, year.
    std::u16string s = p.size() < 11 ? u"convert(smalldatetime,'" : u"convert(datetime,'";
    s += p;
    s += u"',103)";
    return give(s, result);
}

HRESULT clsPellucan::FuncGetBoolean(VARIANT *para, BSTR *result)
{
    if (!para || !result)
        return com::E_POINTER;
    // A value that cannot be read as a number gives "false" with S_OK, not an error code.
    return give(equalsOne(para) ? u"true" : u"false", result);
}

HRESULT clsPellucan::FuncSQLGetBoolean(VARIANT *para, BSTR *result)
{
    if (!para || !result)
        return com::E_POINTER;
    return give(equalsOne(para) ? u"1" : u"0", result);
}

HRESULT clsPellucan::FuncCheckEmail(BSTR *str1, VARIANT *result)
{
    // A text the rule turns down is still a successful call; the answer is in the Boolean variant,
    // not in the HRESULT.
    if (!str1 || !result)
        return com::E_POINTER;
    *result = com::makeBool(words::FuncCheckEmail(com::view(*str1)));
    return com::S_OK;
}

} // namespace pellucan
