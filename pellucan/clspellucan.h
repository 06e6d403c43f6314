/*
 * Declares the COM object behind _clsPellucan, which callers reach in two ways. A caller bound to
 * the interface calls the methods by slot, while a late-bound one asks GetIDsOfNames for an
 * identifier and passes it to Invoke, which ends in the same methods. typeLibrary and
 * interfaceDesc hand out the constant tables that describe those methods. The two global counters
 * are shared across the library and decide whether it may be unloaded.
 */
#pragma once
// The one class of the library. It keeps no state beyond its reference count.

#include "pellucan/pellucan.h"
#include "platform/com/typeinfo.h"

#include <atomic>

namespace pellucan {

// Objects and server locks alive; the library may unload when both are 0.
extern std::atomic<long> g_objectCount;
extern std::atomic<long> g_lockCount;

const com::TypeLibDesc &typeLibrary();
const com::InterfaceDesc &interfaceDesc();

class clsPellucan final : public _clsPellucan {
public:
    clsPellucan();

    HRESULT QueryInterface(com::REFIID riid, void **ppvObject) override;
    com::ULONG AddRef() override;
    com::ULONG Release() override;

    HRESULT GetTypeInfoCount(unsigned *pctinfo) override;
    HRESULT GetTypeInfo(unsigned iTInfo, com::LCID lcid, com::ITypeInfo **ppTInfo) override;
    HRESULT GetIDsOfNames(com::REFIID riid, com::OLECHAR **rgszNames, unsigned cNames, com::LCID lcid,
                          com::DISPID *rgDispId) override;
    HRESULT Invoke(com::DISPID dispIdMember, com::REFIID riid, com::LCID lcid, std::uint16_t wFlags,
                   com::DISPPARAMS *pDispParams, VARIANT *pVarResult, com::EXCEPINFO *pExcepInfo,
                   unsigned *puArgErr) override;

    HRESULT FuncFigureToWords(double *AmtFigures, BSTR *NegativeString, BSTR *result) override;
    HRESULT IntToWord(double *IntAmtFig, std::int32_t *IntLen, BSTR *result) override;
    HRESULT Ones(double *Amount, BSTR *result) override;
    HRESULT cmonth(std::int16_t *month, BSTR *result) override;
    HRESULT Tens(double *Amount, BSTR *result) override;
    HRESULT Hundreds(double *Amount, BSTR *result) override;
    HRESULT EssentialCalc(VARIANT *result) override;
    HRESULT Thousands(double *Amount, BSTR *result) override;
    HRESULT TenThousands(double *Amount, BSTR *result) override;
    HRESULT Lakhs(double *Amount, BSTR *result) override;
    HRESULT TenLakhs(double *Amount, BSTR *result) override;
    HRESULT FuncRoundOff(BSTR *Num2, float *result) override;
    HRESULT FuncTimeInWords(double *AmtFigures, BSTR *NegativeString, BSTR *result) override;
    HRESULT FuncCheckForNumber(std::int16_t *i, VARIANT *result) override;
    HRESULT FuncGetDateString(BSTR *para, BSTR *result) override;
    HRESULT FuncSQLGetDateString(BSTR *para, BSTR *result) override;
    HRESULT FuncGetBoolean(VARIANT *para, BSTR *result) override;
    HRESULT FuncSQLGetBoolean(VARIANT *para, BSTR *result) override;
    HRESULT FuncCheckEmail(BSTR *str1, VARIANT *result) override;

private:
    // Private, so outside code can neither delete an object nor put one on the stack; its lifetime
    // is left to the reference count.
    ~clsPellucan();
    // Starts at 1, the creator's own reference. The class factory gives that one up with Release
    // after QueryInterface has taken one for the caller.
    std::atomic<com::ULONG> m_refs{1};
};

} // namespace pellucan
