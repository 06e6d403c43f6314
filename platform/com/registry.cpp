#include "platform/com/registry.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace fs = std::filesystem;

namespace com {

namespace {

std::mutex g_mutex; // guards the settings and the loaded libraries
fs::path g_registryPath;
fs::path g_programFolder;
std::map<std::string, void *> g_modules;

struct NoCaseLess {
    bool operator()(const std::string &a, const std::string &b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    }
};
using Store = std::map<std::string, std::string, NoCaseLess>;

// Holds an advisory lock on a file beside the store while one process reads or rewrites it.
class StoreLock {
public:
    explicit StoreLock(const fs::path &store)
    {
        const fs::path lock = store.string() + ".lock";
        m_fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~StoreLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

private:
    int m_fd = -1;
};

Store load(const fs::path &path)
{
    Store store;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        store[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return store;
}

bool save(const fs::path &path, const Store &store)
{
    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out)
            return false;
        out << "# Class registrations of Tavrin ERP\n";
        for (const auto &[k, v] : store)
            out << k << '=' << v << '\n';
        if (!out.flush())
            return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

bool under(const std::string &key, const std::string &tree)
{
    if (key.size() < tree.size())
        return false;
    if (!NoCaseLess{}(key.substr(0, tree.size()), tree) && !NoCaseLess{}(tree, key.substr(0, tree.size())))
        return key.size() == tree.size() || key[tree.size()] == '\\';
    return false;
}

fs::path executableFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

} // namespace

void setRegistryPath(const fs::path &path)
{
    std::lock_guard lock(g_mutex);
    g_registryPath = path;
}

fs::path registryPath()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_registryPath.empty())
            return g_registryPath;
    }
    if (const char *env = std::getenv("TAVRIN_COM_REGISTRY"); env && *env)
        return env;
    return programFolder() / "classes.reg";
}

void setProgramFolder(const fs::path &folder)
{
    std::lock_guard lock(g_mutex);
    g_programFolder = folder;
}

fs::path programFolder()
{
    std::lock_guard lock(g_mutex);
    return g_programFolder.empty() ? executableFolder() : g_programFolder;
}

namespace registry {

std::optional<std::string> value(const std::string &key)
{
    const fs::path path = registryPath();
    StoreLock lock(path);
    const Store store = load(path);
    const auto it = store.find(key);
    if (it == store.end())
        return std::nullopt;
    return it->second;
}

HRESULT setValue(const std::string &key, const std::string &value)
{
    if (key.empty() || key.find_first_of("=\n\r") != std::string::npos || value.find_first_of("\n\r") != std::string::npos)
        return E_INVALIDARG;
    const fs::path path = registryPath();
    StoreLock lock(path);
    Store store = load(path);
    store[key] = value;
    return save(path, store) ? S_OK : REGDB_E_WRITEREGDB;
}

HRESULT deleteTree(const std::string &key)
{
    const fs::path path = registryPath();
    StoreLock lock(path);
    Store store = load(path);
    const auto before = store.size();
    std::erase_if(store, [&](const auto &kv) { return under(kv.first, key); });
    if (store.size() == before)
        return S_FALSE;
    return save(path, store) ? S_OK : REGDB_E_WRITEREGDB;
}

std::map<std::string, std::string> all()
{
    const fs::path path = registryPath();
    StoreLock lock(path);
    const Store store = load(path);
    return {store.begin(), store.end()};
}

std::string storedModulePath(const fs::path &library)
{
    std::error_code ec;
    const fs::path lib = fs::weakly_canonical(library, ec);
    const fs::path base = fs::weakly_canonical(programFolder(), ec);
    const fs::path rel = lib.lexically_relative(base);
    return rel.empty() ? lib.string() : rel.string();
}

fs::path resolveModulePath(const std::string &stored)
{
    const fs::path p(stored);
    return p.is_absolute() ? p : (programFolder() / p).lexically_normal();
}

} // namespace registry

HRESULT CLSIDFromProgID(const std::string &progId, CLSID *clsid)
{
    if (!clsid)
        return E_POINTER;
    const auto text = registry::value(progId + "\\CLSID");
    if (!text || !GUID::fromString(*text, clsid))
        return CO_E_CLASSSTRING;
    return S_OK;
}

namespace {

void *loadModule(const fs::path &path, std::string *error)
{
    std::lock_guard lock(g_mutex);
    const auto it = g_modules.find(path.string());
    if (it != g_modules.end())
        return it->second;
    void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error)
            *error = ::dlerror();
        return nullptr;
    }
    g_modules.emplace(path.string(), handle);
    return handle;
}

} // namespace

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown *pUnkOuter, REFIID riid, void **ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    const auto stored = registry::value("CLSID\\" + clsid.toString() + "\\InprocServer32");
    if (!stored || stored->empty())
        return REGDB_E_CLASSNOTREG;
    void *module = loadModule(registry::resolveModulePath(*stored), nullptr);
    if (!module)
        return CO_E_DLLNOTFOUND;
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(::dlsym(module, "DllGetClassObject"));
    if (!getClassObject)
        return CO_E_ERRORINDLL;
    IClassFactory *factory = nullptr;
    HRESULT hr = getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void **>(&factory));
    if (FAILED(hr))
        return hr;
    if (!factory)
        return E_UNEXPECTED;
    hr = factory->CreateInstance(pUnkOuter, riid, ppv);
    factory->Release();
    return hr;
}

HRESULT registerServer(const fs::path &library, bool unregister, std::string *error)
{
    std::error_code ec;
    const fs::path path = fs::absolute(library, ec);
    void *module = loadModule(path, error);
    if (!module)
        return CO_E_DLLNOTFOUND;
    const char *name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto entry = reinterpret_cast<DllRegisterServerFunction>(::dlsym(module, name));
    if (!entry) {
        if (error)
            *error = std::string("the library has no ") + name;
        return CO_E_ERRORINDLL;
    }
    const HRESULT hr = entry();
    if (FAILED(hr) && error) {
        std::ostringstream s;
        s << name << " failed: 0x" << std::hex << std::uppercase << std::uint32_t(hr);
        *error = s.str();
    }
    return hr;
}

} // namespace com
