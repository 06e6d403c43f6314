#pragma once
// A program folder laid out as installed (BasePath/Program with login.mdb and the year's company
// file), run state reset, message boxes answered by a script, and the end of the run recorded.

#include "platform/forms/testing.h"
#include "tests/support/screentest.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace shelltest {

// The databases are made by each test, where the shell looks for them.
class ShellTest : public testsupport::ScreenTest {
protected:
    // With `pictures`, the installation's pictures in BasePath/pictures, as the screens show them.
    explicit ShellTest(testsupport::Pictures pictures = testsupport::Pictures::None)
        : ScreenTest({.databases = false, .pictures = pictures, .programFolder = true})
    {
    }
    void SetUp() override;
    void TearDown() override;

    // login.mdb and ERPdata<year>.mdb from the table scripts, with company 3 "ACME TOOLS".
    void makeDatabases(int companyFileYear = 2014);
    void addUser(int uid, const QString &name, const QString &password, int role = 3);
    void addAccess(int uid, const QString &switchesY);   // e.g. "SALES,A": those "Y", the rest "N"
    void addYear(int entry, const QString &period);
    void openLogin();                                     // run::LoginConnection on login.mdb
    // The first start's window, when it opens, answered with the company and the password twice.
    void answerFirstStart(const QString &company, const QString &password);

    QString base() const { return folder->basePath(); }
    QString program() const { return folder->programPath(); }
    QString programFile(const QString &name) const { return program() + QLatin1Char('/') + name; }

    int endRuns = 0;
};

} // namespace shelltest
