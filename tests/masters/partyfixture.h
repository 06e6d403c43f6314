#pragma once
// A fresh company file with the run state of a signed-in user (company 3, user 1, year from
// 01/04/2008), message boxes answered by a script, and the party master at hand.

#include "app/runstate.h"
#include "common/frmfind.h"
#include "masters/frmpartymaster.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }

class PartyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        app::resetRunState();
        folder = std::make_unique<testsupport::ProgramFolder>();
        schema::openCompanyConnection(app::CompanyConnection(), folder->companyDatabase(), folder->userDatabase());
        dialogs = std::make_unique<forms::testing::DialogScript>();
        db().execute(QStringLiteral("INSERT INTO Utility (E) VALUES ('N')"));
        db().execute(QStringLiteral("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'ADMIN', 3)"));
        app::CompanyCode = 3;
        app::LoginUserId = 1;
        app::CurrentRoleId = 1;
        app::YearStartDate = rt::Date::fromYmd(2008, 4, 1);
        app::BasePath = folder->basePath();
        // The pictures of an installation: the toolbar's and the background.
        QDir(folder->basePath()).mkpath(QStringLiteral("pictures"));
        const QDir pictures(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures"));
        for (const QString &file : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(file), folder->path(QStringLiteral("pictures/") + file));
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

    // A party row as another screen would have left it; group 14 is "Sundry Debtors".
    void addParty(int code, const QString &name, int group = 14, const QString &city = QStringLiteral("Pune"))
    {
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, groupcode, city, custtype, "
                                    "OpeningBal) VALUES (?,?,'Customer',?,?,'Cr',-5000)"),
                     {code, name, group, city});
        db().execute(QStringLiteral("INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (?, '2008-04-01', -5000)"),
                     {code});
    }

    frmpartyMaster &screen()
    {
        frmpartyMaster &f = forms::Default<frmpartyMaster>();
        if (!f.isVisible())
            showActive(&f);
        return f;
    }

    // The next lookup window: search for `typed` (after whatever the caller handed it), then pick
    // the first row with Enter, or close it with Esc when typed is null.
    void pickInLookup(const QString &typed, QString *searchSeen = nullptr)
    {
        dialogs->onModal([typed, searchSeen](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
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

    // The screen active again once a modal window has gone, as the desktop does it.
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
};
