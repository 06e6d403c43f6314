#pragma once
// The size of a long property run. The everyday run takes a tenth of its documents (at least
// one), enough to walk every path on every change; the full run takes them all:
// TAVRIN_PROPERTY_FULL=1, as the ctest configuration Full sets it (ctest -C Full -L full, which
// CI runs after the everyday suite).

#include <algorithm>
#include <cstdlib>

namespace testsupport {

inline bool fullPropertyRun()
{
    const char *v = std::getenv("TAVRIN_PROPERTY_FULL");
    return v && *v && *v != '0';
}

// `all` documents in the full run, a tenth of them in the everyday run.
inline int propertyDocuments(int all) { return fullPropertyRun() ? all : std::max(1, all / 10); }

} // namespace testsupport
