#pragma once
// The published interface of the number and date library: identifiers and the default
// interface _clsPellucan with its slots in order (7..25 after IUnknown and IDispatch).
// Every parameter is by reference; the last one receives the result.

#include "platform/com/com.h"
#include "platform/com/variant.h"

#include <cstdint>

namespace pellucan {

using com::BSTR;
using com::HRESULT;
using com::VARIANT;

constexpr com::GUID LIBID_Pellucan = com::guid("{C9438D92-5CD0-472E-AD25-750A0F82B20D}");
constexpr com::CLSID CLSID_clsPellucan = com::guid("{3ECF76FA-904E-47D0-8947-ECE7580F771B}");
constexpr com::IID IID__clsPellucan = com::guid("{67612013-9814-486A-907C-7709DD4988D5}");
constexpr const char *ProgID_clsPellucan = "Pellucan.clsPellucan";
constexpr com::DISPID FirstDispid = 0x60030000;

// The error a non-numeric amount raises: the object base plus 1.
constexpr HRESULT NonNumericError = com::objectError(1);

class _clsPellucan : public com::IDispatch {
public:
    // NegativeString may be nullptr: the optional argument left out (" ").
    virtual HRESULT FuncFigureToWords(double *AmtFigures, BSTR *NegativeString, BSTR *result) = 0;
    virtual HRESULT IntToWord(double *IntAmtFig, std::int32_t *IntLen, BSTR *result) = 0;
    virtual HRESULT Ones(double *Amount, BSTR *result) = 0;
    virtual HRESULT cmonth(std::int16_t *month, BSTR *result) = 0;
    virtual HRESULT Tens(double *Amount, BSTR *result) = 0;
    virtual HRESULT Hundreds(double *Amount, BSTR *result) = 0;
    virtual HRESULT EssentialCalc(VARIANT *result) = 0;
    virtual HRESULT Thousands(double *Amount, BSTR *result) = 0;
    virtual HRESULT TenThousands(double *Amount, BSTR *result) = 0;
    virtual HRESULT Lakhs(double *Amount, BSTR *result) = 0;
    virtual HRESULT TenLakhs(double *Amount, BSTR *result) = 0;
    virtual HRESULT FuncRoundOff(BSTR *Num2, float *result) = 0;
    virtual HRESULT FuncTimeInWords(double *AmtFigures, BSTR *NegativeString, BSTR *result) = 0;
    virtual HRESULT FuncCheckForNumber(std::int16_t *i, VARIANT *result) = 0;
    virtual HRESULT FuncGetDateString(BSTR *para, BSTR *result) = 0;
    virtual HRESULT FuncSQLGetDateString(BSTR *para, BSTR *result) = 0;
    virtual HRESULT FuncGetBoolean(VARIANT *para, BSTR *result) = 0;
    virtual HRESULT FuncSQLGetBoolean(VARIANT *para, BSTR *result) = 0;
    virtual HRESULT FuncCheckEmail(BSTR *str1, VARIANT *result) = 0;

protected:
    ~_clsPellucan() = default;
};

} // namespace pellucan
