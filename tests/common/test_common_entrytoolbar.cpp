// The master screens' toolbar on a small window of its own: the array as built, the two states
// and their pictures, the click dispatch with its error exit, and the save and delete flows.

#include "common/entrytoolbar.h"
#include "common/screens.h"
#include "platform/forms/controls.h"
#include "platform/runtime/error.h"
#include "tests/common/test_common_shared_fixture.h"
#include "tests/support/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <utility>
#include <optional>
#include <vector>

namespace {

// No button 3, as on the party and consignee screens.
class frmToolbarDemo : public forms::Form {
public:
    frmToolbarDemo() : Form(QStringLiteral("frmToolbarDemo")) {}
    forms::PictureBox *Picture1 = nullptr;
    entrytoolbar::Buttons Command1;
    std::vector<int> clicked;

protected:
    void CreateControls() override
    {
        make(Picture1, QStringLiteral("Picture1"));
        Picture1->Move(0, 0, 9000, 720);
        entrytoolbar::build({{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {4, "PRINT"}, {5, "EXIT"}},
                            {.step = 1210, .width = 1150},
                            [this](int i) { return make(Command1, i, QStringLiteral("Command1"), Picture1); },
                            [this](int i) { clicked.push_back(i); });
    }
};

class EntryToolbarTest : public SharedTest {
protected:
    void SetUp() override
    {
        SharedTest::SetUp();
        // Each picture a size of its own, so a test can tell which file a button shows.
        run::BasePath = folder->basePath();
        QDir(folder->basePath()).mkpath(QStringLiteral("pictures"));
        for (const auto &[file, side] : pictureSides) {
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(Qt::blue);
            ASSERT_TRUE(image.save(folder->path(QStringLiteral("pictures/") + QString::fromLatin1(file)), "PNG"));
        }
        f = &forms::Default<frmToolbarDemo>();
        f->Load();
    }
    // The picture a button shows, by its side in pixels; "" for none.
    QString pictureOf(int index) const
    {
        const QPixmap shown = f->Command1[index]->Picture();
        for (const auto &[file, side] : pictureSides)
            if (!shown.isNull() && shown.width() == side)
                return QString::fromLatin1(file);
        return QString();
    }
    QString state() const
    {
        QString out;
        for (const auto &[index, button] : f->Command1)
            out += QStringLiteral("%1%2 ").arg(button->Caption(), button->Enabled() ? QString() : QStringLiteral("(off)"));
        return out.trimmed();
    }
    QStringList prompts() const
    {
        QStringList out;
        for (const auto &m : messages())
            out << m.prompt;
        return out;
    }

    const std::vector<std::pair<const char *, int>> pictureSides = {
        {"save.bmp", 8}, {"Cancel.bmp", 9}, {"DWNLOAD.GIF", 10}, {"exit.gif", 11}};
    frmToolbarDemo *f = nullptr;
};

TEST_F(EntryToolbarTest, BuildsTheListedButtonsLeftToRightAndClicksReportTheirIndex)
{
    EXPECT_EQ(f->Command1.Count(), 5);
    EXPECT_FALSE(f->Command1.exists(3));
    EXPECT_EQ(state(), QStringLiteral("ADD EDIT DELETE PRINT EXIT"));
    // Placed in list order, not by index: PRINT takes the fourth place.
    EXPECT_DOUBLE_EQ(f->Command1[0]->Left(), 60);
    EXPECT_DOUBLE_EQ(f->Command1[4]->Left(), 60 + 3 * 1210);
    EXPECT_DOUBLE_EQ(f->Command1[5]->Width(), 1150);
    EXPECT_EQ(pictureOf(0), QString());   // pictures come with the first switch of state

    for (int i : {4, 0, 5})
        f->Command1[i]->setValue(true);
    EXPECT_EQ(f->clicked, (std::vector<int>{4, 0, 5}));
}

TEST_F(EntryToolbarTest, EntryAndBrowsingSetCaptionsPicturesAndWhichButtonsWork)
{
    entrytoolbar::showEntry(f->Command1);
    EXPECT_EQ(state(), QStringLiteral("SAVE EDIT(off) DELETE(off) PRINT(off) CANCEL"));
    EXPECT_EQ(pictureOf(0), QStringLiteral("save.bmp"));
    EXPECT_EQ(pictureOf(5), QStringLiteral("Cancel.bmp"));

    entrytoolbar::showBrowse(f->Command1, {2});
    EXPECT_EQ(state(), QStringLiteral("ADD EDIT DELETE(off) PRINT EXIT"));
    EXPECT_EQ(pictureOf(0), QStringLiteral("DWNLOAD.GIF"));
    EXPECT_EQ(pictureOf(5), QStringLiteral("exit.gif"));

    // A record shown for viewing: only button 5 changes.
    entrytoolbar::showCancel(f->Command1);
    EXPECT_EQ(state(), QStringLiteral("ADD EDIT DELETE(off) PRINT CANCEL"));
    EXPECT_EQ(pictureOf(5), QStringLiteral("Cancel.bmp"));
    EXPECT_EQ(pictureOf(0), QStringLiteral("DWNLOAD.GIF"));
}

TEST_F(EntryToolbarTest, ButtonsZeroAndFiveActOnTheirCaption)
{
    struct Case {
        const char *name;
        bool entry;
        int index;
        const char *ran;
    } cases[] = {
        {"ADD adds", false, 0, "add"},         {"SAVE saves", true, 0, "save"},
        {"CANCEL cancels", true, 5, "cancel"}, {"EXIT exits", false, 5, "exit"},
        {"button 1 edits", false, 1, "edit"},  {"button 2 deletes", false, 2, "remove"},
        {"button 4 prints", false, 4, "print"}, {"no button 3, no view", false, 3, "view"},
        {"unknown index", false, 7, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ran;
        auto note = [&ran](const char *what) { return [&ran, what] { ran << QString::fromLatin1(what); }; };
        if (c.entry)
            entrytoolbar::showEntry(f->Command1);
        else
            entrytoolbar::showBrowse(f->Command1, {});
        entrytoolbar::click(*f, f->Command1, c.index,
                            {.add = note("add"), .save = note("save"), .edit = note("edit"), .remove = note("remove"),
                             .view = note("view"), .print = note("print"), .exit = note("exit"),
                             .cancel = note("cancel")});
        EXPECT_EQ(ran.join(QLatin1Char(',')), QString::fromLatin1(c.ran));
    }
}

TEST_F(EntryToolbarTest, ExitWithoutAnActionUnloadsAndAnErrorEndsInTheErrorMessage)
{
    entrytoolbar::click(*f, f->Command1, 2,
                        {.remove = [] { rt::raise(rt::err::Overflow, QStringLiteral("Overflow")); }});
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("Overflow"));
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
    EXPECT_TRUE(f->isLoaded());

    entrytoolbar::click(*f, f->Command1, 1, {});   // an unset action does nothing
    EXPECT_TRUE(f->isLoaded());
    entrytoolbar::click(*f, f->Command1, 5, {});
    EXPECT_FALSE(f->isLoaded());
}

TEST_F(EntryToolbarTest, SaveSaysHowItWentOnlyAfterTheChecksPass)
{
    struct Case {
        const char *name;
        bool valid, saves;
        bool handled;
        const char *said;
        int saved;
    } cases[] = {
        {"checks fail", false, true, false, "", 0},
        {"saved", true, true, true, "Record Saved Successfully", 1},
        {"save failed", true, false, true, "Unable To Save Record", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        int saved = 0;
        const bool handled = entrytoolbar::saveEntry([&] { return c.valid; },
                                                     [&] {
                                                         ++saved;
                                                         return c.saves;
                                                     });
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(prompts().join(QLatin1Char('|')), QString::fromLatin1(c.said));
    }
}

TEST_F(EntryToolbarTest, DeleteAsksFirstAndSaysTheRefusalOrTheDeletion)
{
    struct Case {
        const char *name;
        int answer;
        std::optional<QString> refusal;
        bool deleted;
        QStringList said;
        int ran;
    } cases[] = {
        {"answered No", forms::vbNo, std::nullopt, false, {QStringLiteral("Are You Sure?")}, 0},
        {"deleted", forms::vbYes, std::nullopt, true,
         {QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}, 1},
        {"no rights", forms::vbYes, entrytoolbar::noDeleteRightsText(), false,
         {QStringLiteral("Are You Sure?"), QStringLiteral("You Don't Have Rights To Delete Record")}, 1},
        {"related rows", forms::vbYes, entrytoolbar::relatedRecordText(), false,
         {QStringLiteral("Are You Sure?"),
          QStringLiteral("You Have Related Record To This In Another Record. Delete Those First.")}, 1},
        {"quiet refusal", forms::vbYes, QString(), false, {QStringLiteral("Are You Sure?")}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        dialogs->answer(c.answer);
        int ran = 0;
        const bool deleted = entrytoolbar::deleteEntry([&] {
            ++ran;
            return c.refusal;
        });
        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(prompts(), c.said);
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages()[0].buttonSet(), forms::vbYesNo);
    }
}

TEST_F(EntryToolbarTest, AFailedCheckSaysWhatToEnterAndTakesTheFocusThere)
{
    f->Show();
    QApplication::setActiveWindow(f->window());
    QCoreApplication::processEvents();
    EXPECT_FALSE(entrytoolbar::refuseEntry(QStringLiteral("Please Enter Name"), f->Command1[4]));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("Please Enter Name"));
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    EXPECT_TRUE(f->Command1[4]->hasControlFocus());
}

TEST_F(EntryToolbarTest, PrintWithoutAReportControlIsErrorNinetyOne)
{
    run::MainReportControl = nullptr;
    EXPECT_EQ(testsupport::errorNumber([] { entrytoolbar::printReport(QStringLiteral("rptUnitMaster.rpt"),
                                                                      QStringLiteral("Unit Master")); }),
              rt::err::ObjectRequired);
}

} // namespace
