// The component layer: identifiers, strings, variants, the error slot, the message box hook and
// the registration store.
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/registry.h"
#include "platform/com/variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace com;

TEST(Guid, TextRoundTripAndCompileTimeForm)
{
    // guid() is evaluated by the compiler here, so a wrong split of the text into fields breaks
    // the build and not just the test.
    constexpr GUID g = guid("{3ECF76FA-904E-47D0-8947-ECE7580F771B}");
    static_assert(g.Data1 == 0x3ECF76FA && g.Data2 == 0x904E && g.Data3 == 0x47D0);
    // The last eight bytes are kept in the order of the text, across the dash: 89 comes first and
    // 1B last.
    static_assert(g.Data4[0] == 0x89 && g.Data4[7] == 0x1B);
    EXPECT_EQ(g.toString(), "{3ECF76FA-904E-47D0-8947-ECE7580F771B}");
    GUID parsed;
    // Braces are optional and letter case does not matter when reading, while toString writes
    // braces and capitals.
    ASSERT_TRUE(GUID::fromString("3ecf76fa-904e-47d0-8947-ece7580f771b", &parsed));
    EXPECT_EQ(parsed, g);
    // The rows after the first are one digit short, have a plus where a dash belongs, and hold a
    // G, which is no hexadecimal digit.
    for (const char *bad : {"", "{3ECF76FA-904E-47D0-8947-ECE7580F771}", "{3ECF76FA+904E-47D0-8947-ECE7580F771B}",
                            "{3ECF76FG-904E-47D0-8947-ECE7580F771B}"})
        EXPECT_FALSE(GUID::fromString(bad, &parsed)) << bad;
    EXPECT_EQ(IID_IDispatch.toString(), "{00020400-0000-0000-C000-000000000046}");
}

TEST(Bstr, LayoutIsByteCountPrefixAndTerminatingZero)
{
    // Counted against a starting value, since strings made elsewhere in the process may still be
    // alive.
    const long live = liveStringCount();
    const char16_t chars[] = {u'a', 0, u'b'};
    BSTR s = SysAllocStringLen(chars, 3);
    ASSERT_NE(s, nullptr);
    // The byte count sits in the four bytes before the address that callers hold: 3 characters of
    // 2 bytes give 6. The terminating zero is not counted. The memcpy avoids reading through a
    // pointer of the wrong type.
    std::uint32_t prefix;
    std::memcpy(&prefix, reinterpret_cast<const char *>(s) - 4, 4);
    EXPECT_EQ(prefix, 6u);
    EXPECT_EQ(SysStringLen(s), 3u);
    EXPECT_EQ(SysStringByteLen(s), 6u);
    EXPECT_EQ(s[3], 0);
    EXPECT_EQ(view(s).size(), 3u) << "embedded zeros belong to the string";
    EXPECT_EQ(liveStringCount(), live + 1);
    SysFreeString(s);
    EXPECT_EQ(liveStringCount(), live);

    // A null string is legal everywhere: it has length 0 and may be freed.
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    // A null source with a length reserves room for the caller to fill, and it comes back zeroed.
    BSTR room = SysAllocStringLen(nullptr, 4);
    EXPECT_EQ(view(room), std::u16string_view(u"\0\0\0\0", 4));
    SysFreeString(room);
    BSTR empty = SysAllocString(u"");
    ASSERT_NE(empty, nullptr) << "an empty string is still a string";
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}

TEST(Bstr, OwnerFreesAndUtf8RoundTrips)
{
    const long live = liveStringCount();
    {
        // The rupee sign takes three bytes in UTF-8. The other character lies outside the 16-bit
        // range, so it is a pair of units here and four bytes there.
        BStr a(u"Rs. \u20B9 \U0001F600");
        EXPECT_EQ(a.utf8(), "Rs. \xE2\x82\xB9 \xF0\x9F\x98\x80");
        EXPECT_EQ(fromUtf8(a.utf8()), a.view());
        // The move leaves the source null, so the string has one owner and is freed once.
        BStr b = std::move(a);
        EXPECT_EQ(a.get(), nullptr);
        *b.out() = SysAllocString(u"x"); // out() frees the old string first
        // After detach the caller owns the string and must free it; otherwise the live count at
        // the end would be one too high.
        BSTR kept = BStr(u"y").detach();
        SysFreeString(kept);
    }
    EXPECT_EQ(liveStringCount(), live);
    // The literal is split because \xFF would otherwise take the following "a" as another
    // hexadecimal digit.
    EXPECT_EQ(fromUtf8("\xFF" "a"), u"\uFFFD" u"a") << "bad bytes become the replacement character";
}

TEST(Variant, ChangeType)
{
    // Rules worth knowing: true is -1, blanks and thousands separators in text are accepted, and
    // halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding: -32768.4 becomes -32768 and fits, while 32768 overflows 16 bits.
    const struct {
        const char *name;
        VARIANT in;
        VARTYPE to;
        HRESULT hr;
        double number; // expected value for numeric targets
    } cases[] = {
        {"empty to double", makeEmpty(), VT_R8, S_OK, 0},
        {"text to double", makeBstr(u" 1,234.5 "), VT_R8, S_OK, 1234.5},
        {"exponent text", makeBstr(u"1.5e3"), VT_R8, S_OK, 1500},
        {"text that is no number", makeBstr(u"12abc"), VT_R8, DISP_E_TYPEMISMATCH, 0},
        {"null to double", makeNull(), VT_R8, DISP_E_TYPEMISMATCH, 0},
        {"true to double", makeBool(true), VT_R8, S_OK, -1},
        {"half to even, down", makeR8(2.5), VT_I2, S_OK, 2},
        {"half to even, up", makeR8(3.5), VT_I4, S_OK, 4},
        {"16-bit overflow", makeI4(32768), VT_I2, DISP_E_OVERFLOW, 0},
        {"16-bit bound", makeR8(-32768.4), VT_I2, S_OK, -32768},
    };
    // The row is copied so that its variant can be cleared at the end of the round. The copy
    // shares the string with the table, which is therefore freed once and must not be used again.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        Variant out;
        EXPECT_EQ(VariantChangeType(out.get(), &c.in, c.to), c.hr);
        if (c.hr == S_OK) {
            // Turning the result back into a double lets one column of expected values serve every
            // numeric target.
            Variant asDouble;
            ASSERT_EQ(VariantChangeType(asDouble.get(), out.get(), VT_R8), S_OK);
            EXPECT_EQ(asDouble->dblVal, c.number);
            EXPECT_EQ(out->vt, c.to);
        }
        VariantClear(&c.in);
    }
}

TEST(Variant, TextOfNumbersAndReferences)
{
    const struct {
        // 0.1 + 0.2 has to read 0.3, so the digits beyond a double's reliable precision are
        // rounded away. Large and small values take an exponent of at least two digits.
        double v;
        const char16_t *text;
    } numbers[] = {{0, u"0"}, {12.5, u"12.5"}, {-3, u"-3"}, {0.1 + 0.2, u"0.3"}, {1e15, u"1E+15"}, {1e-7, u"1E-07"}};
    for (const auto &n : numbers) {
        VARIANT in = makeR8(n.v);
        Variant out;
        ASSERT_EQ(VariantChangeType(out.get(), &in, VT_BSTR), S_OK);
        EXPECT_EQ(toUtf8(view(out->bstrVal)), toUtf8(n.text));
    }
    // The holder refers to a variant that itself refers to the double, and the conversion must
    // follow both steps before it rounds 7.25 to 7. The references own nothing, so target and ref
    // have to outlive them.
    double target = 7.25;
    VARIANT ref = makeRef(VT_R8, &target);
    Variant holder;
    *holder.get() = makeRef(VT_VARIANT, &ref);
    Variant out;
    ASSERT_EQ(VariantChangeType(out.get(), holder.get(), VT_I4), S_OK);
    EXPECT_EQ(out->lVal, 7);
    Variant copy;
    Variant text(makeBstr(u"abc"));
    ASSERT_EQ(VariantCopy(copy.get(), text.get()), S_OK);
    EXPECT_NE(copy->bstrVal, text->bstrVal) << "a deep copy";
    EXPECT_EQ(view(copy->bstrVal), u"abc");
    EXPECT_TRUE(isMissing(makeMissing()));
}

TEST(ErrorInfo, BelongsToItsThreadAndIsTakenOnce)
{
    SetErrorInfo(objectError(1), u"Src", u"Desc");
    // Starts as true, so the check passes only if the other thread really ran and found nothing.
    // The join comes before the value is read.
    bool otherThreadSaw = true;
    std::thread([&] { otherThreadSaw = GetErrorInfo(nullptr); }).join();
    EXPECT_FALSE(otherThreadSaw);
    ErrorInfo info;
    ASSERT_TRUE(GetErrorInfo(&info));
    // The number is added to a fixed base: 0x80040000 plus 1 here, and 0x800A0000 plus 13, which
    // is 0x0D, for a control error below.
    EXPECT_EQ(std::uint32_t(info.number), 0x80040001u);
    EXPECT_EQ(info.source, u"Src");
    EXPECT_EQ(info.description, u"Desc");
    // The first successful read emptied the slot.
    EXPECT_FALSE(GetErrorInfo(&info));
    EXPECT_EQ(std::uint32_t(controlError(13)), 0x800A000Du);
    EXPECT_TRUE(isControlError(controlError(6)));
    EXPECT_FALSE(isControlError(objectError(1)));
}

TEST(MessageBox, GoesToTheHostHook)
{
    struct Seen {
        std::u16string text, title;
        int style = 0;
    } seen;
    // The hook is a plain function pointer, so the lambda captures nothing and reaches seen
    // through the context pointer.
    SetMessageBoxCallback(
        [](void *ctx, std::u16string_view text, int style, std::u16string_view title) {
            auto *s = static_cast<Seen *>(ctx);
            s->text = text;
            s->title = title;
            s->style = style;
            return 1;
        },
        &seen);
    EXPECT_EQ(ShowMessageBox(u"Hello", 16, u"Title"), 1);
    EXPECT_EQ(seen.text, u"Hello");
    EXPECT_EQ(seen.title, u"Title");
    EXPECT_EQ(seen.style, 16);
    // The hook is removed before seen goes out of scope, as it would otherwise keep a dangling
    // pointer. Without a hook the text goes to stderr and the answer is 1.
    SetMessageBoxCallback(nullptr, nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox(u"Plain", 0, u"T"), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[T] Plain\n");
}

// Gives each test an empty registry and program folder of its own under /tmp, so the user's real
// registration file is never touched.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name into this buffer, so it must be an array that can be
        // changed and not a pointer to a literal.
        char templ[] = "/tmp/tavrin-reg-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        m_dir = templ;
        // The folder "sub" does not exist yet, so the first setValue has to create it.
        setRegistryPath(m_dir / "sub" / "classes.reg");
        setProgramFolder(m_dir / "Program");
    }
    void TearDown() override
    {
        // Both settings are global to the process; empty values restore the defaults for later
        // tests.
        setRegistryPath({});
        setProgramFolder({});
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    fs::path m_dir;
};

TEST_F(RegistryTest, ValuesTreesAndCase)
{
    EXPECT_FALSE(registry::value("CLSID\\{A}").has_value()) << "no file yet reads as empty";
    ASSERT_EQ(registry::setValue("CLSID\\{A}", "name"), S_OK);
    ASSERT_EQ(registry::setValue("CLSID\\{A}\\InprocServer32", "lib.so"), S_OK);
    // This key starts with the same characters as "{A" but is no child of {A}, which tests that
    // deleteTree stops at a whole key name.
    ASSERT_EQ(registry::setValue("CLSID\\{AB}", "other"), S_OK);
    EXPECT_EQ(registry::value("clsid\\{a}\\inprocserver32"), "lib.so") << "keys compare without case";
    ASSERT_EQ(registry::setValue("CLSID\\{a}", "renamed"), S_OK);
    EXPECT_EQ(registry::all().size(), 3u) << "one key whatever its case";
    EXPECT_EQ(registry::deleteTree("CLSID\\{A}"), S_OK);
    EXPECT_FALSE(registry::value("CLSID\\{A}\\InprocServer32").has_value());
    EXPECT_EQ(registry::value("CLSID\\{AB}"), "other") << "a sibling with a longer name stays";
    // Deleting what is already gone is no error but is told apart by S_FALSE.
    EXPECT_EQ(registry::deleteTree("CLSID\\{A}"), S_FALSE);
    // The file holds one key=value pair per line, so an equals sign in a key or a line break in a
    // value could not be read back.
    EXPECT_EQ(registry::setValue("bad=key", "x"), E_INVALIDARG);
    EXPECT_EQ(registry::setValue("key", "two\nlines"), E_INVALIDARG);
}

TEST_F(RegistryTest, TheFileIsReadableText)
{
    ASSERT_EQ(registry::setValue("Pellucan.clsPellucan\\CLSID", "{3ECF76FA-904E-47D0-8947-ECE7580F771B}"), S_OK);
    std::ifstream in(registryPath());
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("Pellucan.clsPellucan\\CLSID={3ECF76FA-904E-47D0-8947-ECE7580F771B}\n"), std::string::npos);
    // The lookup reads the same key that was written above and parses its value as a class
    // identifier.
    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID("Pellucan.clsPellucan", &clsid), S_OK);
    EXPECT_EQ(clsid.toString(), "{3ECF76FA-904E-47D0-8947-ECE7580F771B}");
    EXPECT_EQ(CLSIDFromProgID("No.Such", &clsid), CO_E_CLASSSTRING);
}

TEST_F(RegistryTest, LibraryPathsAreRelativeToTheProgramFolder)
{
    EXPECT_EQ(registry::storedModulePath(m_dir / "Program" / "libx.so"), "libx.so");
    // A library outside the program folder is still stored relative to it, so both can be moved
    // together. An absolute path is returned unchanged when resolved.
    EXPECT_EQ(registry::storedModulePath(m_dir / "Other" / "liby.so"), "../Other/liby.so");
    EXPECT_EQ(registry::resolveModulePath("libx.so"), m_dir / "Program" / "libx.so");
    EXPECT_EQ(registry::resolveModulePath("/opt/libz.so"), fs::path("/opt/libz.so"));
}

TEST_F(RegistryTest, SettingAndDefaults)
{
    // The path set by the fixture is cleared first, so the environment variable decides; with that
    // gone too, classes.reg in the program folder is used.
    setRegistryPath({});
    ::setenv("TAVRIN_COM_REGISTRY", (m_dir / "env.reg").c_str(), 1);
    EXPECT_EQ(registryPath(), m_dir / "env.reg");
    ::unsetenv("TAVRIN_COM_REGISTRY");
    EXPECT_EQ(registryPath(), m_dir / "Program" / "classes.reg");
    setProgramFolder({});
    // With no folder set, the program folder is the one that holds the running executable, which
    // Linux exposes as this link.
    EXPECT_EQ(programFolder(), fs::read_symlink("/proc/self/exe").parent_path());
}

TEST_F(RegistryTest, CreationOfAnUnregisteredClass)
{
    // Starts as a non-null value, so the null check below proves that a failed creation clears the
    // caller's pointer.
    void *p = reinterpret_cast<void *>(1);
    EXPECT_EQ(CoCreateInstance(guid("{3ECF76FA-904E-47D0-8947-ECE7580F771B}"), nullptr, IID_IUnknown, &p),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(CoCreateInstance(IID_IUnknown, nullptr, IID_IUnknown, nullptr), E_POINTER);
}
