#pragma once
// A fresh program folder with the company connection of the run open on it, run-wide state
// reset, and every message box answered and recorded.

#include "state/runstate.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/screentest.h"

#include <gtest/gtest.h>
#include <memory>

class SharedTest : public testsupport::ScreenTest {
protected:
    using ScreenTest::ScreenTest;
};
