// Late binding: the type description, names to dispatch identifiers, and Invoke by identifier.
#include "pellucan/clspellucan.h"

#include "platform/com/errorinfo.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace pellucan {

namespace {

using namespace com;

constexpr ParamDesc AmountParams[] = {{"Amount", VT_R8, false, nullptr}};
// Invoke does not read the default text given here: a NegativeString that was left out reaches the
// method as nullptr, and the words code then puts in the " ".
constexpr ParamDesc WordsParams[] = {{"AmtFigures", VT_R8, false, nullptr}, {"NegativeString", VT_BSTR, true, u" "}};
constexpr ParamDesc IntToWordParams[] = {{"IntAmtFig", VT_R8, false, nullptr}, {"IntLen", VT_I4, false, nullptr}};
constexpr ParamDesc MonthParams[] = {{"month", VT_I2, false, nullptr}};
constexpr ParamDesc Num2Params[] = {{"Num2", VT_BSTR, false, nullptr}};
constexpr ParamDesc KeyParams[] = {{"i", VT_I2, false, nullptr}};
constexpr ParamDesc TextParams[] = {{"para", VT_BSTR, false, nullptr}};
constexpr ParamDesc VariantParams[] = {{"para", VT_VARIANT, false, nullptr}};
constexpr ParamDesc EmailParams[] = {{"str1", VT_BSTR, false, nullptr}};

constexpr DISPID id(int n) { return FirstDispid + n; }

// Row n must carry id(n) and slot n + 7, and Invoke's case n must call the same method. Tens, for
// example, is row 4 with id(4), slot 11 and case 4. The last column decides which of Invoke's
// result variables is handed back, so it has to match the method's result parameter.
constexpr MethodDesc Methods[] = {
    {"FuncFigureToWords", id(0), 7, WordsParams, 2, VT_BSTR},
    {"IntToWord", id(1), 8, IntToWordParams, 2, VT_BSTR},
    {"Ones", id(2), 9, AmountParams, 1, VT_BSTR},
    {"cmonth", id(3), 10, MonthParams, 1, VT_BSTR},
    {"Tens", id(4), 11, AmountParams, 1, VT_BSTR},
    {"Hundreds", id(5), 12, AmountParams, 1, VT_BSTR},
    {"EssentialCalc", id(6), 13, nullptr, 0, VT_VARIANT},
    {"Thousands", id(7), 14, AmountParams, 1, VT_BSTR},
    {"TenThousands", id(8), 15, AmountParams, 1, VT_BSTR},
    {"Lakhs", id(9), 16, AmountParams, 1, VT_BSTR},
    {"TenLakhs", id(10), 17, AmountParams, 1, VT_BSTR},
    {"FuncRoundOff", id(11), 18, Num2Params, 1, VT_R4},
    {"FuncTimeInWords", id(12), 19, WordsParams, 2, VT_BSTR},
    {"FuncCheckForNumber", id(13), 20, KeyParams, 1, VT_VARIANT},
    {"FuncGetDateString", id(14), 21, TextParams, 1, VT_BSTR},
    {"FuncSQLGetDateString", id(15), 22, TextParams, 1, VT_BSTR},
    {"FuncGetBoolean", id(16), 23, VariantParams, 1, VT_BSTR},
    {"FuncSQLGetBoolean", id(17), 24, VariantParams, 1, VT_BSTR},
    {"FuncCheckEmail", id(18), 25, EmailParams, 1, VT_VARIANT},
};

constexpr InterfaceDesc Interface = {"_clsPellucan", IID__clsPellucan,
                                     IfHidden | IfDual | IfNonExtensible | IfOleAutomation, Methods,
                                     int(sizeof Methods / sizeof Methods[0])};
constexpr ClassDesc Classes[] = {
    {"clsPellucan", CLSID_clsPellucan, ProgID_clsPellucan, ClassAppObject | ClassCanCreate | ClassPredeclared, &Interface}};
constexpr TypeLibDesc Library = {"Pellucan", LIBID_Pellucan, 1, 0, Classes, 1};

StaticTypeInfo g_typeInfo(&Interface);

// One positional argument bound to a by-reference parameter. A typed reference of the right
// kind is passed straight through; anything else is converted into a local value, which goes
// back into a referenced VARIANT when the method changed it.
class Arg {
public:
    // The variant must be valid from the start, because the destructor clears it even when bind
    // never ran or returned early.
    Arg() { VariantInit(&m_local); }
    // A copy would share the string owned by m_local and free it twice, and its m_direct could
    // still point into the first object.
    Arg(const Arg &) = delete;
    Arg &operator=(const Arg &) = delete;
    ~Arg() { VariantClear(&m_local); }

    // v nullptr: the argument was left out. numericTest: a value that is no number reaches the
    // method as NaN, so the method's own numeric test refuses it.
    HRESULT bind(VARIANT *v, VARTYPE vt, bool numericTest)
    {
        // m_direct stays nullptr, which is how a method learns that an optional argument was left
        // out.
        if (!v || isMissing(*v))
            return S_OK;
        // The method works on the caller's own VARIANT here, so there is no local value and
        // nothing to write back.
        if (vt == VT_VARIANT) {
            m_direct = const_cast<VARIANT *>(deref(v));
            return S_OK;
        }
        if (v->vt == (VT_BYREF | vt)) {
            m_direct = v->byref;
            return S_OK;
        }
        // Set only for a reference to a VARIANT. That is the one form in which a converted value
        // can be stored back, since the VARIANT can change its kind along with its content.
        VARIANT *inner = v->vt == (VT_BYREF | VT_VARIANT) ? const_cast<VARIANT *>(deref(v)) : nullptr;
        if (inner && inner->vt == vt) {
            m_direct = &inner->lVal; // the union's start, whatever the kind
            return S_OK;
        }
        // A plain value takes this path even when its kind already matches, so the method changes
        // a copy and not the entry in the caller's argument array.
        HRESULT hr = VariantChangeType(&m_local, v, vt);
        if (FAILED(hr)) {
            if (!numericTest || vt != VT_R8)
                return hr;
            m_local = makeR8(std::numeric_limits<double>::quiet_NaN());
        }
        // Stays nullptr for an argument passed by value, which turns writeBack into a no-op.
        m_target = inner;
        // A byte snapshot that owns nothing and must never be cleared. For a string it holds the
        // pointer, so the later comparison looks at the pointer and not at the text.
        std::memcpy(&m_before, &m_local, sizeof m_local);
        m_direct = &m_local.lVal;
        return S_OK;
    }

    // T has to be the C++ type of the vt given to bind, as the cast checks nothing: double for
    // VT_R8, BSTR for VT_BSTR.
    template <typename T>
    T *as() const { return static_cast<T *>(m_direct); }

    void writeBack()
    {
        if (!m_target || std::memcmp(&m_before, &m_local, sizeof m_local) == 0)
            return;
        VariantClear(m_target);
        *m_target = m_local;
        // Ownership of a string has just moved to the caller's VARIANT; without this reset the
        // destructor would free it there.
        VariantInit(&m_local);
    }

private:
    VARIANT m_local;
    VARIANT m_before;
    VARIANT *m_target = nullptr;
    void *m_direct = nullptr;
};

} // namespace

const TypeLibDesc &typeLibrary() { return Library; }
const InterfaceDesc &interfaceDesc() { return Interface; }

HRESULT clsPellucan::GetTypeInfoCount(unsigned *pctinfo)
{
    if (!pctinfo)
        return E_POINTER;
    *pctinfo = 1;
    return S_OK;
}

HRESULT clsPellucan::GetTypeInfo(unsigned iTInfo, LCID, ITypeInfo **ppTInfo)
{
    if (!ppTInfo)
        return E_POINTER;
    *ppTInfo = nullptr;
    if (iTInfo != 0)
        return DISP_E_BADINDEX;
    *ppTInfo = &g_typeInfo;
    return S_OK;
}

HRESULT clsPellucan::GetIDsOfNames(REFIID riid, OLECHAR **rgszNames, unsigned cNames, LCID, DISPID *rgDispId)
{
    if (!(riid == IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    if (!rgszNames || !rgDispId)
        return E_POINTER;
    if (cNames == 0)
        return E_INVALIDARG;
    auto text = [](const OLECHAR *s) { return s ? std::u16string_view(s) : std::u16string_view(); };
    const MethodDesc *m = findMethod(Interface, text(rgszNames[0]));
    // An unknown method does not end the call: the loop below still runs and marks the remaining
    // names DISPID_UNKNOWN, so the output array is filled in either case.
    rgDispId[0] = m ? m->dispid : DISPID_UNKNOWN;
    HRESULT hr = m ? S_OK : DISP_E_UNKNOWNNAME;
    // Further names are the method's parameters: their positions.
    for (unsigned n = 1; n < cNames; ++n) {
        rgDispId[n] = DISPID_UNKNOWN;
        for (int k = 0; m && k < m->paramCount; ++k)
            if (sameName(m->params[k].name, text(rgszNames[n])))
                rgDispId[n] = k;
        if (rgDispId[n] == DISPID_UNKNOWN)
            hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT clsPellucan::Invoke(DISPID dispIdMember, REFIID riid, LCID, std::uint16_t wFlags, DISPPARAMS *pDispParams,
                            VARIANT *pVarResult, EXCEPINFO *pExcepInfo, unsigned *puArgErr)
{
    if (!(riid == IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    const MethodDesc *m = findMethod(Interface, dispIdMember);
    // Either flag is enough, so a call written like a property read also runs the method.
    if (!m || !(wFlags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
        return DISP_E_MEMBERNOTFOUND;
    // A null pDispParams counts as a call without arguments, which is enough for EssentialCalc.
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    DISPPARAMS &dp = pDispParams ? *pDispParams : none;
    if (dp.cNamedArgs > 0)
        return DISP_E_NONAMEDARGS;
    int required = 0;
    for (int k = 0; k < m->paramCount; ++k)
        required += m->params[k].optional ? 0 : 1;
    if (int(dp.cArgs) > m->paramCount || int(dp.cArgs) < required)
        return DISP_E_BADPARAMCOUNT;

    // The two methods that take AmtFigures test it themselves. Only their first argument may
    // become NaN; elsewhere a failed conversion ends the call.
    const bool numericTest = m->dispid == id(0) || m->dispid == id(12);
    // Two is the largest paramCount in Methods; a method with more parameters needs a larger array
    // here.
    Arg args[2];
    for (int k = 0; k < m->paramCount; ++k) {
        // Arguments arrive last first. With two of them, parameter 0 is in slot 1 and parameter 1
        // in slot 0. For a parameter that was left out the subtraction wraps around, but the slot
        // is then not used, since v is nullptr and bind succeeds.
        const unsigned slot = dp.cArgs - 1 - unsigned(k);
        VARIANT *v = unsigned(k) < dp.cArgs ? &dp.rgvarg[slot] : nullptr;
        if (!v && !m->params[k].optional)
            return DISP_E_PARAMNOTOPTIONAL;
        const HRESULT hr = args[k].bind(v, m->params[k].vt, numericTest && k == 0);
        if (FAILED(hr)) {
            if (puArgErr)
                *puArgErr = slot;
            return hr;
        }
    }

    BSTR text = nullptr;
    float single = 0;
    VARIANT var;
    VariantInit(&var);
    HRESULT hr = E_UNEXPECTED;
    switch (m->dispid - FirstDispid) {
    case 0: hr = FuncFigureToWords(args[0].as<double>(), args[1].as<BSTR>(), &text); break;
    case 1: hr = IntToWord(args[0].as<double>(), args[1].as<std::int32_t>(), &text); break;
    case 2: hr = Ones(args[0].as<double>(), &text); break;
    case 3: hr = cmonth(args[0].as<std::int16_t>(), &text); break;
    case 4: hr = Tens(args[0].as<double>(), &text); break;
    case 5: hr = Hundreds(args[0].as<double>(), &text); break;
    case 6: hr = EssentialCalc(&var); break;
    case 7: hr = Thousands(args[0].as<double>(), &text); break;
    case 8: hr = TenThousands(args[0].as<double>(), &text); break;
    case 9: hr = Lakhs(args[0].as<double>(), &text); break;
    case 10: hr = TenLakhs(args[0].as<double>(), &text); break;
    case 11: hr = FuncRoundOff(args[0].as<BSTR>(), &single); break;
    case 12: hr = FuncTimeInWords(args[0].as<double>(), args[1].as<BSTR>(), &text); break;
    case 13: hr = FuncCheckForNumber(args[0].as<std::int16_t>(), &var); break;
    case 14: hr = FuncGetDateString(args[0].as<BSTR>(), &text); break;
    case 15: hr = FuncSQLGetDateString(args[0].as<BSTR>(), &text); break;
    case 16: hr = FuncGetBoolean(args[0].as<VARIANT>(), &text); break;
    case 17: hr = FuncSQLGetBoolean(args[0].as<VARIANT>(), &text); break;
    case 18: hr = FuncCheckEmail(args[0].as<BSTR>(), &var); break;
    }
    // Runs before the result is examined, so changes to by-reference arguments reach the caller
    // even when the method failed.
    for (auto &a : args)
        a.writeBack();

    if (FAILED(hr)) {
        SysFreeString(text);
        VariantClear(&var);
        ErrorInfo info;
        // A failure without error information goes back as the bare code; with it, the caller gets
        // DISP_E_EXCEPTION and finds the code in scode.
        if (!GetErrorInfo(&info))
            return hr;
        if (pExcepInfo) {
            std::memset(pExcepInfo, 0, sizeof *pExcepInfo);
            pExcepInfo->scode = hr;
            // The two strings are new allocations that pass to the caller along with the
            // structure.
            pExcepInfo->bstrSource = allocString(info.source);
            pExcepInfo->bstrDescription = allocString(info.description);
        }
        // Sets the error on the thread again, so that it can also be read there by a caller that
        // gave no pExcepInfo.
        SetErrorInfo(hr, info.source, info.description);
        return DISP_E_EXCEPTION;
    }
    // Nobody will take the result, so the string or variant has to be released here.
    if (!pVarResult) {
        SysFreeString(text);
        VariantClear(&var);
        return S_OK;
    }
    // The caller's VARIANT is treated as uninitialised: whatever it held is overwritten and not
    // freed. The string or variant assigned below then belongs to the caller.
    VariantInit(pVarResult);
    if (m->result == VT_BSTR) {
        pVarResult->vt = VT_BSTR;
        pVarResult->bstrVal = text;
    } else if (m->result == VT_R4) {
        pVarResult->vt = VT_R4;
        pVarResult->fltVal = single;
    } else {
        *pVarResult = var;
    }
    return S_OK;
}

} // namespace pellucan
