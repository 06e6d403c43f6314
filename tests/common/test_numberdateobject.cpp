// The program's application object of the number and date library, over a temporary
// registration of the staged library.
#include "common/numberdateobject.h"

#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/registry.h"
#include "platform/runtime/error.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The registry path, the program folder and the kept instance are process-wide, so each test sets
// them up and puts them back.
class NumberDateObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char *stage = std::getenv("TAVRIN_STAGE_DIR");
        // An unset or empty variable falls back to the folder fixed at build time.
        m_stage = stage && *stage ? fs::path(stage) : fs::path(TAVRIN_BUILT_STAGE_DIR);
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char templ[] = "/tmp/tavrin-nd-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        m_temp = templ;
        // Registrations go to a file in the temporary folder, which starts out without any.
        com::setRegistryPath(m_temp / "classes.reg");
        com::setProgramFolder(m_stage);
        // An instance kept from an earlier test would hide a failed creation.
        numberdate_testing::forgetInstance();
    }
    void TearDown() override
    {
        numberdate_testing::forgetInstance();
        com::setRegistryPath({});
        com::setProgramFolder({});
        // With an error code remove_all does not throw, so a failed clean-up cannot fail the test.
        std::error_code ec;
        fs::remove_all(m_temp, ec);
    }
    // Kept out of SetUp because one test has to begin with nothing registered.
    void registerLibrary()
    {
        std::string error;
        ASSERT_EQ(com::registerServer(m_stage / "libpellucan.so", false, &error), com::S_OK) << error;
    }

    fs::path m_stage, m_temp;
};

} // namespace

TEST_F(NumberDateObjectTest, OneInstanceServesEveryCall)
{
    registerLibrary();
    pellucan::_clsPellucan *first = &NumberDateObject();
    // Blanks around the date are dropped, but its day and month are left as written.
    EXPECT_EQ(FuncGetDateString(QStringLiteral(" 05/04/2008 ")), QStringLiteral("datevalue('05/04/2008')"));
    EXPECT_EQ(FuncGetDateString(QString()), QStringLiteral("datevalue('')"));
    EXPECT_EQ(&NumberDateObject(), first) << "never created again";
    // Unregistering afterwards changes nothing for this run: the instance is kept.
    com::registry::deleteTree("CLSID");
    EXPECT_EQ(FuncGetDateString(QStringLiteral("31/03/2008")), QStringLiteral("datevalue('31/03/2008')"));
    EXPECT_EQ(&NumberDateObject(), first);
}

TEST_F(NumberDateObjectTest, AFailedCreationIsARunTimeErrorAndIsTriedAgain)
{
    // Nothing is registered yet, so the first use of the object fails.
    try {
        FuncGetDateString(QStringLiteral("01/04/2007"));
        FAIL() << "no error raised";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), 429);
        EXPECT_EQ(e.description(), QStringLiteral("ActiveX component can't create object"));
    }
    // The failure is not remembered: the same call succeeds once the library is registered,
    // without forgetInstance in between.
    registerLibrary();
    EXPECT_EQ(FuncGetDateString(QStringLiteral("01/04/2007")), QStringLiteral("datevalue('01/04/2007')"));
}

TEST_F(NumberDateObjectTest, LibraryErrorsBecomeRunTimeErrors)
{
    registerLibrary();
    com::BStr num2(u"abc");
    float result = 0;
    // The library is called directly here to get its raw result, which RaiseComFailure then turns
    // into the run-time error.
    const com::HRESULT mismatch = NumberDateObject().FuncRoundOff(num2.ref(), &result);
    try {
        RaiseComFailure(mismatch);
        FAIL();
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), 13) << "the library's run-time error keeps its own number";
        EXPECT_EQ(e.description(), QStringLiteral("Type mismatch"));
    }
    // NaN is a valid double, so the call goes through and the library itself has to refuse it.
    double amount = std::nan("");
    com::BStr words;
    const com::HRESULT nonNumeric = NumberDateObject().FuncFigureToWords(&amount, nullptr, words.out());
    try {
        RaiseComFailure(nonNumeric);
        FAIL();
    } catch (const rt::Error &e) {
        // An error raised by the library's own check arrives with its number, source and text
        // intact.
        EXPECT_EQ(e.number(), -2147221503);
        EXPECT_EQ(e.source(), QStringLiteral("FuncFigureToWords"));
        EXPECT_EQ(e.description(), QStringLiteral("Error: NonNumeric data passed; Expected a Numeric Number only"));
    }
}
