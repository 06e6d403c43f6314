#pragma once
// The set-up every screen test shares: one QApplication, run-wide state reset, a fresh program
// folder with the company connection of the run open on it, every message box answered by a
// script, and the state torn down again, so no screen or connection leaks into the next test.

#include "platform/data/connection.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "platform/runtime/variant.h"
#include "tests/forms/guiapp.h"
#include "tests/support/programfolder.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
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
    // The screen active again once a modal window has gone, as the desktop does it.
    static void reactivate(forms::Form &f);

    // The next lookup window: search for `typed` (after whatever the caller handed it), then pick
    // the first row with Enter, or close it with Esc when typed is null. Records the search text
    // it opened with and the statement it ran.
    void pickInLookup(const QString &typed, QString *searchSeen = nullptr, QString *sqlSeen = nullptr);

    static void type(forms::Control *c, const QString &text);
    static void press(forms::Control *c, Qt::Key key);

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<forms::testing::DialogScript> dialogs;

private:
    ScreenSetup m_setup;
};

} // namespace testsupport
