#pragma once
// The run-time error number that a call raises, 0 when none: the tables compare numbers.

#include "platform/runtime/error.h"

#include <functional>

inline long errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const rt::Error &e) {
        return e.number();
    }
    return 0;
}
