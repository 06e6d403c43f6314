#pragma once
// Automation strings: UTF-16 characters with a 4-byte byte count just before the pointed-to
// characters and a terminating zero. One allocator for the program and every library it loads:
// a string allocated on one side of a call is freed on the other.

#include "platform/com/com.h"

#include <string>
#include <string_view>
#include <utility>

namespace com {

using BSTR = OLECHAR *;

BSTR SysAllocString(const OLECHAR *psz);                  // nullptr in, nullptr out
BSTR SysAllocStringLen(const OLECHAR *pch, unsigned cch); // pch may be nullptr: room only
void SysFreeString(BSTR bstr);                            // nullptr is fine
unsigned SysStringLen(BSTR bstr);                         // characters; 0 for nullptr
unsigned SysStringByteLen(BSTR bstr);

// Number of strings allocated and not yet freed (for tests of ownership).
long liveStringCount();

BSTR allocString(std::u16string_view text);
BSTR allocUtf8(std::string_view utf8);
std::u16string_view view(BSTR bstr); // the characters, embedded zeros included
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view utf8);

// Owns one string; frees it when it goes.
class BStr {
public:
    BStr() = default;
    explicit BStr(std::u16string_view text) : m_s(allocString(text)) {}
    static BStr attach(BSTR s)
    {
        BStr b;
        b.m_s = s;
        return b;
    }
    BStr(const BStr &) = delete;
    BStr &operator=(const BStr &) = delete;
    BStr(BStr &&o) noexcept : m_s(std::exchange(o.m_s, nullptr)) {}
    BStr &operator=(BStr &&o) noexcept
    {
        if (this != &o) {
            SysFreeString(m_s);
            m_s = std::exchange(o.m_s, nullptr);
        }
        return *this;
    }
    ~BStr() { SysFreeString(m_s); }

    BSTR get() const { return m_s; }
    BSTR *out() // for a by-reference argument or an out parameter: frees what is held first
    {
        SysFreeString(m_s);
        m_s = nullptr;
        return &m_s;
    }
    BSTR *ref() { return &m_s; } // in and out: the callee may free and replace the string
    BSTR detach() { return std::exchange(m_s, nullptr); }
    std::u16string_view view() const { return com::view(m_s); }
    std::string utf8() const { return toUtf8(view()); }

private:
    BSTR m_s = nullptr;
};

} // namespace com
