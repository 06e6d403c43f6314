#pragma once
// The name gtest gives each case of a table of cases: the case's own `name`, every character
// other than a letter or a digit made '_'.

#include <cctype>
#include <string>

namespace testsupport {

struct CaseName {
    template <class Info>
    std::string operator()(const Info &info) const
    {
        std::string n = info.param.name;
        for (auto &ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    }
};

} // namespace testsupport
