// The built library as a program meets it: loaded by path, its exports and the type library and
// version it carries, registration in a temporary store, creation by class identifier.
#include "pellucan/pellucan.h"
#include "platform/com/bstr.h"
#include "platform/com/registry.h"
#include "platform/com/typeinfo.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace com;

namespace {

// The environment variable wins over the path compiled in, and a variable set to empty text counts
// as unset, so a test run can be pointed at another stage directory without a rebuild.
fs::path stageDir()
{
    const char *dir = std::getenv("TAVRIN_STAGE_DIR");
    return dir && *dir ? fs::path(dir) : fs::path(TAVRIN_BUILT_STAGE_DIR);
}

// Gives each test its own store and program folder inside a fresh temporary directory, so what one
// test registers is not seen by the next. The built library itself stays in the stage directory.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(stageDir().empty()) << "TAVRIN_STAGE_DIR is not set";
        m_library = stageDir() / "libpellucan.so";
        ASSERT_TRUE(fs::exists(m_library)) << m_library;
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char templ[] = "/tmp/tavrin-com-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        m_temp = templ;
        setRegistryPath(m_temp / "classes.reg");
        // The program folder is the temporary directory while the library lies elsewhere, so a
        // path stored relative to it has to lead out of that folder and be resolved again on
        // creation.
        setProgramFolder(m_temp);
        // RTLD_NOW binds every symbol during the load, so an unresolved one fails here with a
        // message and not in the middle of a test. RTLD_LOCAL keeps the exports out of global
        // lookup, which is why they are fetched through entry().
        m_handle = ::dlopen(m_library.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << ::dlerror();
    }
    // Runs even when SetUp stopped at a failed assertion, so m_temp may still be empty; removing
    // an empty path does nothing. The two process-wide settings are reset before the directory
    // they point into goes away.
    void TearDown() override
    {
        setRegistryPath({});
        setProgramFolder({});
        std::error_code ec;
        fs::remove_all(m_temp, ec);
        // The handle stays open: libraries are kept loaded for the run, as the creator does.
    }

    // Looks an export up by name and casts it to the function type the caller gives; nothing
    // checks that the type matches the export. The check is an EXPECT because an ASSERT can't be
    // used in a function that returns a value.
    template <typename F>
    F entry(const char *name)
    {
        auto f = reinterpret_cast<F>(::dlsym(m_handle, name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    fs::path m_library, m_temp;
    void *m_handle = nullptr;
};

} // namespace

// The identifiers are written out as text and not taken from the header, so a changed identifier
// there can't silently change the expectation too.
TEST_F(LibraryTest, CarriesItsTypeLibraryAndVersion)
{
    const VersionInfo *version = entry<VersionInfoFunction>(VersionInfoSymbol)();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->fileVersion[0], 1);
    EXPECT_EQ(version->fileVersion[1], 0);
    EXPECT_EQ(version->fileVersion[2], 0);
    EXPECT_EQ(version->fileVersion[3], 0);
    EXPECT_TRUE(version->selfRegister);

    const TypeLibDesc *lib = entry<TypeLibraryFunction>(TypeLibrarySymbol)();
    ASSERT_NE(lib, nullptr);
    EXPECT_STREQ(lib->name, "Pellucan");
    EXPECT_EQ(lib->libid.toString(), "{C9438D92-5CD0-472E-AD25-750A0F82B20D}");
    EXPECT_EQ(lib->majorVersion, 1);
    EXPECT_EQ(lib->minorVersion, 0);
    ASSERT_EQ(lib->classCount, 1);
    const ClassDesc &cls = lib->classes[0];
    EXPECT_STREQ(cls.name, "clsPellucan");
    EXPECT_EQ(cls.clsid.toString(), "{3ECF76FA-904E-47D0-8947-ECE7580F771B}");
    EXPECT_STREQ(cls.progId, "Pellucan.clsPellucan");
    EXPECT_EQ(cls.flags, ClassAppObject | ClassCanCreate | ClassPredeclared);
    const InterfaceDesc &itf = *cls.defaultInterface;
    EXPECT_STREQ(itf.name, "_clsPellucan");
    EXPECT_EQ(itf.iid.toString(), "{67612013-9814-486A-907C-7709DD4988D5}");
    EXPECT_EQ(itf.flags, IfHidden | IfDual | IfNonExtensible | IfOleAutomation);
    // Fatal, because the lines below index up to methods[18], the last of the 19.
    ASSERT_EQ(itf.methodCount, 19);
    const MethodDesc &words = itf.methods[0];
    ASSERT_EQ(words.paramCount, 2);
    EXPECT_STREQ(words.params[1].name, "NegativeString");
    EXPECT_TRUE(words.params[1].optional);
    // The default is one blank, not empty text.
    EXPECT_EQ(std::u16string_view(words.params[1].defaultValue), u" ");
    EXPECT_EQ(itf.methods[11].result, VT_R4) << "FuncRoundOff returns a single";
    EXPECT_EQ(itf.methods[18].result, VT_VARIANT) << "FuncCheckEmail returns a VARIANT";
}

// Walks the whole life of a registration in order. Creation fails before and after it with the
// same code, which ties the success in between to the store and not to the library being loaded,
// since m_handle holds it open throughout.
TEST_F(LibraryTest, RegistersCreatesByClassIdAndUnregisters)
{
    const CLSID clsid = pellucan::CLSID_clsPellucan;
    void *object = nullptr;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, pellucan::IID__clsPellucan, &object), REGDB_E_CLASSNOTREG);

    ASSERT_EQ(entry<DllRegisterServerFunction>("DllRegisterServer")(), S_OK);
    const auto server = registry::value("CLSID\\" + clsid.toString() + "\\InprocServer32");
    ASSERT_TRUE(server.has_value());
    EXPECT_FALSE(fs::path(*server).is_absolute()) << "stored relative to the program folder";
    // Both sides are made canonical because the resolved path may still hold ".." steps or links
    // that m_library lacks.
    EXPECT_EQ(fs::weakly_canonical(registry::resolveModulePath(*server)), fs::weakly_canonical(m_library));
    CLSID fromProgId;
    ASSERT_EQ(CLSIDFromProgID("Pellucan.clsPellucan", &fromProgId), S_OK);
    EXPECT_EQ(fromProgId, clsid);
    EXPECT_EQ(registry::value("TypeLib\\{C9438D92-5CD0-472E-AD25-750A0F82B20D}\\1.0"), "Pellucan");
    EXPECT_EQ(registry::value("Interface\\{67612013-9814-486A-907C-7709DD4988D5}"), "_clsPellucan");

    auto canUnload = entry<DllCanUnloadNowFunction>("DllCanUnloadNow");
    EXPECT_EQ(canUnload(), S_OK);
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, pellucan::IID__clsPellucan, &object), S_OK);
    auto *date = static_cast<pellucan::_clsPellucan *>(object);
    EXPECT_EQ(canUnload(), S_FALSE) << "an object is alive";
    BStr para(u" 05/04/2008 ");
    BStr literal;
    ASSERT_EQ(date->FuncGetDateString(para.ref(), literal.out()), S_OK);
    EXPECT_EQ(literal.utf8(), "datevalue('05/04/2008')");
    date->Release();
    EXPECT_EQ(canUnload(), S_OK);

    // The register type serves here too, as both exports take no arguments and return an HRESULT.
    ASSERT_EQ(entry<DllRegisterServerFunction>("DllUnregisterServer")(), S_OK);
    EXPECT_TRUE(registry::all().empty());
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, pellucan::IID__clsPellucan, &object), REGDB_E_CLASSNOTREG);
}

TEST_F(LibraryTest, ClassFactory)
{
    auto getClassObject = entry<DllGetClassObjectFunction>("DllGetClassObject");
    void *p = nullptr;
    // An interface identifier passed as the class: any identifier the library does not serve will
    // do.
    EXPECT_EQ(getClassObject(IID_IDispatch, IID_IClassFactory, &p), CLASS_E_CLASSNOTAVAILABLE);
    IClassFactory *factory = nullptr;
    ASSERT_EQ(getClassObject(pellucan::CLSID_clsPellucan, IID_IClassFactory, reinterpret_cast<void **>(&factory)), S_OK);
    auto canUnload = entry<DllCanUnloadNowFunction>("DllCanUnloadNow");
    factory->LockServer(true);
    EXPECT_EQ(canUnload(), S_FALSE) << "a locked server stays";
    factory->LockServer(false);
    // Any non-null outer object asks for aggregation, so the factory passes itself.
    EXPECT_EQ(factory->CreateInstance(factory, IID_IUnknown, &p), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &p), E_NOINTERFACE);
    // The factory is still held at this point, so a reference to it alone does not keep the server
    // in use; objects and locks do.
    EXPECT_EQ(canUnload(), S_OK) << "a refused creation leaves nothing alive";
    factory->Release();
}

// A class that is registered but whose file is missing gives a different code from a class that is
// not registered at all.
TEST_F(LibraryTest, CreationFailsCleanlyForAMissingLibrary)
{
    ASSERT_EQ(registry::setValue("CLSID\\" + pellucan::CLSID_clsPellucan.toString() + "\\InprocServer32",
                                 "gone/libpellucan.so"), S_OK);
    void *object = nullptr;
    EXPECT_EQ(CoCreateInstance(pellucan::CLSID_clsPellucan, nullptr, pellucan::IID__clsPellucan, &object),
              CO_E_DLLNOTFOUND);
    EXPECT_EQ(object, nullptr);
}

// Reads the store the build left in the stage directory instead of the temporary one. The program
// folder is now the library's own directory, so the stored path is the bare file name. TearDown
// deletes m_temp only, so the stage is left in place.
TEST_F(LibraryTest, TheBuildRegisteredTheStagedLibrary)
{
    setRegistryPath(stageDir() / "classes.reg");
    setProgramFolder(stageDir());
    const auto server = registry::value("CLSID\\" + pellucan::CLSID_clsPellucan.toString() + "\\InprocServer32");
    ASSERT_TRUE(server.has_value());
    EXPECT_EQ(*server, "libpellucan.so");
    void *object = nullptr;
    ASSERT_EQ(CoCreateInstance(pellucan::CLSID_clsPellucan, nullptr, pellucan::IID__clsPellucan, &object), S_OK);
    static_cast<pellucan::_clsPellucan *>(object)->Release();
}

TEST_F(LibraryTest, RegistrationToolRegistersAndRemoves)
{
    const fs::path store = m_temp / "tool.reg";
    const std::string tool = (stageDir() / "tavrin-regsvr").string();
    // The tool runs as a separate process with leak detection switched off, so that a leak report
    // can't change its exit status. The single quotes keep paths with blanks in one piece.
    const std::string base = "ASAN_OPTIONS=detect_leaks=0 '" + tool + "' --registry '" + store.string() + "' ";
    ASSERT_EQ(std::system((base + "'" + m_library.string() + "' >/dev/null").c_str()), 0);
    // The tool has written the file by now; this process opens the same store to see the result.
    setRegistryPath(store);
    EXPECT_TRUE(registry::value("Pellucan.clsPellucan\\CLSID").has_value());
    ASSERT_EQ(std::system((base + "-u '" + m_library.string() + "' >/dev/null").c_str()), 0);
    EXPECT_TRUE(registry::all().empty());
    EXPECT_NE(std::system((base + "'" + (m_temp / "none.so").string() + "' 2>/dev/null").c_str()), 0);
}
