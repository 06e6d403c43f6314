#pragma once
// Type information a library carries about itself (what a type library resource holds), the
// version block, and the names of the functions through which a loaded library hands them out.

#include "platform/com/variant.h"

#include <cstdint>

namespace com {

struct ParamDesc {
    const char *name;
    VARTYPE vt;             // the pointed-to kind: every parameter is by reference
    bool optional;
    const char16_t *defaultValue; // text default of an optional parameter, nullptr for none
};

struct MethodDesc {
    const char *name;
    DISPID dispid;
    int slot;               // vtable slot, counted from 0 (IUnknown's QueryInterface)
    const ParamDesc *params;
    int paramCount;
    VARTYPE result;         // kind of the final out parameter (the return value)
};

enum InterfaceFlags : std::uint32_t {
    IfHidden = 0x1,
    IfDual = 0x40,
    IfNonExtensible = 0x80,
    IfOleAutomation = 0x100,
};

struct InterfaceDesc {
    const char *name;
    IID iid;
    std::uint32_t flags;
    const MethodDesc *methods;
    int methodCount;
};

enum ClassFlags : std::uint32_t {
    ClassAppObject = 0x1,
    ClassCanCreate = 0x2,
    ClassPredeclared = 0x8,
};

struct ClassDesc {
    const char *name;
    CLSID clsid;
    const char *progId;
    std::uint32_t flags;
    const InterfaceDesc *defaultInterface;
};

struct TypeLibDesc {
    const char *name;
    GUID libid;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    const ClassDesc *classes;
    int classCount;
};

struct VersionInfo {
    std::uint16_t fileVersion[4];
    std::uint16_t productVersion[4];
    bool selfRegister;      // the library registers itself (DllRegisterServer)
    const char *companyName;
    const char *fileDescription;
    const char *productName;
    const char *originalFilename;
};

// A loaded library names these extern "C" functions for its type library and version block.
using TypeLibraryFunction = const TypeLibDesc *(*)();
using VersionInfoFunction = const VersionInfo *(*)();
constexpr const char *TypeLibrarySymbol = "TavrinTypeLibrary";
constexpr const char *VersionInfoSymbol = "TavrinVersionInfo";

// Type information of one interface, as IDispatch::GetTypeInfo hands it out.
class ITypeInfo : public IUnknown {
public:
    virtual HRESULT GetInterfaceDesc(const InterfaceDesc **ppDesc) = 0;

protected:
    ~ITypeInfo() = default;
};

constexpr IID IID_ITypeInfo = guid("{00020401-0000-0000-C000-000000000046}");

// An ITypeInfo over a static description; it lives as long as the library, so counting is moot.
class StaticTypeInfo final : public ITypeInfo {
public:
    explicit constexpr StaticTypeInfo(const InterfaceDesc *desc) : m_desc(desc) {}
    HRESULT QueryInterface(REFIID riid, void **ppvObject) override;
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT GetInterfaceDesc(const InterfaceDesc **ppDesc) override;

private:
    const InterfaceDesc *m_desc;
};

// Names compare without regard to case, as late binding does.
bool sameName(const char *name, std::u16string_view text);
// Finds a method by name without regard to case, as late binding does; nullptr when unknown.
const MethodDesc *findMethod(const InterfaceDesc &desc, std::u16string_view name);
const MethodDesc *findMethod(const InterfaceDesc &desc, DISPID dispid);

} // namespace com
