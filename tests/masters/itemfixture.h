#pragma once
// A fresh company file with the run state of a signed-in user (company 3, user 1, year from
// 01/04/2008), message boxes and lookups answered by a script, a few units, tariff headings and
// parties, and the item and unit masters at hand.

#include "app/runstate.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "masters/frmproductmast.h"
#include "masters/frmunitmaster.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "platform/reports/reportcontrol.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        app::resetRunState();
        folder = std::make_unique<testsupport::ProgramFolder>();
        schema::openCompanyConnection(app::CompanyConnection(), folder->companyDatabase(), folder->userDatabase());
        dialogs = std::make_unique<forms::testing::DialogScript>();
        db().execute(QStringLiteral("INSERT INTO Utility (E) VALUES ('N')"));
        db().execute(QStringLiteral("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'ADMIN', 3), (2, 'CLERK', 1)"));
        // The tariff headings belong to the tax masters; a build without them still has the table.
        db().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ChptMast (ChptCode INTEGER, TarrifNo TEXT, ChptName TEXT, "
                                    "UnitCode INTEGER)"));
        db().execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName) VALUES "
                                    "(5, '7318', 'Bolts and nuts'), (6, '8483', 'Shafts')"));
        db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Nos'), (2, 'Kg')"));
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                                    "(7, 'Acme Tools', 'Customer', 'Pune'), (8, 'Beta Steel', 'Supplier', 'Nasik')"));
        app::CompanyCode = 3;
        app::LoginUserId = 1;
        app::CurrentRoleId = 1;
        app::CurrentCompanyName = QStringLiteral("Tavrin Engineering");
        app::YearStartDate = rt::Date::fromYmd(2008, 4, 1);
        app::BasePath = folder->basePath();
        QDir(folder->basePath()).mkpath(QStringLiteral("pictures"));
        const QDir pictures(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures"));
        for (const QString &file : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(file), folder->path(QStringLiteral("pictures/") + file));
    }
    void TearDown() override
    {
        setMainReportControl(nullptr);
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
    QString value(const QString &sql, const data::Params &params = {})
    {
        const rt::Variant v = db().scalar(sql, params);
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    QStringList prompts() const
    {
        QStringList out;
        for (const auto &m : dialogs->messages())
            out << m.prompt;
        return out;
    }

    template <class T>
    T &screen()
    {
        T &f = forms::Default<T>();
        if (!f.isVisible())
            showActive(&f);
        return f;
    }

    // The next lookup window: search for `typed` (after whatever the caller handed it), then pick
    // the first row with Enter, or close it with Esc when typed is null. Records the search text
    // it opened with and the statement it ran.
    void pickInLookup(const QString &typed, QString *searchSeen = nullptr, QString *sqlSeen = nullptr)
    {
        dialogs->onModal([typed, searchSeen, sqlSeen](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
            if (sqlSeen)
                *sqlSeen = find.LookupSql;
            if (!find.isLoaded())
                return;
            if (searchSeen)
                *searchSeen = find.TxtFind->Text();
            if (typed.isNull()) {
                QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
                return;
            }
            if (!typed.isEmpty())
                find.TxtFind->setText(typed);
            QTest::keyClick(find.TxtFind->inner(), Qt::Key_Return);
        });
    }

    // The report templates of an installation, and a report control as the main window's.
    void installReports()
    {
        QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
        for (const char *name : {"RepoProductMaster.rpt", "rptUnitMaster.rpt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + QString::fromLatin1(name),
                                    folder->path(QStringLiteral("Reports/") + QString::fromLatin1(name))));
        reports::ReportControl::setConnection(&db());
        setMainReportControl(&report);
    }

    static void reactivate(forms::Form &f)
    {
        QApplication::setActiveWindow(f.window());
        f.window()->activateWindow();
        QCoreApplication::processEvents();
    }
    static void type(forms::Control *c, const QString &text) { QTest::keyClicks(c->inner(), text); }
    static void press(forms::Control *c, Qt::Key key) { QTest::keyClick(c->inner(), key); }

    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::unique_ptr<forms::testing::DialogScript> dialogs;
    reports::ReportControl report;
};
