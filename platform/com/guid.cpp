#include "platform/com/com.h"

#include <cstdio>

namespace com {

std::string GUID::toString() const
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(Data1),
                  unsigned(Data2), unsigned(Data3), Data4[0], Data4[1], Data4[2], Data4[3], Data4[4], Data4[5],
                  Data4[6], Data4[7]);
    return buf;
}

bool GUID::fromString(const std::string &text, GUID *out)
{
    std::string s = text;
    if (s.size() == 38 && s.front() == '{' && s.back() == '}')
        s = s.substr(1, 36);
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
        return false;
    auto hex = [&](std::size_t at, std::size_t n, std::uint32_t *v) {
        *v = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            const char c = s[i];
            const int d = c >= '0' && c <= '9' ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (d < 0)
                return false;
            *v = *v * 16 + std::uint32_t(d);
        }
        return true;
    };
    GUID g;
    std::uint32_t v = 0;
    if (!hex(0, 8, &v))
        return false;
    g.Data1 = v;
    if (!hex(9, 4, &v))
        return false;
    g.Data2 = std::uint16_t(v);
    if (!hex(14, 4, &v))
        return false;
    g.Data3 = std::uint16_t(v);
    const std::size_t at[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int i = 0; i < 8; ++i) {
        if (!hex(at[i], 2, &v))
            return false;
        g.Data4[i] = std::uint8_t(v);
    }
    if (out)
        *out = g;
    return true;
}

} // namespace com
