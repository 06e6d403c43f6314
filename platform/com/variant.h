#pragma once
// The automation VARIANT with the kinds our interfaces use, and the argument block of
// IDispatch::Invoke.

#include "platform/com/bstr.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace com {

using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using DATE = double;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

struct VARIANT {
    VARTYPE vt;
    std::uint16_t wReserved1, wReserved2, wReserved3;
    union {
        std::int16_t iVal;
        std::int32_t lVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        DATE date;
        BSTR bstrVal;
        HRESULT scode;
        std::int16_t *piVal;
        std::int32_t *plVal;
        float *pfltVal;
        double *pdblVal;
        VARIANT_BOOL *pboolVal;
        DATE *pdate;
        BSTR *pbstrVal;
        HRESULT *pscode;
        VARIANT *pvarVal;
        void *byref;
    };
};
static_assert(sizeof(VARIANT) == 16, "VARIANT keeps its 16-byte layout");

// Arguments in reverse order: rgvarg[0] is the last one.
struct DISPPARAMS {
    VARIANT *rgvarg;
    DISPID *rgdispidNamedArgs;
    unsigned cArgs;
    unsigned cNamedArgs;
};

struct EXCEPINFO {
    std::uint16_t wCode;
    std::uint16_t wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    std::uint32_t dwHelpContext;
    void *pvReserved;
    void *pfnDeferredFillIn;
    HRESULT scode;
};

void VariantInit(VARIANT *v);
HRESULT VariantClear(VARIANT *v);                        // frees an owned string
HRESULT VariantCopy(VARIANT *dest, const VARIANT *src);  // deep copy of an owned string
// The value a by-reference variant points at (through nested VARIANT references); v itself otherwise.
const VARIANT *deref(const VARIANT *v);
// Converts src (by reference or not) into dest of kind vt; DISP_E_TYPEMISMATCH or
// DISP_E_OVERFLOW when it cannot. dest must be initialised; it is cleared first.
HRESULT VariantChangeType(VARIANT *dest, const VARIANT *src, VARTYPE vt);
void ClearExcepInfo(EXCEPINFO *e); // frees its strings and zeroes it

// Small builders for callers and tests; the strings they hold are owned by the variant.
VARIANT makeEmpty();
VARIANT makeNull();
VARIANT makeI2(std::int16_t v);
VARIANT makeI4(std::int32_t v);
VARIANT makeR8(double v);
VARIANT makeBool(bool v);
VARIANT makeBstr(std::u16string_view text);
VARIANT makeMissing(); // VT_ERROR with DISP_E_PARAMNOTFOUND: an optional argument left out
VARIANT makeRef(VARTYPE vt, void *target);

bool isMissing(const VARIANT &v);

// Number reading and writing as the basic run time does it: blanks around, a sign, "," grouping,
// a "." point and an exponent; text written with up to 15 significant digits.
bool parseNumber(std::u16string_view text, double *out);
std::u16string numberText(double v);

// Owns one VARIANT; clears it when it goes.
class Variant {
public:
    Variant() { VariantInit(&m_v); }
    explicit Variant(const VARIANT &v) : m_v(v) {} // takes ownership
    Variant(const Variant &) = delete;
    Variant &operator=(const Variant &) = delete;
    ~Variant() { VariantClear(&m_v); }
    VARIANT *get() { return &m_v; }
    const VARIANT *get() const { return &m_v; }
    VARIANT *operator->() { return &m_v; }
    const VARIANT *operator->() const { return &m_v; }

private:
    VARIANT m_v;
};

} // namespace com
