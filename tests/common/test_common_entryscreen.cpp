// The entry-screen base on a small screen of its own over a head table and its lines: the
// toolbar as built, the two states and their pictures, the click dispatch with its error exit,
// the save and delete flows with their messages and transactions, the row written and read
// through its fields, and the line grid written with the head.

#include "common/entryscreen.h"
#include "common/screens.h"
#include "platform/forms/controls.h"
#include "platform/runtime/error.h"
#include "tests/common/test_common_shared_fixture.h"
#include "tests/support/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <optional>
#include <utility>
#include <vector>

namespace {

// No button 3, as on the party and consignee screens. A head row (DemoHead) with its lines
// (DemoLine) as a document would keep them.
class frmEntryDemo : public EntryScreen {
public:
    frmEntryDemo() : EntryScreen(QStringLiteral("frmEntryDemo")) {}
    using EntryScreen::deleteEntry;
    using EntryScreen::saveEntry;

    forms::Label *lblHeading = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtName = nullptr;
    forms::TextBox *txtQty = nullptr;
    forms::CheckBox *chkOn = nullptr;
    forms::Label *lblCode = nullptr;

    int CurrentCode = 0;
    std::vector<QString> lines;         // the line grid, as the screen holds it
    bool refuse = false;                // validate's answer is "no"
    std::function<void(data::Connection &)> alsoWrite;   // more of the head's write, for a test
    QStringList ran;

    bool validate() override { return !refuse; }
    void cleartext() override
    {
        ran << QStringLiteral("cleartext");
        txtName->setText(QString());
        lines.clear();
    }
    void CANCELCLICK() override
    {
        ran << QStringLiteral("CANCELCLICK");
        browse({1, 2}, Frame1);
    }
    bool savrecord()
    {
        int code = CurrentCode;
        const bool saved = writeRecord([&](data::Connection &cn) {
            if (AddMode)
                code = int(cn.scalar(QStringLiteral("select ifnull(max(code),0)+1 from DemoHead")).toDouble());
            entry::writeRow(cn, QStringLiteral("DemoHead"), {QStringLiteral("code"), code}, fields(), AddMode);
            if (alsoWrite)
                alsoWrite(cn);
            return code;
        });
        if (saved)
            CurrentCode = code;
        return saved;
    }
    bool showrecord(int code)
    {
        return readRecord(QStringLiteral("select * from DemoHead where code=?"), {code},
                          [this](const entry::Record &r) { entry::showRecord(r, fields()); });
    }
    entry::Fields fields()
    {
        return {{"name", txtName, entry::As::Trimmed},
                {"qty", txtQty, entry::As::NumberOrZero},
                {"flag", chkOn, entry::As::Tick},
                {"usercode", run::LoginUserId},
                entry::Field("code", lblCode, [](const rt::Variant &v) { return QStringLiteral("No. ") + v.toString(); })};
    }

protected:
    void CreateControls() override
    {
        makeToolbar(9000, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {4, "PRINT"}, {5, "EXIT"}}, {.step = 1210, .width = 1150});
        makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("DEMO MASTER"), 120, 780, 4000);
        makeEntryFrame(Frame1, QStringLiteral("Frame1"), 8000, 2000);
        caption(QStringLiteral("Name"), Frame1, 120, 240, 1200);
        make(txtName, QStringLiteral("txtName"), Frame1);
        make(txtQty, QStringLiteral("txtQty"), Frame1);
        make(chkOn, QStringLiteral("chkOn"), Frame1);
        make(lblCode, QStringLiteral("lblCode"), Frame1);
    }
    void toolbarAdd() override
    {
        AddMode = true;
        EditMode = false;
        ADDCLICK();
    }
    void toolbarSave() override { saveThenBrowse([this] { return savrecord(); }); }
    void writeLines(data::Connection &cn, const rt::Variant &code) override
    {
        cn.execute(QStringLiteral("delete from DemoLine where code=?"), {code});
        int n = 0;
        for (const QString &item : lines)
            cn.execute(QStringLiteral("insert into DemoLine (code, line, item) values (?, ?, ?)"), {code, ++n, item});
    }
    void readLines(data::Connection &cn, const entry::Record &head) override
    {
        lines.clear();
        data::Recordset rs(cn, QStringLiteral("select item from DemoLine where code=? order by line"),
                           {head[QStringLiteral("code")]});
        for (; !rs.EOF(); rs.MoveNext())
            lines.push_back(rs.value(0).toString());
    }
};

// Records whether the company connection had a write open when each message box came up.
class WatchingScript : public forms::testing::DialogScript {
public:
    int msgBox(const forms::MsgBoxRequest &request) override
    {
        writeOpen.push_back(run::CompanyConnection().inTransaction());
        return DialogScript::msgBox(request);
    }
    std::vector<bool> writeOpen;
};

class EntryScreenTest : public SharedTest {
protected:
    EntryScreenTest() : SharedTest({.signedIn = testsupport::SignedInUser{}}) {}
    void SetUp() override
    {
        SharedTest::SetUp();
        db().execute(QStringLiteral("CREATE TABLE DemoHead (code INTEGER UNIQUE, name TEXT(10), qty DOUBLE, flag INTEGER, "
                                    "usercode INTEGER, CHECK (length(name) <= 10))"));
        db().execute(QStringLiteral("CREATE TABLE DemoLine (code INTEGER, line INTEGER, item TEXT(10), "
                                    "CHECK (length(item) <= 10))"));
        // Each picture a size of its own, so a test can tell which file a button shows.
        QDir(folder->basePath()).mkpath(QStringLiteral("pictures"));
        for (const auto &[file, side] : pictureSides) {
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(Qt::blue);
            ASSERT_TRUE(image.save(folder->path(QStringLiteral("pictures/") + QString::fromLatin1(file)), "PNG"));
        }
        dialogs.reset();
        auto watching = std::make_unique<WatchingScript>();
        watch = watching.get();
        dialogs = std::move(watching);
        f = &forms::Default<frmEntryDemo>();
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
    void startAdd(const QString &name)
    {
        f->Command1[0]->raiseClick();
        f->txtName->setText(name);
    }
    bool messagesOutsideWrites() const
    {
        return std::none_of(watch->writeOpen.begin(), watch->writeOpen.end(), [](bool open) { return open; });
    }

    const std::vector<std::pair<const char *, int>> pictureSides = {
        {"save.bmp", 8}, {"Cancel.bmp", 9}, {"DWNLOAD.GIF", 10}, {"exit.gif", 11}};
    frmEntryDemo *f = nullptr;
    WatchingScript *watch = nullptr;
};

TEST_F(EntryScreenTest, BuildsTheListedButtonsLeftToRightAndClicksReportTheirIndex)
{
    EXPECT_EQ(f->Command1.Count(), 5);
    EXPECT_FALSE(f->Command1.exists(3));
    EXPECT_EQ(state(), QStringLiteral("ADD EDIT DELETE PRINT EXIT"));
    // Placed in list order, not by index: PRINT takes the fourth place.
    EXPECT_DOUBLE_EQ(f->Command1[0]->Left(), 60);
    EXPECT_DOUBLE_EQ(f->Command1[4]->Left(), 60 + 3 * 1210);
    EXPECT_DOUBLE_EQ(f->Command1[5]->Width(), 1150);
    EXPECT_DOUBLE_EQ(f->Picture1->Width(), 9000);
    EXPECT_EQ(pictureOf(0), QString());   // pictures come with the first switch of state
    EXPECT_EQ(f->lblHeading->Caption(), QStringLiteral("DEMO MASTER"));
    EXPECT_TRUE(f->lblHeading->FontBold());
    EXPECT_DOUBLE_EQ(f->Frame1->Top(), 1140);
    // The caption label stands in the frame.
    const auto captions = std::count_if(f->Controls().begin(), f->Controls().end(), [this](forms::Control *c) {
        auto *label = qobject_cast<forms::Label *>(c);
        return label && label->Caption() == QLatin1String("Name") && label->parentWidget() == f->Frame1->containerWidget();
    });
    EXPECT_EQ(captions, 1);

    // ADD, then CANCEL, then EXIT through the one click handler.
    f->Command1[0]->raiseClick();
    EXPECT_TRUE(f->AddMode);
    EXPECT_EQ(state(), QStringLiteral("SAVE EDIT(off) DELETE(off) PRINT(off) CANCEL"));
    f->Command1[5]->raiseClick();
    EXPECT_EQ(f->ran, (QStringList{QStringLiteral("CANCELCLICK"), QStringLiteral("cleartext")}));
    EXPECT_FALSE(f->Frame1->Enabled());
    f->Command1[5]->raiseClick();
    EXPECT_FALSE(f->isLoaded());
}

TEST_F(EntryScreenTest, EntryAndBrowsingSetCaptionsPicturesAndWhichButtonsWork)
{
    entry::showEntry(f->Command1);
    EXPECT_EQ(state(), QStringLiteral("SAVE EDIT(off) DELETE(off) PRINT(off) CANCEL"));
    EXPECT_EQ(pictureOf(0), QStringLiteral("save.bmp"));
    EXPECT_EQ(pictureOf(5), QStringLiteral("Cancel.bmp"));

    entry::showBrowse(f->Command1, {2});
    EXPECT_EQ(state(), QStringLiteral("ADD EDIT DELETE(off) PRINT EXIT"));
    EXPECT_EQ(pictureOf(0), QStringLiteral("DWNLOAD.GIF"));
    EXPECT_EQ(pictureOf(5), QStringLiteral("exit.gif"));

    // A record shown for viewing: only button 5 changes.
    entry::showCancel(f->Command1);
    EXPECT_EQ(state(), QStringLiteral("ADD EDIT DELETE(off) PRINT CANCEL"));
    EXPECT_EQ(pictureOf(5), QStringLiteral("Cancel.bmp"));
    EXPECT_EQ(pictureOf(0), QStringLiteral("DWNLOAD.GIF"));
}

TEST_F(EntryScreenTest, ButtonsZeroAndFiveActOnTheirCaption)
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
        {"a find frame's button", false, 7, "other 7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ran;
        auto note = [&ran](const char *what) { return [&ran, what] { ran << QString::fromLatin1(what); }; };
        if (c.entry)
            entry::showEntry(f->Command1);
        else
            entry::showBrowse(f->Command1, {});
        entry::click(*f, f->Command1, c.index,
                     {.add = note("add"), .save = note("save"), .edit = note("edit"), .remove = note("remove"),
                      .view = note("view"), .print = note("print"), .exit = note("exit"), .cancel = note("cancel"),
                      .other = [&ran](int i) { ran << QStringLiteral("other %1").arg(i); }});
        EXPECT_EQ(ran.join(QLatin1Char(',')), QString::fromLatin1(c.ran));
    }
}

TEST_F(EntryScreenTest, ExitWithoutAnActionUnloadsAndAnErrorEndsInTheErrorMessage)
{
    entry::click(*f, f->Command1, 2, {.remove = [] { rt::raise(rt::err::Overflow, QStringLiteral("Overflow")); }});
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("Overflow"));
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
    EXPECT_TRUE(f->isLoaded());

    entry::click(*f, f->Command1, 1, {});   // an unset action does nothing
    entry::click(*f, f->Command1, 9, {});
    EXPECT_TRUE(f->isLoaded());
    entry::click(*f, f->Command1, 5, {});
    EXPECT_FALSE(f->isLoaded());
}

TEST_F(EntryScreenTest, ASaveWritesTheHeadAndItsLinesInOneWriteAndSaysSoAfterIt)
{
    startAdd(QStringLiteral(" Bolt "));
    f->txtQty->setText(QStringLiteral("12.5 kg"));
    f->chkOn->setValue(forms::vbChecked);
    f->lines = {QStringLiteral("M10"), QStringLiteral("M12")};
    f->Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(messages().back().icon(), forms::vbInformation);
    EXPECT_TRUE(messagesOutsideWrites());
    EXPECT_EQ(rows(QStringLiteral("SELECT code, name, qty, flag, usercode FROM DemoHead")),
              (std::vector<QStringList>{{"1", "Bolt", "12.5", "1", "1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT code, line, item FROM DemoLine ORDER BY line")),
              (std::vector<QStringList>{{"1", "1", "M10"}, {"1", "2", "M12"}}));
    EXPECT_EQ(f->CurrentCode, 1);
    EXPECT_EQ(f->Command1[0]->Caption(), QStringLiteral("ADD"));

    // Shown again: the head's fields, and the lines read back after it.
    EXPECT_TRUE(f->showrecord(1));
    EXPECT_EQ(f->txtName->Text(), QStringLiteral("Bolt"));
    EXPECT_EQ(f->txtQty->Text(), QStringLiteral("12.5"));
    EXPECT_EQ(f->chkOn->Value(), forms::vbChecked);
    EXPECT_EQ(f->lblCode->Caption(), QStringLiteral("No. 1"));
    EXPECT_EQ(f->lines, (std::vector<QString>{QStringLiteral("M10"), QStringLiteral("M12")}));
    EXPECT_FALSE(f->showrecord(7));
    EXPECT_EQ(f->txtName->Text(), QStringLiteral("Bolt"));   // no row: nothing shown
}

TEST_F(EntryScreenTest, AFailedSaveSaysOneThingAndKeepsTheEntryForAnotherSave)
{
    struct Case {
        const char *name;
        std::function<void(frmEntryDemo &)> spoil, mend;
        QStringList said;
        int icon;
    } cases[] = {
        {"a line the file refuses: the head goes with it",
         [](frmEntryDemo &s) { s.lines = {QStringLiteral("M10"), QStringLiteral("a line far too long")}; },
         [](frmEntryDemo &s) { s.lines = {QStringLiteral("M10")}; },
         {QStringLiteral("Data type mismatch in criteria expression.")}, forms::vbCritical},
        {"an error without words",
         [](frmEntryDemo &s) { s.alsoWrite = [](data::Connection &) { throw rt::Error(5, QString()); }; },
         [](frmEntryDemo &s) { s.alsoWrite = nullptr; },
         {QStringLiteral("Unable To Save Record")}, forms::vbInformation},
        {"a check run again inside the write: its own message, the head rolled back",
         [](frmEntryDemo &s) {
             s.alsoWrite = [&s](data::Connection &) {
                 entry::refuse(QStringLiteral("Name Taken Meanwhile"), s.txtName, forms::vbInformation);
             };
         },
         [](frmEntryDemo &s) { s.alsoWrite = nullptr; },
         {QStringLiteral("Name Taken Meanwhile")}, forms::vbInformation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startAdd(QStringLiteral("Bolt"));
        f->lines = {QStringLiteral("M10")};
        c.spoil(*f);
        dialogs->clear();
        f->Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), c.said);
        EXPECT_EQ(messages().back().icon(), c.icon);
        EXPECT_TRUE(messagesOutsideWrites());
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM DemoHead")), QStringLiteral("0"));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM DemoLine")), QStringLiteral("0"));
        // Still in entry, with what was typed.
        EXPECT_EQ(f->Command1[0]->Caption(), QStringLiteral("SAVE"));
        EXPECT_EQ(f->txtName->Text(), QStringLiteral("Bolt"));
        EXPECT_TRUE(f->AddMode);
        EXPECT_EQ(f->CurrentCode, 0);

        c.mend(*f);
        dialogs->clear();
        f->Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM DemoHead")), QStringLiteral("1"));
        db().execute(QStringLiteral("DELETE FROM DemoHead"));
        db().execute(QStringLiteral("DELETE FROM DemoLine"));
        f->CurrentCode = 0;
    }
}

TEST_F(EntryScreenTest, SaveSaysHowItWentOnlyAfterTheChecksAndTheQuestionPass)
{
    struct Case {
        const char *name;
        bool refuse;
        std::optional<int> answer;   // to the document's question
        bool saves;
        const char *said;
        int saved;
    } cases[] = {
        {"checks fail", true, std::nullopt, true, "", 0},
        {"saved", false, std::nullopt, true, "Record Saved Successfully", 1},
        {"failed without a word", false, std::nullopt, false, "Unable To Save Record", 1},
        {"a document answered No", false, forms::vbNo, true, "Save Current Entry...", 0},
        {"a document saved", false, forms::vbYes, true, "Save Current Entry...|Record Updated Successfully", 1},
        {"a document failed", false, forms::vbYes, false, "Save Current Entry...|Unable To Update Record", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        f->refuse = c.refuse;
        if (c.answer)
            dialogs->answer(*c.answer);
        int saved = 0;
        f->saveEntry(
            [&] {
                ++saved;
                return c.saves;
            },
            c.answer ? entry::documentTexts() : entry::SaveTexts{});
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(prompts().join(QLatin1Char('|')), QString::fromLatin1(c.said));
    }
}

TEST_F(EntryScreenTest, DeleteAsksFirstWritesInOneTransactionAndSaysTheRefusalOrTheDeletion)
{
    db().execute(QStringLiteral("INSERT INTO DemoHead (code, name) VALUES (1, 'Bolt')"));
    struct Case {
        const char *name;
        int answer;
        std::optional<QString> refusal;
        bool deleted;
        QStringList said;
        int ran;
        const char *left;
    } cases[] = {
        {"answered No", forms::vbNo, std::nullopt, false, {QStringLiteral("Are You Sure?")}, 0, "1"},
        {"no rights", forms::vbYes, entry::noDeleteRightsText(), false,
         {QStringLiteral("Are You Sure?"), QStringLiteral("You Don't Have Rights To Delete Record")}, 1, "1"},
        {"related rows", forms::vbYes, entry::relatedRecordText(), false,
         {QStringLiteral("Are You Sure?"),
          QStringLiteral("You Have Related Record To This In Another Record. Delete Those First.")}, 1, "1"},
        {"quiet refusal", forms::vbYes, QString(), false, {QStringLiteral("Are You Sure?")}, 1, "1"},
        {"deleted", forms::vbYes, std::nullopt, true,
         {QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}, 1, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        dialogs->answer(c.answer);
        f->ran.clear();
        int ran = 0;
        // The delete runs before the refusal is known: a refused one is rolled back.
        const bool deleted = f->deleteEntry([&](data::Connection &cn) {
            ++ran;
            cn.execute(QStringLiteral("DELETE FROM DemoHead"));
            return c.refusal;
        });
        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(prompts(), c.said);
        EXPECT_EQ(messages()[0].buttonSet(), forms::vbYesNo);
        EXPECT_TRUE(messagesOutsideWrites());
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM DemoHead")), QString::fromLatin1(c.left));
        EXPECT_EQ(f->ran.contains(QStringLiteral("CANCELCLICK")), c.deleted);
    }
}

TEST_F(EntryScreenTest, TheRowWriterAndReaderFollowEachFieldsForm)
{
    forms::TextBox *box = f->txtName;
    forms::CheckBox *tick = f->chkOn;
    const struct {
        const char *name;
        entry::As as;
        const char *typed;   // a check box: "1" ticked
        const char *written;
        const char *stored;  // "<null>" for Null
        const char *shown;
    } cases[] = {
        {"as typed", entry::As::Text, " a b ", " a b ", " x ", " x "},
        {"as typed, Null", entry::As::Text, "", "", "<null>", ""},
        {"trimmed", entry::As::Trimmed, " a b ", "a b", " x ", "x"},
        {"number", entry::As::Number, "12.5%", "12.5", "3", "3"},
        {"number, none", entry::As::Number, "abc", "0", "<null>", ""},
        {"number or zero", entry::As::NumberOrZero, "", "0", "<null>", "0"},
        {"tick", entry::As::Tick, "1", "1", "2", "1"},
        {"tick, not one", entry::As::TickIfOne, "0", "0", "2", "0"},
        {"yes or no", entry::As::YesNo, "1", "Y", "N", "0"},
    };
    db().execute(QStringLiteral("CREATE TABLE Demo (k INTEGER, v)"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const bool check = c.as == entry::As::Tick || c.as == entry::As::TickIfOne || c.as == entry::As::YesNo;
        forms::Control *control = check ? static_cast<forms::Control *>(tick) : box;
        if (check)
            tick->setValue(QString::fromLatin1(c.typed) == QLatin1String("1") ? forms::vbChecked : forms::vbUnchecked);
        else
            box->setText(QString::fromLatin1(c.typed));
        const entry::Fields fields{{"v", control, c.as}};
        db().execute(QStringLiteral("DELETE FROM Demo"));
        entry::insertRow(db(), QStringLiteral("Demo"), {QStringLiteral("k"), 9}, fields);
        EXPECT_EQ(value(QStringLiteral("SELECT v FROM Demo WHERE k=9")), QString::fromLatin1(c.written));

        const QString stored = QString::fromLatin1(c.stored);
        db().execute(QStringLiteral("UPDATE Demo SET v=?"), {stored == QLatin1String("<null>") ? rt::Variant::null() : rt::Variant(stored)});
        box->setText(QStringLiteral("before"));
        const std::vector<entry::Record> read = entry::readRecords(db(), QStringLiteral("SELECT V FROM Demo"));
        ASSERT_EQ(read.size(), 1u);
        entry::showRecord(read[0], fields);
        const QString shown = check ? QString::number(tick->Value() == forms::vbChecked ? 1 : 0) : box->Text();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    }
}

TEST_F(EntryScreenTest, AnUpdateNeedsItsRowAndAShownOnlyFieldIsNeverWritten)
{
    db().execute(QStringLiteral("CREATE TABLE Demo (k INTEGER, a TEXT, b TEXT)"));
    db().execute(QStringLiteral("INSERT INTO Demo VALUES (1, 'one', 'kept')"));
    f->txtName->setText(QStringLiteral("uno"));
    f->txtQty->setText(QStringLiteral("typed"));
    const entry::Fields fields{{"a", f->txtName}, entry::Field::shownOnly("b", f->txtQty)};
    EXPECT_EQ(entry::updateRow(db(), QStringLiteral("Demo"), {QStringLiteral("k"), 1}, fields), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT k, a, b FROM Demo")), (std::vector<QStringList>{{"1", "uno", "kept"}}));
    EXPECT_EQ(testsupport::errorNumber(
                  [&] { entry::writeRow(db(), QStringLiteral("Demo"), {QStringLiteral("k"), 2}, fields, false); }),
              rt::err::NoCurrentRecord);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Demo")), QStringLiteral("1"));

    // Read back: the shown-only field is shown; a Null may leave its control as it was.
    db().execute(QStringLiteral("UPDATE Demo SET a=NULL"));
    const entry::Record row = entry::readRecords(db(), QStringLiteral("SELECT * FROM Demo"))[0];
    EXPECT_FALSE(row.has(QStringLiteral("c")));
    EXPECT_TRUE(row[QStringLiteral("c")].isNull());
    entry::showRecord(row, fields, entry::Nulls::LeaveControl);
    EXPECT_EQ(f->txtName->Text(), QStringLiteral("uno"));
    EXPECT_EQ(f->txtQty->Text(), QStringLiteral("kept"));
    entry::showRecord(row, fields);
    EXPECT_EQ(f->txtName->Text(), QString());
}

TEST_F(EntryScreenTest, AFailedCheckSaysWhatToEnterAndTakesTheFocusThere)
{
    f->Show();
    QApplication::setActiveWindow(f->window());
    QCoreApplication::processEvents();
    EXPECT_FALSE(entry::refuseEntry(QStringLiteral("Please Enter Name"), f->Command1[4]));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("Please Enter Name"));
    EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
    EXPECT_TRUE(f->Command1[4]->hasControlFocus());
}

TEST_F(EntryScreenTest, PrintWithoutAReportControlIsErrorNinetyOne)
{
    run::MainReportControl = nullptr;
    EXPECT_EQ(testsupport::errorNumber([] { entry::printReport(QStringLiteral("rptUnitMaster.rpt"),
                                                               QStringLiteral("Unit Master")); }),
              rt::err::ObjectRequired);
}

} // namespace
