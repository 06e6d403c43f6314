#pragma once
// A fresh program folder with the company connection of the run open on it, run-wide state
// reset, and every message box answered and recorded.

#include "app/runstate.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>
#include <memory>

class SharedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        app::resetRunState();
        folder = std::make_unique<testsupport::ProgramFolder>();
        schema::openCompanyConnection(app::CompanyConnection(), folder->companyDatabase(), folder->userDatabase());
        dialogs = std::make_unique<forms::testing::DialogScript>();
    }
    void TearDown() override
    {
        forms::FormRegistry::resetAll();
        dialogs.reset();
        app::resetRunState();
        folder.reset();
    }

    data::Connection &db() { return app::CompanyConnection(); }
    std::vector<QStringList> rows(const QString &sql, const data::Params &params = {})
    {
        return testsupport::rows(db(), sql, params);
    }
    std::vector<forms::testing::Shown> messages() const { return dialogs->messages(); }

    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::unique_ptr<forms::testing::DialogScript> dialogs;
};
