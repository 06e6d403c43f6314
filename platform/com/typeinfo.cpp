#include "platform/com/typeinfo.h"

namespace com {

HRESULT StaticTypeInfo::QueryInterface(REFIID riid, void **ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_ITypeInfo) {
        *ppvObject = static_cast<ITypeInfo *>(this);
        return S_OK;
    }
    *ppvObject = nullptr;
    return E_NOINTERFACE;
}

HRESULT StaticTypeInfo::GetInterfaceDesc(const InterfaceDesc **ppDesc)
{
    if (!ppDesc)
        return E_POINTER;
    *ppDesc = m_desc;
    return S_OK;
}

namespace {
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }
} // namespace

bool sameName(const char *a, std::u16string_view b)
{
    std::size_t i = 0;
    for (; a[i]; ++i)
        if (i >= b.size() || lower(char16_t(static_cast<unsigned char>(a[i]))) != lower(b[i]))
            return false;
    return i == b.size();
}

const MethodDesc *findMethod(const InterfaceDesc &desc, std::u16string_view name)
{
    for (int i = 0; i < desc.methodCount; ++i)
        if (sameName(desc.methods[i].name, name))
            return &desc.methods[i];
    return nullptr;
}

const MethodDesc *findMethod(const InterfaceDesc &desc, DISPID dispid)
{
    for (int i = 0; i < desc.methodCount; ++i)
        if (desc.methods[i].dispid == dispid)
            return &desc.methods[i];
    return nullptr;
}

} // namespace com
