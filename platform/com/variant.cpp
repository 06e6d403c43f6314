#include "platform/com/variant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace com {

// Frees nothing, so it is for raw storage: run on a value that owns a string, it would leak that
// string. VariantClear is the call for a live value.
void VariantInit(VARIANT *v)
{
    std::memset(v, 0, sizeof *v);
    v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT *v)
{
    if (!v)
        return E_POINTER;
    // The exact comparison leaves VT_BYREF | VT_BSTR alone, since that string belongs to the
    // variable pointed at.
    if (v->vt == VT_BSTR)
        SysFreeString(v->bstrVal);
    // Back to VT_EMPTY with a null pointer, so clearing the same value twice does not free its
    // string twice.
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT *dest, const VARIANT *src)
{
    if (!dest || !src)
        return E_POINTER;
    if (dest == src)
        return S_OK;
    VARIANT copy = *src;
    // Only an owned string is duplicated. A reference is copied as a pointer, so both values then
    // point at the same target.
    if (src->vt == VT_BSTR && src->bstrVal) {
        copy.bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
        if (!copy.bstrVal)
            return E_OUTOFMEMORY;
    }
    // dest is released only after the new string exists, so running out of memory leaves it as it
    // was.
    VariantClear(dest);
    *dest = copy;
    return S_OK;
}

const VARIANT *deref(const VARIANT *v)
{
    // Only references to a whole VARIANT are followed. A typed one such as VT_BYREF | VT_I4 comes
    // back as it is, and VariantChangeType reads through it. A null along the way is returned as
    // null.
    while (v && v->vt == (VT_BYREF | VT_VARIANT))
        v = v->pvarVal;
    return v;
}

void ClearExcepInfo(EXCEPINFO *e)
{
    if (!e)
        return;
    SysFreeString(e->bstrSource);
    SysFreeString(e->bstrDescription);
    SysFreeString(e->bstrHelpFile);
    // Zeroing drops the freed pointers, so a second call finds only nulls, which SysFreeString
    // accepts.
    std::memset(e, 0, sizeof *e);
}

// Checks the text by hand and copies it to plain ASCII for strtod, which therefore never sees
// forms such as "inf" or "0x10". " 1,234.5 " becomes "1234.5". On failure *out keeps its old
// value.
bool parseNumber(std::u16string_view text, double *out)
{
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == u' ' || text[b] == u'\t'))
        ++b;
    while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\t'))
        --e;
    std::string ascii;
    ascii.reserve(e - b);
    bool digits = false, point = false, exponent = false;
    for (std::size_t i = b; i < e; ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
            ascii += char(c);
        } else if ((c == u'+' || c == u'-') && (i == b || (exponent && (text[i - 1] == u'e' || text[i - 1] == u'E')))) {
            ascii += char(c);
        } else if (c == u',' && digits && !point && !exponent) {
            continue; // thousands grouping
        } else if (c == u'.' && !point && !exponent) {
            point = true;
            ascii += '.';
        } else if ((c == u'e' || c == u'E') && digits && !exponent) {
            exponent = true;
            ascii += 'e';
        } else {
            return false;
        }
    }
    // Turns away empty text and a lone sign or point.
    if (!digits)
        return false;
    // An exponent needs a digit after it: "1e" and "1e+" end in a letter or a sign and are
    // refused.
    if (exponent && !std::isdigit(static_cast<unsigned char>(ascii.back())))
        return false;
    char *end = nullptr;
    const double v = std::strtod(ascii.c_str(), &end);
    // strtod has to use up the whole copy, and the result has to be finite: "1e999" overflows to
    // infinity and is refused.
    if (end != ascii.c_str() + ascii.size() || !std::isfinite(v))
        return false;
    if (out)
        *out = v;
    return true;
}

std::u16string numberText(double v)
{
    // Also catches negative zero, which the format below would write as "-0".
    if (v == 0)
        return u"0";
    char buf[40];
    // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0.3". %G changes to exponent form at
    // 1E+15 and below 0.0001.
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s = buf;
    // "1E+015"-style exponents are written as the run time does: "1E+15", "1E-07".
    const auto epos = s.find('E');
    if (epos != std::string::npos) {
        std::string mant = s.substr(0, epos);
        const int ex = std::atoi(s.c_str() + epos + 1);
        std::snprintf(buf, sizeof buf, "E%c%02d", ex < 0 ? '-' : '+', std::abs(ex));
        s = mant + buf;
    }
    return std::u16string(s.begin(), s.end());
}

namespace {

// The value as a double, for the numeric kinds and numeric text.
HRESULT toDouble(const VARIANT *v, double *out)
{
    switch (v->vt) {
    case VT_EMPTY: *out = 0; return S_OK;
    case VT_I2: *out = v->iVal; return S_OK;
    case VT_I4: *out = v->lVal; return S_OK;
    case VT_R4: *out = v->fltVal; return S_OK;
    case VT_R8: *out = v->dblVal; return S_OK;
    case VT_DATE: *out = v->date; return S_OK;
    // True counts as -1, as VARIANT_TRUE does, whatever non-zero number is stored.
    case VT_BOOL: *out = v->boolVal ? -1.0 : 0.0; return S_OK;
    case VT_BSTR: return parseNumber(view(v->bstrVal), out) ? S_OK : DISP_E_TYPEMISMATCH;
    default: return DISP_E_TYPEMISMATCH;
    }
}

HRESULT toWhole(double d, double lo, double hi, double *out)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. Rounding comes before the range
    // check, so for VT_I2 32767.4 fits and 32767.5, which rounds to 32768, overflows.
    const double r = std::nearbyint(d); // half to even, as the run time's integer conversions
    // Written as a negated test so that a NaN, which fails every comparison, is refused too.
    if (!(r >= lo && r <= hi))
        return DISP_E_OVERFLOW;
    *out = r;
    return S_OK;
}

} // namespace

HRESULT VariantChangeType(VARIANT *dest, const VARIANT *src, VARTYPE vt)
{
    if (!dest || !src)
        return E_POINTER;
    VARIANT in;
    VariantInit(&in);
    const VARIANT *s = deref(src);
    if (s->vt & VT_BYREF) {
        // One level of typed reference: read the value it points at.
        in.vt = VARTYPE(s->vt & ~VT_BYREF);
        switch (in.vt) {
        case VT_I2: in.iVal = *s->piVal; break;
        case VT_I4: in.lVal = *s->plVal; break;
        case VT_R4: in.fltVal = *s->pfltVal; break;
        case VT_R8: in.dblVal = *s->pdblVal; break;
        case VT_DATE: in.date = *s->pdate; break;
        case VT_BOOL: in.boolVal = *s->pboolVal; break;
        case VT_BSTR: in.bstrVal = *s->pbstrVal; break; // borrowed, never freed here
        case VT_ERROR: in.scode = *s->pscode; break;
        default: return DISP_E_BADVARTYPE;
        }
        s = &in;
    }
    // The result is built apart from dest, so a failed conversion leaves dest untouched.
    VARIANT r;
    VariantInit(&r);
    r.vt = vt;
    double d = 0;
    HRESULT hr = S_OK;
    switch (vt) {
    case VT_EMPTY:
        break;
    case VT_VARIANT:
        return VariantCopy(dest, s);
    case VT_I2:
        if (SUCCEEDED(hr = toDouble(s, &d)) && SUCCEEDED(hr = toWhole(d, -32768, 32767, &d)))
            r.iVal = std::int16_t(d);
        break;
    case VT_I4:
        if (SUCCEEDED(hr = toDouble(s, &d)) && SUCCEEDED(hr = toWhole(d, -2147483648.0, 2147483647.0, &d)))
            r.lVal = std::int32_t(d);
        break;
    case VT_R4:
        if (SUCCEEDED(hr = toDouble(s, &d))) {
            if (std::fabs(d) > std::numeric_limits<float>::max())
                hr = DISP_E_OVERFLOW;
            r.fltVal = float(d);
        }
        break;
    case VT_R8:
    // One branch serves both kinds because date and dblVal are both doubles in the same union.
    case VT_DATE:
        if (SUCCEEDED(hr = toDouble(s, &d)))
            r.dblVal = d;
        break;
    case VT_BOOL:
        if (SUCCEEDED(hr = toDouble(s, &d)))
            r.boolVal = d != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VT_BSTR:
        switch (s->vt) {
        case VT_EMPTY: r.bstrVal = allocString(u""); break;
        case VT_BSTR: r.bstrVal = allocString(view(s->bstrVal)); break;
        case VT_BOOL: r.bstrVal = allocString(s->boolVal ? u"True" : u"False"); break;
        case VT_NULL:
        case VT_ERROR: hr = DISP_E_TYPEMISMATCH; break;
        default:
            if (SUCCEEDED(hr = toDouble(s, &d)))
                r.bstrVal = allocString(numberText(s->vt == VT_R4 ? double(s->fltVal) : d));
        }
        break;
    default:
        hr = DISP_E_BADVARTYPE;
    }
    if (FAILED(hr))
        return hr;
    // The source has been read in full by now, so dest may be the same variant as src.
    VariantClear(dest);
    *dest = r;
    return S_OK;
}

VARIANT makeEmpty()
{
    VARIANT v;
    VariantInit(&v);
    return v;
}

VARIANT makeNull()
{
    VARIANT v = makeEmpty();
    v.vt = VT_NULL;
    return v;
}

VARIANT makeI2(std::int16_t x)
{
    VARIANT v = makeEmpty();
    v.vt = VT_I2;
    v.iVal = x;
    return v;
}

VARIANT makeI4(std::int32_t x)
{
    VARIANT v = makeEmpty();
    v.vt = VT_I4;
    v.lVal = x;
    return v;
}

VARIANT makeR8(double x)
{
    VARIANT v = makeEmpty();
    v.vt = VT_R8;
    v.dblVal = x;
    return v;
}

VARIANT makeBool(bool x)
{
    VARIANT v = makeEmpty();
    v.vt = VT_BOOL;
    v.boolVal = x ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

// The string is allocated here and belongs to the returned value; the caller frees it with
// VariantClear or hands it to a Variant.
VARIANT makeBstr(std::u16string_view text)
{
    VARIANT v = makeEmpty();
    v.vt = VT_BSTR;
    v.bstrVal = allocString(text);
    return v;
}

VARIANT makeMissing()
{
    VARIANT v = makeEmpty();
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

// Stores the address only: target must have the type that vt names and must outlive the value.
VARIANT makeRef(VARTYPE vt, void *target)
{
    VARIANT v = makeEmpty();
    v.vt = VARTYPE(vt | VT_BYREF);
    v.byref = target;
    return v;
}

// Looks through VARIANT references first, so a left-out argument passed on by reference still
// counts as missing.
bool isMissing(const VARIANT &v)
{
    const VARIANT *d = deref(&v);
    return d->vt == VT_ERROR && d->scode == DISP_E_PARAMNOTFOUND;
}

} // namespace com
