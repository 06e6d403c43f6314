// Late binding: names to identifiers, Invoke by identifier with by-reference arguments, and the
// error a failed call leaves in EXCEPINFO.
#include "pellucantest.h"

#include "platform/com/typeinfo.h"

#include <cstring>
#include <vector>

using namespace com;
using pellucan::_clsPellucan;

namespace {

// The position in this list is the contract the tests check: entry i has identifier 0x60030000 + i
// and vtable slot 7 + i. FuncGetDateString is entry 14, so its identifier ends in 14 (hexadecimal
// E) and its slot is 21.
const char *const MethodOrder[] = {"FuncFigureToWords", "IntToWord", "Ones", "cmonth", "Tens", "Hundreds",
                                   "EssentialCalc", "Thousands", "TenThousands", "Lakhs", "TenLakhs",
                                   "FuncRoundOff", "FuncTimeInWords", "FuncCheckForNumber", "FuncGetDateString",
                                   "FuncSQLGetDateString", "FuncGetBoolean", "FuncSQLGetBoolean", "FuncCheckEmail"};

// Calls by name with arguments in their natural order (Invoke wants them reversed); the
// strings of arguments given by value are freed after the call.
struct Call {
    // Starts as a failure, so a call that was never made cannot pass for a success.
    HRESULT hr = E_UNEXPECTED;
    Variant result;
    EXCEPINFO excep{};
    // Starts at a value that is no argument index, so the 0 expected after a type mismatch must
    // have been written by Invoke.
    unsigned argErr = ~0u;
    // Frees the strings a failed call left in excep; without this the string count in TearDown
    // would not balance.
    ~Call() { ClearExcepInfo(&excep); }
};

DISPID dispid(_clsPellucan *o, const char *name)
{
    // GetIDsOfNames takes pointers to writable characters, so the name is copied into a string of
    // its own.
    std::u16string wide = fromUtf8(name);
    OLECHAR *names[] = {wide.data()};
    DISPID id = 0;
    // An EXPECT, because Google Test's ASSERT macros need a function returning void. After a
    // failure the caller goes on with whatever id holds.
    EXPECT_EQ(o->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << name;
    return id;
}

void invoke(_clsPellucan *o, const char *name, std::vector<VARIANT> args, Call &call)
{
    // The last argument goes first: {-100, "Minus"} is passed as {"Minus", -100}. The copy is
    // shallow, so both vectors point to the same strings.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS dp = {reversed.data(), nullptr, unsigned(reversed.size()), 0};
    call.hr = o->Invoke(dispid(o, name), IID_NULL, 0, DISPATCH_METHOD, &dp, call.result.get(), &call.excep, &call.argErr);
    // Cleared through one of the two vectors only, as clearing both would free each string twice.
    // Clearing a by-reference argument leaves the caller's data alone, which the write-back test
    // relies on.
    for (auto &a : reversed) // the arguments given by value belong to this call
        VariantClear(&a);
}

std::string text(const Call &c)
{
    EXPECT_EQ(c.result->vt, VT_BSTR);
    // bstrVal shares its storage with the other kinds, so it is read as a string only when vt says
    // it is one.
    return c.result->vt == VT_BSTR ? toUtf8(view(c.result->bstrVal)) : std::string("<not text>");
}

// Finds the vtable slot of a virtual method from the bytes of a pointer to it, without calling
// anything. With 8-byte pointers the first word for FuncFigureToWords is 57, and (57 - 1) / 8 = 7.
// This is the encoding of the Itanium C++ ABI; the static_assert checks the size of the pointer,
// not its meaning.
template <typename M>
int slotOf(M method)
{
    // A pointer to a virtual member holds 1 + the byte offset of its vtable entry.
    struct {
        std::uintptr_t ptr;
        std::ptrdiff_t adj;
    } raw;
    static_assert(sizeof raw == sizeof method);
    // Copied with memcpy because reading a member pointer through another type is undefined
    // behaviour.
    std::memcpy(&raw, &method, sizeof raw);
    return int((raw.ptr - 1) / sizeof(void *));
}

} // namespace

TEST_F(PellucanTest, NamesMapToDispatchIdentifiersInSlotOrder)
{
    for (int i = 0; i < 19; ++i) {
        SCOPED_TRACE(MethodOrder[i]);
        EXPECT_EQ(dispid(obj, MethodOrder[i]), 0x60030000 + i);
    }
    // The method name is given in upper case and still has to be found. The second name is a
    // parameter of that method, and its identifier is its position, 0 for the first.
    std::u16string upper = u"FUNCGETDATESTRING", para = u"PARA", bogus = u"NoSuchMethod";
    OLECHAR *names[] = {upper.data(), para.data()};
    DISPID ids[2] = {};
    ASSERT_EQ(obj->GetIDsOfNames(IID_NULL, names, 2, 0, ids), S_OK);
    EXPECT_EQ(ids[0], 0x60030000 + 14);
    EXPECT_EQ(ids[1], 0);
    OLECHAR *unknown[] = {bogus.data()};
    EXPECT_EQ(obj->GetIDsOfNames(IID_NULL, unknown, 1, 0, ids), DISP_E_UNKNOWNNAME);
    // Besides the error code, the name that was not found gets DISPID_UNKNOWN in its own place in
    // the array, overwriting the identifier left by the call before.
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
}

TEST_F(PellucanTest, VtableSlotsFollowThePublishedOrder)
{
    // Callers bound to the interface call by position, so a method inserted or moved in the
    // declaration would send their calls to another method. The three methods of IUnknown and the
    // four of IDispatch take slots 0 to 6, and the nineteen of the class take 7 to 25.
    const int slots[] = {
        slotOf(&_clsPellucan::QueryInterface),  slotOf(&_clsPellucan::AddRef),
        slotOf(&_clsPellucan::Release),         slotOf(&_clsPellucan::GetTypeInfoCount),
        slotOf(&_clsPellucan::GetTypeInfo),     slotOf(&_clsPellucan::GetIDsOfNames),
        slotOf(&_clsPellucan::Invoke),          slotOf(&_clsPellucan::FuncFigureToWords),
        slotOf(&_clsPellucan::IntToWord),       slotOf(&_clsPellucan::Ones),
        slotOf(&_clsPellucan::cmonth),          slotOf(&_clsPellucan::Tens),
        slotOf(&_clsPellucan::Hundreds),        slotOf(&_clsPellucan::EssentialCalc),
        slotOf(&_clsPellucan::Thousands),       slotOf(&_clsPellucan::TenThousands),
        slotOf(&_clsPellucan::Lakhs),           slotOf(&_clsPellucan::TenLakhs),
        slotOf(&_clsPellucan::FuncRoundOff),    slotOf(&_clsPellucan::FuncTimeInWords),
        slotOf(&_clsPellucan::FuncCheckForNumber), slotOf(&_clsPellucan::FuncGetDateString),
        slotOf(&_clsPellucan::FuncSQLGetDateString), slotOf(&_clsPellucan::FuncGetBoolean),
        slotOf(&_clsPellucan::FuncSQLGetBoolean), slotOf(&_clsPellucan::FuncCheckEmail),
    };
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(slots[i], i);

    ITypeInfo *info = nullptr;
    unsigned count = 0;
    ASSERT_EQ(obj->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ASSERT_EQ(obj->GetTypeInfo(0, 0, &info), S_OK);
    const InterfaceDesc *desc = nullptr;
    ASSERT_EQ(info->GetInterfaceDesc(&desc), S_OK);
    info->Release();
    ASSERT_EQ(desc->methodCount, 19);
    // The type information is a second description of the same order, and it must agree with both
    // the vtable and the identifiers. desc is still read after info was released, so the
    // description has to outlive that reference.
    for (int i = 0; i < 19; ++i) {
        EXPECT_STREQ(desc->methods[i].name, MethodOrder[i]);
        EXPECT_EQ(desc->methods[i].slot, 7 + i);
        EXPECT_EQ(desc->methods[i].dispid, 0x60030000 + i);
    }
}

TEST_F(PellucanTest, InvokeGivesWhatTheVtableGives)
{
    // args is a function and not a stored vector, because makeBstr allocates a string and invoke
    // frees it: the arguments are built when the case runs and used once. Several cases pass
    // another kind than the method works with, such as the text 2 for a length or the double 10
    // for a month, to exercise the conversion in Invoke. An optional argument marked missing
    // counts as empty text, which leaves two blanks before Rs. where Minus would stand.
    const struct {
        const char *name;
        const char *method;
        std::vector<VARIANT> (*args)();
        const char *result;
    } cases[] = {
        {"words", "FuncFigureToWords", [] { return std::vector<VARIANT>{makeR8(12345.67)}; },
         "Rs. Twelve Thousand Three Hundred Forty Five And Ps. Sixty Seven Only."},
        {"words with negative text", "FuncFigureToWords",
         [] { return std::vector<VARIANT>{makeR8(-100), makeBstr(u"Minus")}; },
         "Minus Rs. One Hundred And Ps. Zero Only."},
        {"words, optional marked missing", "FuncFigureToWords",
         [] { return std::vector<VARIANT>{makeR8(-100), makeMissing()}; }, "  Rs. One Hundred And Ps. Zero Only."},
        {"words from numeric text", "FuncFigureToWords", [] { return std::vector<VARIANT>{makeBstr(u"0.5")}; },
         "Rs. Zero And Ps. Fifty Only."},
        {"int to word, length as text", "IntToWord",
         [] { return std::vector<VARIANT>{makeI4(47), makeBstr(u"2")}; }, " Forty Seven"},
        {"ones", "Ones", [] { return std::vector<VARIANT>{makeI2(0)}; }, " Zero"},
        {"month from a double", "cmonth", [] { return std::vector<VARIANT>{makeR8(10)}; }, " October"},
        {"tens", "Tens", [] { return std::vector<VARIANT>{makeI4(47)}; }, " Forty Seven"},
        {"hundreds", "Hundreds", [] { return std::vector<VARIANT>{makeI4(105)}; }, " One Hundred Five"},
        {"thousands", "Thousands", [] { return std::vector<VARIANT>{makeI4(1005)}; }, " One Thousand Five"},
        {"ten thousands", "TenThousands", [] { return std::vector<VARIANT>{makeI4(20000)}; }, " Twenty Thousand"},
        {"lakhs", "Lakhs", [] { return std::vector<VARIANT>{makeI4(100000)}; }, " One Lakh"},
        {"ten lakhs", "TenLakhs", [] { return std::vector<VARIANT>{makeI4(1000000)}; }, " Ten Lakh"},
        {"time in words", "FuncTimeInWords", [] { return std::vector<VARIANT>{makeR8(3)}; }, ""},
        {"date literal", "FuncGetDateString", [] { return std::vector<VARIANT>{makeBstr(u" 05/04/2008 ")}; },
         "datevalue('05/04/2008')"},
        {"sql date literal", "FuncSQLGetDateString", [] { return std::vector<VARIANT>{makeBstr(u"05/04/2008")}; },
         "convert(smalldatetime,'05/04/2008',103)"},
        {"boolean of text 1", "FuncGetBoolean", [] { return std::vector<VARIANT>{makeBstr(u"1")}; }, "true"},
        {"sql boolean of true", "FuncSQLGetBoolean", [] { return std::vector<VARIANT>{makeBool(true)}; }, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VARIANT> args = c.args();
        Call call;
        // Frees the strings that args points to, so args must not be used after this call.
        invoke(obj, c.method, args, call);
        ASSERT_EQ(call.hr, S_OK);
        EXPECT_EQ(text(call), c.result);
    }
}

TEST_F(PellucanTest, InvokeResultKinds)
{
    Call round, key, email, essential;
    invoke(obj, "FuncRoundOff", {makeR8(12.31)}, round);
    ASSERT_EQ(round.hr, S_OK);
    EXPECT_EQ(round.result->vt, VT_R4);
    // The result is a single, so it is compared as one. 12.31 goes up to 12.35 and not to the
    // nearer 12.30.
    EXPECT_FLOAT_EQ(round.result->fltVal, 12.35f);
    invoke(obj, "FuncCheckForNumber", {makeI2(47)}, key);
    ASSERT_EQ(key.hr, S_OK);
    EXPECT_EQ(key.result->vt, VT_I2);
    EXPECT_EQ(key.result->iVal, 0);
    // Owned by this Variant and passed by reference, so invoke does not free it.
    Variant address(makeBstr(u"ab@cd.com"));
    invoke(obj, "FuncCheckEmail", {makeRef(VT_VARIANT, address.get())}, email);
    ASSERT_EQ(email.hr, S_OK);
    EXPECT_EQ(email.result->vt, VT_BOOL);
    EXPECT_EQ(email.result->boolVal, VARIANT_FALSE);
    invoke(obj, "EssentialCalc", {}, essential);
    ASSERT_EQ(essential.hr, S_OK);
    // A method without a return value succeeds and leaves the result empty.
    EXPECT_EQ(essential.result->vt, VT_EMPTY);
}

TEST_F(PellucanTest, InvokeWritesBackByReference)
{
    // A typed reference: the caller's own double.
    double amount = -100;
    Call a;
    invoke(obj, "FuncFigureToWords", {makeRef(VT_R8, &amount), makeBstr(u"Minus")}, a);
    ASSERT_EQ(a.hr, S_OK);
    // The method dropped the sign in its own parameter, and the change reached the caller's
    // double.
    EXPECT_EQ(amount, 100);

    // A reference to a VARIANT holding another kind: it receives the method's double.
    Variant held(makeBstr(u"-7"));
    Call b;
    invoke(obj, "FuncTimeInWords", {makeRef(VT_VARIANT, held.get())}, b);
    ASSERT_EQ(b.hr, S_OK);
    // The text -7 was converted for the call, and what comes back is the double 7, so the VARIANT
    // changes its kind. The string it held must be freed on the way, or the count in TearDown
    // would be off.
    EXPECT_EQ(held->vt, VT_R8);
    EXPECT_EQ(held->dblVal, 7);

    // Num2 through a string reference and through a VARIANT reference.
    BStr num2(u"5");
    Call c;
    invoke(obj, "FuncRoundOff", {makeRef(VT_BSTR, num2.ref())}, c);
    ASSERT_EQ(c.hr, S_OK);
    // The caller's string is replaced by a new one, which num2 then owns and frees.
    EXPECT_EQ(num2.view(), u"05.00");
    Variant num2v(makeBstr(u"12.347"));
    Call d;
    invoke(obj, "FuncRoundOff", {makeRef(VT_VARIANT, num2v.get())}, d);
    ASSERT_EQ(d.hr, S_OK);
    EXPECT_EQ(view(num2v->bstrVal), u"12.35");

    // A value passed by value is the method's own copy.
    Variant byValue(makeBstr(u"7"));
    // Invoke is called directly here, because the helper clears arguments given by value and this
    // one is read after the call.
    DISPPARAMS dp = {byValue.get(), nullptr, 1, 0};
    Variant result;
    ASSERT_EQ(obj->Invoke(dispid(obj, "FuncRoundOff"), IID_NULL, 0, DISPATCH_METHOD, &dp, result.get(), nullptr, nullptr),
              S_OK);
    // Stays 7, although by reference the same method turned 5 into 05.00.
    EXPECT_EQ(view(byValue->bstrVal), u"7");
}

TEST_F(PellucanTest, InvokeFailures)
{
    // An amount that is no number: the method's own error, through EXCEPINFO.
    Variant notANumber(makeBstr(u"abc"));
    Call a;
    invoke(obj, "FuncFigureToWords", {makeRef(VT_VARIANT, notANumber.get())}, a);
    // Invoke reports only that the method failed; the method's own code, source and text are in
    // EXCEPINFO.
    EXPECT_EQ(a.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(std::uint32_t(a.excep.scode), 0x80040001u);
    EXPECT_EQ(toUtf8(view(a.excep.bstrSource)), "FuncFigureToWords");
    EXPECT_EQ(toUtf8(view(a.excep.bstrDescription)), "Error: NonNumeric data passed; Expected a Numeric Number only");
    EXPECT_EQ(view(notANumber->bstrVal), u"abc") << "left as it was";
    ErrorInfo info;
    // The failure is left as error information as well, not only in EXCEPINFO.
    ASSERT_TRUE(GetErrorInfo(&info));
    EXPECT_EQ(std::uint32_t(info.number), 0x80040001u);

    Call b;
    invoke(obj, "FuncTimeInWords", {makeNull()}, b);
    EXPECT_EQ(b.hr, DISP_E_EXCEPTION);
    // The source is the text the method reports, and it need not be the name under which it was
    // called.
    EXPECT_EQ(toUtf8(view(b.excep.bstrSource)), "FigureToWords");

    Call c;
    invoke(obj, "FuncRoundOff", {makeBstr(u"abc")}, c);
    EXPECT_EQ(c.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(c.excep.scode, controlError(13));
    // The text fails to convert inside the method, so this is again an exception, with the class
    // as its source. The month below fails while Invoke prepares the arguments, and so comes back
    // as a type mismatch with the index of the argument.
    EXPECT_EQ(toUtf8(view(c.excep.bstrSource)), "Pellucan.clsPellucan");

    Call d; // a month that is no number cannot be converted: the caller's argument is wrong
    invoke(obj, "cmonth", {makeBstr(u"May")}, d);
    EXPECT_EQ(d.hr, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(d.argErr, 0u);

    Call e;
    invoke(obj, "FuncGetDateString", {}, e);
    // Too few arguments here and too many in the next call give the same code.
    EXPECT_EQ(e.hr, DISP_E_BADPARAMCOUNT);
    Call f;
    invoke(obj, "Ones", {makeI4(1), makeI4(2)}, f);
    EXPECT_EQ(f.hr, DISP_E_BADPARAMCOUNT);

    Variant result;
    // The last method has identifier 0x60030000 + 18, so this is the first one past the end. The
    // identifier is rejected even though the argument block is null.
    EXPECT_EQ(obj->Invoke(0x60030000 + 19, IID_NULL, 0, DISPATCH_METHOD, nullptr, result.get(), nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    DISPID named = 0;
    VARIANT arg = makeI4(1);
    DISPPARAMS withNames = {&arg, &named, 1, 1};
    // The one argument would be enough for Ones; the call is refused because the argument is
    // named.
    EXPECT_EQ(obj->Invoke(0x60030000 + 2, IID_NULL, 0, DISPATCH_METHOD, &withNames, result.get(), nullptr, nullptr),
              DISP_E_NONAMEDARGS);
}

TEST_F(PellucanTest, QueryInterfaceAndCounting)
{
    void *p = nullptr;
    EXPECT_EQ(obj->QueryInterface(IID_IDispatch, &p), S_OK);
    EXPECT_EQ(p, static_cast<void *>(obj));
    // QueryInterface added a reference, and releasing it leaves the one the fixture holds and
    // gives back in TearDown.
    EXPECT_EQ(obj->Release(), 1u);
    EXPECT_EQ(obj->QueryInterface(IID_IClassFactory, &p), E_NOINTERFACE);
    // p still held the object from the first query, so a refused query must set it to null itself.
    EXPECT_EQ(p, nullptr);
}
