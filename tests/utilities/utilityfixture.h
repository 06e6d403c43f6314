#pragma once
// A fresh program folder with the company connection of the run open on it, run-wide state
// reset, every message box answered and recorded, and helpers to press and type as a user does.

#include "app/runstate.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/programfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

class UtilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        app::resetRunState();
        folder = std::make_unique<testsupport::ProgramFolder>();
        sys::setProgramFolder(folder->programPath());
        app::ProgramPath = folder->programPath();
        app::BasePath = folder->basePath();
        schema::openCompanyConnection(app::CompanyConnection(), folder->companyDatabase(), folder->userDatabase());
        dialogs = std::make_unique<forms::testing::DialogScript>();
        app::CurrentRoleId = 3;
        app::CompanyCode = 1;
        app::CurrentCompanyName = QStringLiteral("ACME TOOLS");
        // Screens that prepare themselves load the background picture.
        QDir(folder->basePath()).mkpath(QStringLiteral("pictures"));
        QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures/back.jpg"),
                    folder->path(QStringLiteral("pictures/back.jpg")));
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
    QString text(const QString &sql, const data::Params &params = {})
    {
        const auto r = rows(sql, params);
        return r.empty() ? QStringLiteral("<no row>") : r.front().join(QLatin1Char('|'));
    }
    std::vector<forms::testing::Shown> messages() const { return dialogs->messages(); }
    QStringList prompts() const
    {
        QStringList out;
        for (const auto &m : dialogs->messages())
            out << m.prompt;
        return out;
    }

    static void click(forms::CommandButton *button) { QTest::mouseClick(button->button(), Qt::LeftButton); }

    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::unique_ptr<forms::testing::DialogScript> dialogs;
};
