#pragma once
// Class registration in a small file of our own, and creation of a class by its identifier.
//
// The file holds one "key=value" line per value, keys written as registry paths
// ("CLSID\{...}\InprocServer32") and compared without regard to case. Library paths are stored
// relative to the program folder, so a copied program folder keeps working.

#include "platform/com/com.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace com {

// Where the registration file lives: the path set here; else the environment variable
// TAVRIN_COM_REGISTRY; else "classes.reg" in the program folder.
void setRegistryPath(const std::filesystem::path &path); // empty: back to the default
std::filesystem::path registryPath();

// The folder that relative library paths start from: the one set here, else the executable's.
void setProgramFolder(const std::filesystem::path &folder); // empty: back to the default
std::filesystem::path programFolder();

namespace registry {
// Each call reads the file and, for a change, writes it whole (through a temporary and a rename).
std::optional<std::string> value(const std::string &key);
HRESULT setValue(const std::string &key, const std::string &value);
HRESULT deleteTree(const std::string &key); // the key and every key below it
std::map<std::string, std::string> all();

// The stored form of a library path, and back.
std::string storedModulePath(const std::filesystem::path &library);
std::filesystem::path resolveModulePath(const std::string &stored);
} // namespace registry

HRESULT CLSIDFromProgID(const std::string &progId, CLSID *clsid);

// Looks the class up, loads its library (kept loaded for the run), asks DllGetClassObject for
// the class factory and creates one object with the interface riid.
// REGDB_E_CLASSNOTREG when the class is not registered, CO_E_DLLNOTFOUND when its library will
// not load, CO_E_ERRORINDLL when the library lacks the entry point.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown *pUnkOuter, REFIID riid, void **ppv);

// The entry points of an in-process server.
using DllGetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, void **);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();

// Loads the library at path and calls its DllRegisterServer (or DllUnregisterServer); the
// message for a failure goes to *error.
HRESULT registerServer(const std::filesystem::path &library, bool unregister, std::string *error = nullptr);

} // namespace com
