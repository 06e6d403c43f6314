// The library's exports: class factory, self-registration, unload check, and the type library
// and version block it carries.
#include "pellucan/clspellucan.h"

#include "platform/com/registry.h"

#include <dlfcn.h>

#include <new>
#include <string>

#define PELLUCAN_EXPORT extern "C" __attribute__((visibility("default")))

namespace pellucan {
namespace {

using namespace com;

// Creates clsPellucan objects on request. One static instance serves the whole library, so its
// reference counts are fixed numbers and creating an object goes through no state of its own.
class Factory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID riid, void **ppvObject) override
    {
        if (!ppvObject)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IClassFactory) {
            *ppvObject = static_cast<IClassFactory *>(this);
            AddRef();
            return S_OK;
        }
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    // The factory is static: it lives as long as the library.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }

    HRESULT CreateInstance(IUnknown *pUnkOuter, REFIID riid, void **ppvObject) override
    {
        if (!ppvObject)
            return E_POINTER;
        *ppvObject = nullptr;
        if (pUnkOuter)
            return CLASS_E_NOAGGREGATION;
        // The nothrow form turns a failed allocation into a null pointer, which can be reported as
        // E_OUTOFMEMORY instead of an exception leaving a COM method.
        auto *object = new (std::nothrow) clsPellucan;
        if (!object)
            return E_OUTOFMEMORY;
        const HRESULT hr = object->QueryInterface(riid, ppvObject);
        // Drops the reference the object was born with. After a successful QueryInterface the
        // count goes from 2 to 1 and the caller holds the last one; after a refused interface
        // nothing is left to keep the object alive.
        object->Release();
        return hr;
    }

    // Keeps the library loaded while no object exists. Each call with true needs a matching one
    // with false, or the count never returns to 0 and DllCanUnloadNow goes on answering S_FALSE.
    HRESULT LockServer(bool fLock) override
    {
        if (fLock)
            ++g_lockCount;
        else
            --g_lockCount;
        return S_OK;
    }
};

Factory g_factory;

constexpr VersionInfo Version = {
    {1, 0, 0, 0}, {1, 0, 0, 0}, true, "Tavrin", "Pellucan number and date library", "Pellucan", "libpellucan.so"};

// Asks the loader which file contains this function's own address, so registration records the
// place the library was really loaded from. The bare file name is the fallback when the loader has
// no answer.
std::string thisLibrary()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void *>(&thisLibrary), &info) && info.dli_fname)
        return info.dli_fname;
    return "libpellucan.so";
}

std::string classKey() { return "CLSID\\" + CLSID_clsPellucan.toString(); }

} // namespace
} // namespace pellucan

using namespace pellucan;

PELLUCAN_EXPORT com::HRESULT DllGetClassObject(com::REFCLSID rclsid, com::REFIID riid, void **ppv)
{
    if (!ppv)
        return com::E_POINTER;
    *ppv = nullptr;
    if (!(rclsid == CLSID_clsPellucan))
        return com::CLASS_E_CLASSNOTAVAILABLE;
    // The factory hands out itself, so a request for an interface other than IUnknown or
    // IClassFactory fails here with E_NOINTERFACE.
    return g_factory.QueryInterface(riid, ppv);
}

PELLUCAN_EXPORT com::HRESULT DllCanUnloadNow()
{
    return g_objectCount == 0 && g_lockCount == 0 ? com::S_OK : com::S_FALSE;
}

// Writes the entries in order and stops at the first failure. Entries already written stay in
// place, and a further call writes the full list again.
PELLUCAN_EXPORT com::HRESULT DllRegisterServer()
{
    namespace reg = com::registry;
    const std::string clsid = CLSID_clsPellucan.toString();
    const std::string libid = LIBID_Pellucan.toString();
    const std::string iid = IID__clsPellucan.toString();
    const std::string path = reg::storedModulePath(thisLibrary());
    const std::pair<std::string, std::string> values[] = {
        {classKey(), ProgID_clsPellucan},
        {classKey() + "\\InprocServer32", path},
        {classKey() + "\\InprocServer32\\ThreadingModel", "Apartment"},
        {classKey() + "\\ProgID", ProgID_clsPellucan},
        {classKey() + "\\VERSION", "1.0"},
        {classKey() + "\\TypeLib", libid},
        {std::string(ProgID_clsPellucan), ProgID_clsPellucan},
        {std::string(ProgID_clsPellucan) + "\\CLSID", clsid},
        {"Interface\\" + iid, "_clsPellucan"},
        {"Interface\\" + iid + "\\TypeLib", libid},
        {"Interface\\" + iid + "\\TypeLib\\Version", "1.0"},
        {"TypeLib\\" + libid + "\\1.0", "Pellucan"},
        {"TypeLib\\" + libid + "\\1.0\\0\\linux", path},
    };
    for (const auto &[key, value] : values)
        if (const com::HRESULT hr = reg::setValue(key, value); com::FAILED(hr))
            return hr;
    return com::S_OK;
}

PELLUCAN_EXPORT com::HRESULT DllUnregisterServer()
{
    namespace reg = com::registry;
    // The four roots under which DllRegisterServer puts its values. Deleting whole trees takes the
    // subkeys along, but a value registered under a new root needs its root added here.
    const std::string keys[] = {classKey(), ProgID_clsPellucan, "Interface\\" + IID__clsPellucan.toString(),
                                "TypeLib\\" + LIBID_Pellucan.toString()};
    for (const auto &key : keys)
        if (const com::HRESULT hr = reg::deleteTree(key); com::FAILED(hr))
            return hr;
    return com::S_OK;
}

// Both exports return pointers to static constants, valid while the library is loaded and not to
// be freed.
PELLUCAN_EXPORT const com::TypeLibDesc *TavrinTypeLibrary() { return &typeLibrary(); }
PELLUCAN_EXPORT const com::VersionInfo *TavrinVersionInfo() { return &Version; }
