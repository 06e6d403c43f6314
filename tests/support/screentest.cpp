/*
 * Builds the surroundings of a screen test and drives its screens as a user would. SetUp resets
 * the run-wide state, makes the folder, opens the run's company connection and fills in the
 * sign-in, while TearDown closes the screens before that state and folder go. Message boxes are
 * answered by the script in `dialogs`, so answers and lookup handlers have to be queued before the
 * click that opens the window. The database helpers work on the same connection the screens use.
 */
#include "tests/support/screentest.h"

#include "state/runstate.h"
#include "common/frmfind.h"
#include "platform/system/system.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// In the global namespace like QString itself, because GoogleTest finds PrintTo through the
// namespace of the printed type.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }

namespace testsupport {

namespace {

void copyPictures(const ProgramFolder &folder, Pictures which)
{
    if (which == Pictures::None)
        return;
    QDir(folder.basePath()).mkpath(QStringLiteral("pictures"));
    const QDir pictures(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures"));
    const QStringList files =
        which == Pictures::All ? pictures.entryList(QDir::Files) : QStringList{QStringLiteral("back.jpg")};
    for (const QString &file : files)
        QFile::copy(pictures.filePath(file), folder.path(QStringLiteral("pictures/") + file));
}

} // namespace

void ScreenTest::SetUp()
{
    ensureApp();
    // Has to come before the assignments below, which it would otherwise wipe out.
    run::resetRunState();
    folder = std::make_unique<ProgramFolder>(m_setup.databases ? ProgramFolder::Databases::Made
                                                               : ProgramFolder::Databases::None);
    if (m_setup.programFolder) {
        sys::setProgramFolder(folder->programPath());
        run::ProgramPath = folder->programPath();
        run::BasePath = folder->basePath();
    }
    if (m_setup.databases)
        schema::openCompanyConnection(db(), folder->companyDatabase(), folder->userDatabase());
    dialogs = std::make_unique<forms::testing::DialogScript>();
    // Goes through the connection opened above, so a setup with utilityRow needs databases as
    // well.
    if (m_setup.utilityRow)
        db().execute(QStringLiteral("INSERT INTO Utility (E) VALUES ('N')"));
    if (m_setup.signedIn) {
        run::CompanyCode = m_setup.signedIn->company;
        run::LoginUserId = m_setup.signedIn->user;
        run::CurrentRoleId = m_setup.signedIn->role;
        run::YearStartDate = m_setup.signedIn->yearStart;
        // Without a yearEnd the value left by the reset stays.
        if (m_setup.signedIn->yearEnd)
            run::YearEndDate = *m_setup.signedIn->yearEnd;
        // Set again here so that a signed-in setup without programFolder gets its BasePath too.
        run::BasePath = folder->basePath();
    }
    copyPictures(*folder, m_setup.pictures);
}

void ScreenTest::closeScreens()
{
    // The screens go while the script still exists. Afterwards `dialogs` is null, so messages(),
    // prompts() and the pressing helpers that queue answers must not be used.
    forms::FormRegistry::resetAll();
    dialogs.reset();
}

void ScreenTest::TearDown()
{
    // The preview host holds a reference to a counter that is usually a local of the test body,
    // already gone by now. It is removed before closing the screens could reach it.
    if (m_previewsCounted) {
        reports::ReportControl::setPreviewHost({});
        m_previewsCounted = false;
    }
    closeScreens();
    run::resetRunState();
    folder.reset();
}

data::Connection &ScreenTest::db() { return run::CompanyConnection(); }

std::vector<QStringList> ScreenTest::rows(const QString &sql, const data::Params &params)
{
    return testsupport::rows(db(), sql, params);
}

QString ScreenTest::value(const QString &sql, const data::Params &params)
{
    const rt::Variant v = db().scalar(sql, params);
    // Uses toString, where rows() goes through CStr, so the two may write the same value
    // differently.
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

QStringList ScreenTest::prompts() const
{
    QStringList out;
    for (const auto &m : dialogs->messages())
        out << m.prompt;
    return out;
}

void ScreenTest::countPreviews(int &count)
{
    // Adds to whatever `count` already holds. deleteLater leaves the widget alive until events are
    // next processed, so the code that opened the preview can still finish with it.
    reports::ReportControl::setPreviewHost([&count](QWidget *w) {
        ++count;
        w->deleteLater();
    });
    m_previewsCounted = true;
}

MeanwhileScript &ScreenTest::meanwhileScript()
{
    auto script = std::make_unique<MeanwhileScript>();
    // The reference is taken before the move and stays valid, since only ownership changes hands.
    // It ends when `dialogs` is replaced or reset. Answers queued and messages recorded in the
    // previous script are lost with it.
    MeanwhileScript &meanwhile = *script;
    dialogs = std::move(script);
    return meanwhile;
}

void ScreenTest::pressAnswering(forms::Control *button, std::initializer_list<int> answers)
{
    dialogs->clear();
    for (int a : answers)
        dialogs->answer(a);
    button->raiseClick();
}

void ScreenTest::save(forms::Control *button, std::initializer_list<int> answers)
{
    for (int a : answers)
        dialogs->answer(a);
    button->raiseClick();
}

void ScreenTest::reactivate(forms::Form &f)
{
    QApplication::setActiveWindow(f.window());
    f.window()->activateWindow();
    QCoreApplication::processEvents();
}

void ScreenTest::pickInLookup(const QString &typed, QString *searchSeen, QString *sqlSeen)
{
    // The handler runs later, when the lookup opens, so `typed` is captured by value, while the
    // variables behind searchSeen and sqlSeen must still exist then.
    dialogs->onModal([typed, searchSeen, sqlSeen](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        // Recorded before the isLoaded check, so the statement is known even when the lookup
        // unloaded itself during activation.
        if (sqlSeen)
            *sqlSeen = find.LookupSql;
        if (!find.isLoaded())
            return;
        if (searchSeen)
            *searchSeen = find.TxtFind->Text();
        // Null and empty differ: QString() presses Esc, "" keeps the search text already there and
        // presses Enter, and "abc" replaces it first.
        if (typed.isNull()) {
            QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
            return;
        }
        if (!typed.isEmpty())
            find.TxtFind->setText(typed);
        QTest::keyClick(find.TxtFind->inner(), Qt::Key_Return);
    });
}

void ScreenTest::type(forms::Control *c, const QString &text) { QTest::keyClicks(c->inner(), text); }
void ScreenTest::press(forms::Control *c, Qt::Key key) { QTest::keyClick(c->inner(), key); }

void ScreenTest::copyTemplates(std::initializer_list<const char *> names)
{
    QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
    // A failed ASSERT leaves only this function, not the calling test. Naming a template twice
    // fails too, because the second copy finds its target present.
    for (const char *name : names)
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + QString::fromLatin1(name),
                                folder->path(QStringLiteral("Reports/") + QString::fromLatin1(name))))
            << name;
}

void ScreenTest::useReportControl(reports::ReportControl &report)
{
    // The connection is looked up at each call rather than captured. The control is kept by
    // address, so it must outlive its use through MainReportControl.
    reports::ReportControl::setConnectionSource([this] { return &db(); });
    run::MainReportControl = &report;
}

void ScreenTest::setting(const char *column, const rt::Variant &value)
{
    // A column name cannot be a bound parameter, so it is put into the text while the value is
    // bound. Without a settings row the update changes nothing.
    db().execute(QStringLiteral("UPDATE Utility SET %1=?").arg(QString::fromLatin1(column)), {value});
}

void ScreenTest::hideSettings(bool hidden)
{
    // Renaming keeps the rows, so the settings come back unchanged. Calls must alternate, true and
    // then false, because each rename needs the table under the name the other one left.
    db().execute(hidden ? QStringLiteral("ALTER TABLE Utility RENAME TO UtilityHeld")
                        : QStringLiteral("ALTER TABLE UtilityHeld RENAME TO Utility"));
}

} // namespace testsupport
