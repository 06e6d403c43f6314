#pragma once
// The set-up every screen test shares: one QApplication, run-wide state reset, a fresh program
// folder with the company connection of the run open on it, every message box answered by a
// script, and the state torn down again, so no screen or connection leaks into the next test.

#include "platform/data/connection.h"
#include "platform/forms/constants.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/variant.h"
#include "tests/forms/guiapp.h"
#include "tests/support/meanwhile.h"
#include "tests/support/programfolder.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Readable values in failed expectations.
void PrintTo(const QString &s, std::ostream *os);
void PrintTo(const QStringList &l, std::ostream *os);

namespace testsupport {

// The run state of a signed-in user, as login and year selection leave it.
struct SignedInUser {
    int company = 3;
    int user = 1;
    int role = 1;
    rt::Date yearStart = rt::Date::fromYmd(2008, 4, 1);
    std::optional<rt::Date> yearEnd = std::nullopt;
};

// The pictures of an installation copied into BasePath/pictures.
enum class Pictures { None, Background, All };

struct ScreenSetup {
    bool databases = true;   // both databases in the folder, the company connection open on them
    bool utilityRow = false; // the settings row (E = 'N') every screen frame and lookup reads
    Pictures pictures = Pictures::None;
    bool programFolder = false;           // ProgramPath, BasePath and App.Path on the folder
    std::optional<SignedInUser> signedIn = std::nullopt; // with BasePath on the folder
};

// A clerk (user 1, role 2 unless `role` says another) of company 3 signed in to the financial
// year from 01/04 of `firstYear`, on a program folder with the installation's pictures and the
// settings row: the desk an entry screen's tests run on.
inline ScreenSetup clerkDesk(int firstYear, int role = 2)
{
    return {.utilityRow = true,
            .pictures = Pictures::All,
            .programFolder = true,
            .signedIn = SignedInUser{.company = 3, .user = 1, .role = role,
                                     .yearStart = rt::Date::fromYmd(firstYear, 4, 1),
                                     .yearEnd = rt::Date::fromYmd(firstYear + 1, 3, 31)}};
}

class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(ScreenSetup setup = {}) : m_setup(setup) {}
    void SetUp() override;
    void TearDown() override;
    // Every screen and the dialog script gone; TearDown does it first, a fixture may do it earlier.
    void closeScreens();

    data::Connection &db();
    std::vector<QStringList> rows(const QString &sql, const data::Params &params = {});
    QString value(const QString &sql, const data::Params &params = {}); // "<null>" for Null
    std::vector<forms::testing::Shown> messages() const { return dialogs->messages(); }
    QStringList prompts() const;

    // The screen's default instance, shown and active as the desktop shows it.
    template <class T>
    T &screen()
    {
        T &f = forms::Default<T>();
        if (!f.isVisible())
            showActive(&f);
        return f;
    }
    // A second window of screen T, loaded and shown active: another desk's.
    template <class T>
    static std::unique_ptr<T> secondDesk()
    {
        auto other = std::make_unique<T>();
        other->Load();
        showActive(other.get());
        return other;
    }
    // The dialog script from here on one that lets another desk act while a question is read.
    MeanwhileScript &meanwhileScript();
    // `button` pressed with its message boxes answered by `answers` in turn, those shown before
    // forgotten.
    void pressAnswering(forms::Control *button, std::initializer_list<int> answers);
    // A document's save: `button` pressed with its message boxes answered by `answers` in turn,
    // by default the question Yes, the saved message OK and the print question No; what was
    // shown before stays, and an answer no box took waits for the next.
    void save(forms::Control *button, std::initializer_list<int> answers = {forms::vbYes, forms::vbOK, forms::vbNo});
    // The screen active again once a modal window has gone, as the desktop does it.
    static void reactivate(forms::Form &f);

    // The next lookup window: search for `typed` (after whatever the caller handed it), then pick
    // the first row with Enter, or close it with Esc when typed is null. Records the search text
    // it opened with and the statement it ran.
    void pickInLookup(const QString &typed, QString *searchSeen = nullptr, QString *sqlSeen = nullptr);

    static void type(forms::Control *c, const QString &text);
    static void press(forms::Control *c, Qt::Key key);
    // A grid's cell typed and left, as the user's edit ends.
    template <class Grid>
    static void editCell(Grid *grid, int row, int col, const QString &text)
    {
        grid->Select(row, col);
        ASSERT_TRUE(grid->EditCell());
        grid->setEditText(text);
        ASSERT_TRUE(grid->commitEdit());
    }
    // A cell's lookup: the cell chosen, its button pressed and the first row the search for
    // `search` finds picked.
    template <class Grid>
    void pickInCell(Grid *grid, int row, int col, const QString &search)
    {
        grid->Select(row, col);
        pickInLookup(search);
        grid->cellButton()->click();
    }
    // One column of the settings row, as the settings screen leaves it.
    void setting(const char *column, const rt::Variant &value);
    // The settings table out of reach (renamed away, as a read of it fails on either engine), or
    // back in its place.
    void hideSettings(bool hidden);
    // The source tree's report templates of these names in BasePath/Reports.
    void copyTemplates(std::initializer_list<const char *> names);
    // `report` as the main window's report control, reading through the test's connection.
    void useReportControl(reports::ReportControl &report);
    // Every preview the report controls open counted in `count` and closed, until the test ends.
    void countPreviews(int &count);

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<forms::testing::DialogScript> dialogs;

private:
    ScreenSetup m_setup;
    bool m_previewsCounted = false;
};

} // namespace testsupport
