#pragma once
// Our own minimal component layer: identifiers, result codes and the base interfaces with the
// slot order the automation world expects (IUnknown 0..2, IDispatch 3..6).

#include <cstdint>
#include <string>

namespace com {

using HRESULT = std::int32_t;
using DISPID = std::int32_t;
using LCID = std::uint32_t;
using ULONG = std::uint32_t;

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }
constexpr HRESULT hresult(std::uint32_t bits) { return static_cast<HRESULT>(bits); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = hresult(0x80004001);
constexpr HRESULT E_NOINTERFACE = hresult(0x80004002);
constexpr HRESULT E_POINTER = hresult(0x80004003);
constexpr HRESULT E_FAIL = hresult(0x80004005);
constexpr HRESULT E_UNEXPECTED = hresult(0x8000FFFF);
constexpr HRESULT E_OUTOFMEMORY = hresult(0x8007000E);
constexpr HRESULT E_INVALIDARG = hresult(0x80070057);
constexpr HRESULT CLASS_E_NOAGGREGATION = hresult(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = hresult(0x80040111);
constexpr HRESULT REGDB_E_CLASSNOTREG = hresult(0x80040154);
constexpr HRESULT REGDB_E_WRITEREGDB = hresult(0x80040151);
constexpr HRESULT CO_E_CLASSSTRING = hresult(0x800401F3);
constexpr HRESULT CO_E_DLLNOTFOUND = hresult(0x800401F8);
constexpr HRESULT CO_E_ERRORINDLL = hresult(0x800401F9);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = hresult(0x80020001);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = hresult(0x80020003);
constexpr HRESULT DISP_E_PARAMNOTFOUND = hresult(0x80020004);
constexpr HRESULT DISP_E_TYPEMISMATCH = hresult(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = hresult(0x80020006);
constexpr HRESULT DISP_E_NONAMEDARGS = hresult(0x80020007);
constexpr HRESULT DISP_E_BADVARTYPE = hresult(0x80020008);
constexpr HRESULT DISP_E_EXCEPTION = hresult(0x80020009);
constexpr HRESULT DISP_E_OVERFLOW = hresult(0x8002000A);
constexpr HRESULT DISP_E_BADINDEX = hresult(0x8002000B);
constexpr HRESULT DISP_E_BADPARAMCOUNT = hresult(0x8002000E);
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = hresult(0x8002000F);
constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = hresult(0x8002802B);

// Errors the basic run time raises travel as FACILITY_CONTROL codes: 0x800A0000 + its number.
constexpr HRESULT controlError(long number) { return hresult(0x800A0000u | std::uint32_t(number & 0xFFFF)); }
constexpr bool isControlError(HRESULT hr) { return (std::uint32_t(hr) & 0xFFFF0000u) == 0x800A0000u; }
// Errors an object raises itself: the object base (0x80040000) plus its own number.
constexpr HRESULT objectError(long number) { return hresult(0x80040000u + std::uint32_t(number)); }

constexpr DISPID DISPID_UNKNOWN = -1;
constexpr std::uint16_t DISPATCH_METHOD = 1;
constexpr std::uint16_t DISPATCH_PROPERTYGET = 2;

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    friend constexpr bool operator==(const GUID &a, const GUID &b)
    {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
            return false;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i])
                return false;
        return true;
    }

    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in capitals, as the registry holds it.
    std::string toString() const;
    // Reads the braced or bare form, either case; false on anything else.
    static bool fromString(const std::string &text, GUID *out);
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const GUID &;
using REFCLSID = const GUID &;

namespace detail {
constexpr std::uint32_t hexDigit(char c)
{
    return c >= '0' && c <= '9' ? std::uint32_t(c - '0')
         : c >= 'a' && c <= 'f' ? std::uint32_t(c - 'a' + 10)
         : c >= 'A' && c <= 'F' ? std::uint32_t(c - 'A' + 10)
                                : throw "not a hex digit";
}
constexpr std::uint32_t hexValue(const char *s, int n)
{
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 16 + hexDigit(s[i]);
    return v;
}
} // namespace detail

// Compile-time identifier from its braced text.
template <std::size_t N>
consteval GUID guid(const char (&s)[N])
{
    static_assert(N == 39, "a GUID is written {8-4-4-4-12}");
    GUID g;
    g.Data1 = detail::hexValue(s + 1, 8);
    g.Data2 = std::uint16_t(detail::hexValue(s + 10, 4));
    g.Data3 = std::uint16_t(detail::hexValue(s + 15, 4));
    g.Data4[0] = std::uint8_t(detail::hexValue(s + 20, 2));
    g.Data4[1] = std::uint8_t(detail::hexValue(s + 22, 2));
    for (int i = 0; i < 6; ++i)
        g.Data4[2 + i] = std::uint8_t(detail::hexValue(s + 25 + 2 * i, 2));
    return g;
}

constexpr IID IID_IUnknown = guid("{00000000-0000-0000-C000-000000000046}");
constexpr IID IID_IClassFactory = guid("{00000001-0000-0000-C000-000000000046}");
constexpr IID IID_IDispatch = guid("{00020400-0000-0000-C000-000000000046}");
constexpr IID IID_NULL = GUID{};

struct VARIANT;
struct DISPPARAMS;
struct EXCEPINFO;
class ITypeInfo;
using OLECHAR = char16_t;

// No virtual destructors anywhere: a destructor would take vtable slots and break the layout.
class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID riid, void **ppvObject) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

class IDispatch : public IUnknown {
public:
    virtual HRESULT GetTypeInfoCount(unsigned *pctinfo) = 0;
    virtual HRESULT GetTypeInfo(unsigned iTInfo, LCID lcid, ITypeInfo **ppTInfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, OLECHAR **rgszNames, unsigned cNames, LCID lcid,
                                  DISPID *rgDispId) = 0;
    virtual HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, std::uint16_t wFlags,
                           DISPPARAMS *pDispParams, VARIANT *pVarResult, EXCEPINFO *pExcepInfo,
                           unsigned *puArgErr) = 0;

protected:
    ~IDispatch() = default;
};

class IClassFactory : public IUnknown {
public:
    virtual HRESULT CreateInstance(IUnknown *pUnkOuter, REFIID riid, void **ppvObject) = 0;
    virtual HRESULT LockServer(bool fLock) = 0;

protected:
    ~IClassFactory() = default;
};

} // namespace com
