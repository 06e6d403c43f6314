#pragma once
// A program folder laid out as installed (BasePath/Program with login.mdb and the year's company
// file), run state reset, message boxes answered by a script, and the end of the run recorded.

#include "platform/forms/testing.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace shelltest {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // login.mdb and ERPdata<year>.mdb from the table scripts, with company 3 "ACME TOOLS".
    void makeDatabases(int companyFileYear = 2014);
    void addUser(int uid, const QString &name, const QString &password, int role = 3);
    void addAccess(int uid, const QString &switchesY);   // e.g. "SALES,A": those "Y", the rest "N"
    void addYear(int entry, const QString &period);
    void openLogin();                                     // app::LoginConnection on login.mdb

    QString base() const { return m_dir->path(); }
    QString program() const { return m_dir->path() + QStringLiteral("/Program"); }
    QString programFile(const QString &name) const { return program() + QLatin1Char('/') + name; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<forms::testing::DialogScript> script;
    int endRuns = 0;
};

} // namespace shelltest
