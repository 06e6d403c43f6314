/*
 * Drives the form and control classes through a real QApplication, setting values from code or
 * sending synthetic keys and then checking text, focus, event counts or recorded dialogs. Many
 * tests share frmTest, whose handlers mostly just count, so a test reads a counter to see how
 * often an event ran. Default<T>() hands out one instance per form type and loads it on first
 * touch; the fixture empties the registry after a test so that counters and replaced handlers do
 * not reach the next one. Tests that send keys to the focused widget need the window active first,
 * and tests that meet message boxes or modal forms create a DialogScript before the code that
 * shows them.
 */
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/forms/keychain.h"
#include "platform/forms/testing.h"
#include "tests/forms/guiapp.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QTreeView>
#include <QLineEdit>
#include <string>
#include <QTest>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// A small entry window: a key chain over three boxes, a numeric box, options, a frame, a combo.
class frmTest : public Form {
public:
    frmTest() : Form("frmTest") {}
    TextBox *txtName = nullptr, *txtQty = nullptr, *txtRate = nullptr, *txtInFrame = nullptr;
    ComboBox *cmbUnit = nullptr;
    OptionButton *optCash = nullptr, *optCredit = nullptr;
    CheckBox *chkPrint = nullptr;
    Frame *Frame1 = nullptr;
    ControlArray<CommandButton> Command1;
    KeyChain chain;

    // The counters belong to the form object, not to its controls, so they run on across an
    // unload: after one reload loads reads 2.
    int loads = 0, unloads = 0, nameChanges = 0, cashClicks = 0, creditClicks = 0, checkClicks = 0;
    // buttonClicks has one slot for each element of Command1, and the click handler indexes it
    // unchecked, so a third button needs a larger array.
    int unitChanges = 0, unitClicks = 0, buttonClicks[2] = {0, 0};
    bool refuseUnload = false;
    // Set by a test before an unload and read after the reload, to show that the form object
    // outlives its controls.
    QString memberKept;

protected:
    // Runs again on the first touch after an unload, when the control pointers are null. Whatever
    // belongs to the controls, handlers and key chain included, therefore has to be set here and
    // not in the constructor. The order of the make calls is the order Controls() reports, and a
    // test expects txtName at the front.
    void CreateControls() override
    {
        setDesignSize(6000, 4500);
        make(txtName, "txtName")->Move(120, 120, 2400, 330);
        make(txtQty, "txtQty")->Move(120, 600, 1200, 330);
        make(txtRate, "txtRate")->Move(120, 1080, 1200, 330);
        make(cmbUnit, "cmbUnit")->Move(2700, 120, 1500, 330);
        make(optCash, "optCash")->Move(2700, 600, 1200, 300);
        make(optCredit, "optCredit")->Move(2700, 960, 1200, 300);
        make(chkPrint, "chkPrint")->Move(2700, 1320, 1200, 300);
        make(Frame1, "Frame1")->Move(120, 1800, 3000, 1200);
        // The third argument puts the box inside Frame1, so the frame has to be made first. The
        // disabled-frame test depends on this nesting.
        make(txtInFrame, "txtInFrame", Frame1)->Move(120, 300, 1500, 330);
        // Both elements carry the same name and differ only by index. They still count as two
        // controls among the 11 that Controls() returns.
        make(Command1, 0, "Command1")->Move(3300, 3300, 1000, 450);
        make(Command1, 1, "Command1")->Move(4400, 3300, 1000, 450);
        Command1(0)->setCaption("&SAVE");
        Command1(1)->setCaption("E&XIT");
        for (auto [i, b] : Command1) {
            // A structured binding cannot be captured by a lambda before C++20, so the index is
            // copied to a plain variable. Capturing it by value keeps the right number for each
            // button after the loop has ended.
            const int index = i;
            b->Click = [this, index] { ++buttonClicks[index]; };
        }
        txtName->Change = [this] { ++nameChanges; };
        // KeyAscii is passed by reference, and leaving it at 0 drops the key. Codes 48 to 57 are
        // the digits; 8 is Backspace and 13 is Enter, let through so the box can be corrected and
        // the key chain can still move on.
        txtQty->KeyPress = [](int &KeyAscii) {
            if (!(KeyAscii >= 48 && KeyAscii <= 57) && KeyAscii != 8 && KeyAscii != 13) KeyAscii = 0;
        };
        optCash->Click = [this] { ++cashClicks; };
        optCredit->Click = [this] { ++creditClicks; };
        chkPrint->Click = [this] { ++checkClicks; };
        cmbUnit->Change = [this] { ++unitChanges; };
        cmbUnit->Click = [this] { ++unitClicks; };
        // The chain is given the pointers themselves, so the three boxes must already exist.
        // txtInFrame is left out, which leaves Enter in that box to the default button.
        chain.setOrder({txtName, txtQty, txtRate});
        chain.attach();
        chain.attachFocusColours();
    }
    void Form_Load() override
    {
        // The controls are already built when this runs, so the combo can be filled here. A fresh
        // load gives "Kg" at index 0 and "Nos" at index 1, and the combo tests count on those
        // positions.
        ++loads;
        cmbUnit->AddItem("Kg");
        cmbUnit->AddItem("Nos");
    }
    // A nonzero Cancel makes Unload() return false and leaves the form loaded. Form_Unload is not
    // reached then: one refused and one accepted unload leave unloads at 1.
    void Form_QueryUnload(int &Cancel, int) override { if (refuseUnload) Cancel = 1; }
    void Form_Unload(int &) override { ++unloads; }
};

class FormsTest : public ::testing::Test {
protected:
    // Qt needs the application object before the first widget is built, so this comes ahead of any
    // form.
    void SetUp() override { ensureApp(); }
    // Drops the default instances, so the next test starts with none; the test that expects
    // DefaultIfCreated to return null relies on it.
    void TearDown() override { FormRegistry::resetAll(); }
    // Loads the default form and waits for its window to become active, because Qt reports a focus
    // widget only in the active window. Tests that merely set values from code use Default
    // directly and skip the wait.
    frmTest &shown()
    {
        frmTest &f = Default<frmTest>();
        showActive(&f);
        return f;
    }
    // Asked again before every key, since the key before may have moved the focus. It returns the
    // Qt widget that holds the focus, so the tests go through Control::fromWidget to compare it
    // with a control.
    static QWidget *focused() { return QApplication::focusWidget(); }
};

TEST_F(FormsTest, EnterAndArrowsMoveAlongTheKeyChainWithFocusColours)
{
    frmTest &f = shown();
    f.txtName->SetFocus();
    ASSERT_EQ(Control::fromWidget(focused()), f.txtName);
    // Return and Down step forward along txtName, txtQty, txtRate; Up and Left step back. The walk
    // here is name, quantity, rate, quantity, name, which ends on the first box with the quantity
    // box as the one just left.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(Control::fromWidget(focused()), f.txtQty);
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(Control::fromWidget(focused()), f.txtRate);
    QTest::keyClick(focused(), Qt::Key_Up);
    EXPECT_EQ(Control::fromWidget(focused()), f.txtQty);
    QTest::keyClick(focused(), Qt::Key_Left);
    EXPECT_EQ(Control::fromWidget(focused()), f.txtName);
    // The box with the focus is white on black; the one it left is black on &HC0DCE3.
    EXPECT_EQ(f.txtName->BackColor(), 0x000000u);
    EXPECT_EQ(f.txtName->ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(f.txtQty->BackColor(), 0xC0DCE3u);
    // A handler that swallows Enter keeps the focus where it is.
    f.txtName->KeyPress = [](int &k) { if (k == 13) k = 0; };
    // The handler was assigned long after chain.attach() and is still consulted: the chain takes
    // its step only if KeyPress leaves the 13 in place.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(Control::fromWidget(focused()), f.txtName);
}

TEST_F(FormsTest, KeyPressFilterDropsLettersFromANumericBox)
{
    frmTest &f = shown();
    f.txtQty->SetFocus();
    // The letters have their code set to 0 by the filter and never reach the text, so five keys
    // leave three digits.
    QTest::keyClicks(focused(), "1a2b3");
    EXPECT_EQ(f.txtQty->Text(), "123");
    // Backspace comes through KeyPress as 8, which the filter lets pass, so the last digit goes.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    EXPECT_EQ(f.txtQty->Text(), "12");
}

TEST_F(FormsTest, KeyPressMayReplaceTheCharacter)
{
    frmTest &f = shown();
    // The code the handler leaves is the character inserted: 'a' is 97, less 32 is 65, 'A'. The
    // digit is outside the range and goes in unchanged.
    f.txtRate->KeyPress = [](int &k) { if (k >= 'a' && k <= 'z') k -= 32; };
    f.txtRate->SetFocus();
    QTest::keyClicks(focused(), "ab1");
    EXPECT_EQ(f.txtRate->Text(), "AB1");
}

TEST_F(FormsTest, ChangeFiresOnceForANewTextAndNotForTheSameText)
{
    frmTest &f = Default<frmTest>();
    f.txtName->setText("Acme");
    EXPECT_EQ(f.nameChanges, 1);
    f.txtName->setText("Acme");
    EXPECT_EQ(f.nameChanges, 1);
    f.txtName->setText("");
    EXPECT_EQ(f.nameChanges, 2);
    // A handler that writes its own box again ends when the text stops changing.
    f.txtName->Change = [&] { ++f.nameChanges; f.txtName->setText(f.txtName->Text().toUpper()); };
    // The count goes from 2 to 4. Setting "abc" raises the first Change, whose handler writes
    // "ABC"; that differs and raises the second, whose handler writes "ABC" again, which is no
    // change and ends the chain.
    f.txtName->setText("abc");
    EXPECT_EQ(f.txtName->Text(), "ABC");
    EXPECT_EQ(f.nameChanges, 4);
    // Typing raises Change for every character.
    showActive(&f);
    f.txtName->setText("");
    // Clearing "ABC" raised a Change of its own, so the count starts again only after it.
    f.nameChanges = 0;
    f.txtName->SetFocus();
    // The keys are capitals, so the handler's toUpper() writes back the same text and adds no
    // Change to the one per key.
    QTest::keyClicks(focused(), "XY");
    EXPECT_EQ(f.nameChanges, 2);
}

// The same text set again leaves the box alone only where nothing would differ: a caret moved
// inside it still goes to the end and a selection is still dropped, on one line and on many.
TEST_F(FormsTest, TheSameTextAgainStillPutsTheCaretAtTheEndAndDropsASelection)
{
    struct frmBoxes : Form {
        frmBoxes() : Form("frmBoxes") {}
        TextBox *line = nullptr, *lines = nullptr;
        void CreateControls() override
        {
            make(line, "line");
            // The second box is multi-line, so the same steps run over both kinds of box.
            make(lines, "lines")->setMultiLine(true);
        }
    };
    frmBoxes &f = Default<frmBoxes>();
    int changes = 0;
    f.line->Change = [&] { ++changes; };
    f.lines->Change = [&] { ++changes; };
    for (TextBox *box : {f.line, f.lines}) {
        SCOPED_TRACE(box->Name().toStdString());
        // The multi-line text breaks its line with CR LF, and Text() must give that pair back
        // unaltered.
        const QString shown = box == f.line ? QStringLiteral("Bhosari, Pune") : QStringLiteral("Bhosari\r\nPune");
        // Both boxes raise the same counter, so it starts at 0 for each.
        changes = 0;
        box->setText(shown);
        box->setText(shown);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(box->Text(), shown);
        // Where a new text leaves the caret.
        box->setText("x");
        box->setText(shown);
        // The caret position is read from the box, not computed, so the test does not depend on
        // how a line break is counted.
        const int caret = box->SelStart();
        box->setSelStart(2);
        box->setSelLength(3);
        box->setText(shown);
        EXPECT_EQ(box->SelLength(), 0);
        EXPECT_EQ(box->SelStart(), caret);
        box->setSelStart(1);
        box->setText(shown);
        EXPECT_EQ(box->SelStart(), caret);
        // The three changes are the first text, "x", and the text put back after it. The repeated
        // texts moved the caret or dropped the selection without raising Change.
        EXPECT_EQ(changes, 3);
    }
}

TEST_F(FormsTest, OptionSetFromCodeClicksOnlyOnARealChange)
{
    frmTest &f = Default<frmTest>();
    f.optCash->setValue(true);
    EXPECT_EQ(f.cashClicks, 1);
    f.optCash->setValue(true);
    EXPECT_EQ(f.cashClicks, 1);
    // Choosing one option clears the other in the group. The cleared one raises no Click, which
    // the sum of 2 further down confirms.
    f.optCredit->setValue(true);
    EXPECT_EQ(f.creditClicks, 1);
    EXPECT_FALSE(f.optCash->Value());
    // A group can be cleared to none, and clearing runs nothing.
    f.optCredit->setValue(false);
    EXPECT_FALSE(f.optCash->Value());
    EXPECT_FALSE(f.optCredit->Value());
    EXPECT_EQ(f.cashClicks + f.creditClicks, 2);
    // The check box follows the same rule: two settings to the same value give one Click.
    f.chkPrint->setValue(vbChecked);
    f.chkPrint->setValue(vbChecked);
    EXPECT_EQ(f.checkClicks, 1);
}

TEST_F(FormsTest, DisabledFrameRefusesInputToItsChildren)
{
    frmTest &f = shown();
    f.Frame1->setEnabled(false);
    EXPECT_TRUE(f.txtInFrame->Enabled());    // its own setting is unchanged
    // Enabled() gives the box's own setting, while Qt's isEnabled() also takes the parents into
    // account, so the two differ inside a disabled frame.
    EXPECT_FALSE(f.txtInFrame->isEnabled());
    f.txtInFrame->SetFocus();
    // The keys go straight to the inner widget, since a disabled box does not take the focus and
    // focused() would name something else or nothing.
    QTest::keyClicks(f.txtInFrame->inner(), "zz");
    EXPECT_EQ(f.txtInFrame->Text(), "");
    f.Frame1->setEnabled(true);
    f.txtInFrame->SetFocus();
    QTest::keyClicks(focused(), "ok");
    EXPECT_EQ(f.txtInFrame->Text(), "ok");
}

TEST_F(FormsTest, ComboPickRaisesClickAndTypingRaisesChange)
{
    frmTest &f = shown();
    // Choosing an entry from code counts as a pick: it raises Click, sets the text and raises no
    // Change.
    f.cmbUnit->setListIndex(1);
    EXPECT_EQ(f.unitClicks, 1);
    EXPECT_EQ(f.unitChanges, 0);
    EXPECT_EQ(f.cmbUnit->Text(), "Nos");
    // QComboBox emits activated only for a user's choice, so the signal is emitted by hand to take
    // that path without opening the list.
    emit f.cmbUnit->combo()->activated(0);   // the user's pick from the list
    EXPECT_EQ(f.unitClicks, 2);
    EXPECT_EQ(f.unitChanges, 0);
    EXPECT_EQ(f.cmbUnit->Text(), "Kg");
    f.cmbUnit->setText("Box");                // a text that is not in the list is kept
    EXPECT_EQ(f.unitChanges, 1);
    EXPECT_EQ(f.cmbUnit->ListIndex(), -1);
    f.cmbUnit->SetFocus();
    // The key alters the text in the edit part, so Change goes from 1 to 2 while Click stays at 2.
    QTest::keyClick(focused(), Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(f.unitChanges, 2);
    EXPECT_EQ(f.unitClicks, 2);
}

// A list filled at once, or item by item, shows its texts in order and keeps the selection, the
// item data and the text; filling raises neither Click nor Change.
TEST_F(FormsTest, ComboListKeepsItsOrderSelectionAndDataThroughEachChange)
{
    frmTest &f = shown();
    ComboBox &c = *f.cmbUnit;   // "Kg", "Nos" from the load
    const auto listed = [](const ComboBox &box) {
        QStringList texts;
        for (int i = 0; i < box.ListCount(); ++i)
            texts << box.List(i);
        return texts.join(QLatin1Char(','));
    };
    c.setListIndex(1);
    c.setItemData(1, 42);
    // Taken after setListIndex, which raised a Click itself; the later checks compare with these
    // values and not with 0.
    const int clicks = f.unitClicks, changes = f.unitChanges;
    // After a block is added NewIndex names its last item: two entries were there and two came, so
    // it is 3.
    c.AddItems({"Box", "Mtr"});
    EXPECT_EQ(listed(c), "Kg,Nos,Box,Mtr");
    EXPECT_EQ(c.NewIndex(), 3);
    // An insertion at the front pushes the chosen "Nos" from index 1 to 2. The selection and the
    // item data 42 have to move with it, and the inner Qt combo has to agree with the wrapper.
    c.AddItem("Set", 0);
    EXPECT_EQ(listed(c), "Set,Kg,Nos,Box,Mtr");
    EXPECT_EQ(c.NewIndex(), 0);
    EXPECT_EQ(c.ListIndex(), 2);
    EXPECT_EQ(c.Text(), "Nos");
    EXPECT_EQ(c.ItemData(2), 42);
    EXPECT_EQ(c.combo()->currentIndex(), 2);
    EXPECT_EQ(c.combo()->lineEdit()->text(), "Nos");
    // Removing the front item shifts everything back, so "Nos" and its 42 are at index 1 again.
    c.RemoveItem(0);
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(c.ItemData(1), 42);
    EXPECT_EQ(f.unitClicks, clicks);
    EXPECT_EQ(f.unitChanges, changes);

    // Another list given the same texts at once keeps its own: a change to one leaves the other.
    ComboBox other(&f);
    // A QStringList shares its storage between copies until one is changed, so this checks that
    // editing one combo's list does not show in the other.
    other.AddItems(c.items());
    other.setList(0, "Gm");
    other.AddItem("Pair");
    EXPECT_EQ(listed(other), "Gm,Nos,Box,Mtr,Pair");
    EXPECT_EQ(listed(c), "Kg,Nos,Box,Mtr");
    EXPECT_EQ(other.ListIndex(), -1);
    EXPECT_EQ(other.Text(), "");

    // The open list shows the same texts, and one picked from it is the box's text.
    c.DropDown();
    ASSERT_EQ(c.combo()->view()->model()->rowCount(), 4);
    EXPECT_EQ(c.combo()->view()->model()->index(3, 0).data().toString(), "Mtr");
    c.combo()->hidePopup();
    // Index 2 is "Box" in the list as it now stands, so the pick also shows that the inner combo's
    // rows match the wrapper's.
    emit c.combo()->activated(2);
    EXPECT_EQ(c.Text(), "Box");
    EXPECT_EQ(f.unitClicks, clicks + 1);
    // Earlier "Box" was not in the list and gave index -1; a text that is in the list selects its
    // entry, here index 3.
    c.setText("Mtr");   // a text of the list finds its entry
    EXPECT_EQ(c.ListIndex(), 3);

    c.Clear();
    EXPECT_EQ(c.ListCount(), 0);
    EXPECT_EQ(c.Text(), "");
    c.AddItems({"A"});
    EXPECT_EQ(c.ListIndex(), -1);   // filling an empty list picks nothing
    EXPECT_EQ(c.Text(), "");
    EXPECT_EQ(c.combo()->lineEdit()->text(), "");
}

// A list given again the texts it holds keeps its rows and clears the choice and the text as
// Clear would (one Change for a text that was there); other texts, or item data, replace the list.
TEST_F(FormsTest, ComboGivenItsOwnListAgainKeepsItsRowsAndClearsTheChoice)
{
    frmTest &f = shown();
    ComboBox &c = *f.cmbUnit;
    c.setItems({"Kg", "Nos", "Box"});
    c.setText("Nos");
    int rebuilt = 0;
    QAbstractItemModel *model = c.combo()->model();
    // Rows can disappear through removal or through a model reset, so both signals are counted; 0
    // means the rows were left alone.
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&] { ++rebuilt; });
    QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++rebuilt; });
    const int clicks = f.unitClicks, changes = f.unitChanges;

    // The same three texts come in while "Nos" is chosen. No row is touched, the index goes to -1,
    // the text is emptied with one Change, and NewIndex is 2 as after a real fill.
    c.setItems({"Kg", "Nos", "Box"});
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(c.items(), (QStringList{"Kg", "Nos", "Box"}));
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.Text(), "");
    EXPECT_EQ(c.combo()->currentIndex(), -1);
    EXPECT_EQ(c.combo()->lineEdit()->text(), "");
    EXPECT_EQ(c.NewIndex(), 2);
    EXPECT_EQ(f.unitChanges, changes + 1);
    EXPECT_EQ(f.unitClicks, clicks);

    // With item data set, equal texts are no longer enough to keep the rows: the list is rebuilt
    // and the 7 is back to 0.
    c.setItemData(1, 7);   // data the list's filler did not give: read afresh
    c.setItems({"Kg", "Nos", "Box"});
    EXPECT_GT(rebuilt, 0);
    EXPECT_EQ(c.ItemData(1), 0);
    c.setItems({"Kg", "Mtr"});
    EXPECT_EQ(c.items(), (QStringList{"Kg", "Mtr"}));
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(f.unitChanges, changes + 1);   // the text was already empty
}

TEST_F(FormsTest, ValidateWithCancelKeepsTheFocus)
{
    frmTest &f = shown();
    int lost = 0;
    f.txtQty->LostFocus = [&] { ++lost; };
    // Validate runs when the focus is about to leave. Setting Cancel keeps the focus in the box
    // and raises no LostFocus, so lost stays 0 for the empty text and becomes 1 once "5" lets the
    // move through.
    f.txtQty->Validate = [&](bool &Cancel) { Cancel = f.txtQty->Text().isEmpty(); };
    f.txtQty->SetFocus();
    f.txtRate->SetFocus();
    EXPECT_EQ(Control::fromWidget(focused()), f.txtQty);
    EXPECT_EQ(lost, 0);
    f.txtQty->setText("5");
    f.txtRate->SetFocus();
    EXPECT_EQ(Control::fromWidget(focused()), f.txtRate);
    EXPECT_EQ(lost, 1);
}

// A number too large to hold would read as 0: leaving the box is refused with one message, the
// focus and the text stay; a number that fits, or text that starts with none, passes.
TEST_F(FormsTest, ANumberTooLargeToHoldKeepsTheFocusAndTheText)
{
    frmTest &f = shown();
    // The script takes the message boxes, so a refused move does not stop the test at a real
    // dialog.
    forms::testing::DialogScript script;
    // The largest double is about 1.8e308, so 1e308 fits and 1e309 does not. Leading blanks, a
    // sign and trailing text do not hide a number that is too large, and a 1 followed by 400 zeros
    // is too large without an exponent. "e309" starts with no number, so it passes.
    const struct {
        std::string typed;
        bool refused;
    } cases[] = {
        {"1e309", true},
        {"  -2E+400 kg", true},
        {"1" + std::string(400, '0'), true},
        {"1e308", false},
        {"12.50", false},
        {"e309", false},
        {"", false},
    };
    // The script keeps the messages of all cases, so the expected total runs on through the loop.
    int said = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        f.txtQty->SetFocus();
        // Setting the text from code goes round the KeyPress filter of this box, which would drop
        // the letters, blanks, points and signs.
        f.txtQty->setText(QString::fromStdString(c.typed));
        f.txtRate->SetFocus();
        EXPECT_EQ(Control::fromWidget(focused()), c.refused ? f.txtQty : f.txtRate);
        EXPECT_EQ(f.txtQty->Text(), QString::fromStdString(c.typed));
        if (c.refused) {
            ++said;
            ASSERT_EQ(int(script.messages().size()), said);
            EXPECT_EQ(script.messages().back().prompt,
                      "The Number Is Too Large To Hold. Please Enter A Smaller Number: " + QString::fromStdString(c.typed));
            EXPECT_EQ(script.messages().back().icon(), vbInformation);
        }
        // Checked for the passing cases too, where the total must not have grown.
        EXPECT_EQ(int(script.messages().size()), said);
    }
    // Put right, the box lets the focus go.
    f.txtQty->SetFocus();
    f.txtQty->setText("1e309");
    f.txtRate->SetFocus();
    f.txtQty->setText("1e30");
    f.txtRate->SetFocus();
    EXPECT_EQ(Control::fromWidget(focused()), f.txtRate);
}

TEST_F(FormsTest, DefaultAndCancelButtonsTakeEnterAndEsc)
{
    frmTest &f = shown();
    f.Command1(0)->setDefault(true);
    f.Command1(1)->setCancel(true);
    // This box is outside the key chain, so Enter reaches the default button and does not move the
    // focus.
    f.txtInFrame->SetFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(f.buttonClicks[0], 1);
    EXPECT_EQ(f.buttonClicks[1], 1);
    EXPECT_EQ(f.Command1.UBound(), 1);
    EXPECT_EQ(f.Command1(1)->Index(), 1);
}

TEST_F(FormsTest, MsgBoxAnswersComeFromTheScriptAndAreRecorded)
{
    forms::testing::DialogScript script;
    setProgramTitle("Tavrin Software");
    // One answer is queued and the first MsgBox uses it up; the two after it fall back to their
    // default, vbOK.
    script.answer(vbNo);
    EXPECT_EQ(MsgBox("Save Current Entry...", vbYesNo), vbNo);
    EXPECT_EQ(MsgBox("Record Saved Successfully", vbInformation), vbOK);   // unanswered: its default
    EXPECT_EQ(MsgBox("Stock Not Available", vbCritical, QString(" Stock Problem ")), vbOK);
    script.answerInput("01/04/2007-31/03/2008");
    EXPECT_EQ(InputBox("Enter Financial Year E.g. 01/04/2007-31/03/2008", QString("Enter Financial Year")),
              "01/04/2007-31/03/2008");
    // A cancelled input box returns an empty string.
    script.cancelInput();
    EXPECT_EQ(InputBox("Again"), "");
    Beep();
    setMousePointer(vbHourglass);
    // messages() holds the message boxes alone, three of them. shown() holds the input boxes as
    // well, in order, so the first InputBox is at index 3.
    const auto boxes = script.messages();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].prompt, "Save Current Entry...");
    EXPECT_EQ(boxes[0].title, "Tavrin Software");
    EXPECT_EQ(boxes[0].buttonSet(), vbYesNo);
    // vbYesNo names only the buttons, so the icon part is 0.
    EXPECT_EQ(boxes[0].icon(), 0);
    EXPECT_EQ(boxes[1].icon(), vbInformation);
    EXPECT_EQ(boxes[2].title, " Stock Problem ");
    EXPECT_EQ(boxes[2].icon(), vbCritical);
    EXPECT_EQ(script.shown()[3].title, "Enter Financial Year");
    EXPECT_EQ(script.beeps(), 1);
    ASSERT_EQ(script.pointers().size(), 1u);
    EXPECT_EQ(script.pointers()[0], vbHourglass);
}

TEST_F(FormsTest, DefaultInstanceLoadsOnTouchAndReloadsAfterUnload)
{
    // DefaultIfCreated only looks and creates nothing, so it can be asked before the form exists.
    EXPECT_EQ(DefaultIfCreated<frmTest>(), nullptr);
    Default<frmTest>().txtName->setText("first");    // reaching a control loads the window
    frmTest *f = DefaultIfCreated<frmTest>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->loads, 1);
    Default<frmTest>().txtQty->setText("2");
    EXPECT_EQ(f->loads, 1);
    // Three entry boxes, the combo, two options, the check box, the frame, the box in it and two
    // buttons make 11.
    EXPECT_EQ(f->Controls().size(), 11u);
    EXPECT_EQ(f->Controls().front()->Name(), "txtName");   // creation order
    f->memberKept = "kept";
    f->refuseUnload = true;
    EXPECT_FALSE(f->Unload());
    EXPECT_TRUE(f->isLoaded());
    f->refuseUnload = false;
    EXPECT_TRUE(f->Unload());
    EXPECT_FALSE(f->isLoaded());
    // Unloading sets the control pointers back to null and empties the control array, though f
    // itself stays valid. Reading through f does not load the form again, whereas
    // Default<frmTest>() does.
    EXPECT_EQ(f->txtName, nullptr);
    EXPECT_EQ(f->Command1.Count(), 0);
    EXPECT_EQ(Default<frmTest>().txtName->Text(), "");   // built and loaded again
    EXPECT_EQ(f->loads, 2);
    EXPECT_EQ(f->unloads, 1);
    EXPECT_EQ(f->memberKept, "kept");
    EXPECT_EQ(&Default<frmTest>(), f);
    // A new instance is a window of its own.
    frmTest *other = New<frmTest>();
    other->Load();
    EXPECT_NE(other, f);
    // The counters are per object: this window has loaded once while f stands at 2.
    EXPECT_EQ(other->loads, 1);
}

TEST_F(FormsTest, ModalShowGoesThroughTheHook)
{
    forms::testing::DialogScript script;
    frmTest &f = Default<frmTest>();
    f.setCaption("Find");
    bool acted = false;
    // The hook runs in place of the user while Show(vbModal) is in progress. Its Form can be cast
    // to frmTest because that is the only form shown modally here.
    script.onModal([&](Form &form) {
        acted = true;
        EXPECT_TRUE(form.isModalShowing());
        static_cast<frmTest &>(form).txtName->setText("picked");
        // Unloading from inside the hook ends the modal show, so the form is no longer loaded when
        // Show returns.
        form.Unload();
    });
    f.Show(vbModal);
    // Without this flag the check inside the hook could be skipped unnoticed if the hook never
    // ran.
    EXPECT_TRUE(acted);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].kind, forms::testing::Shown::Modal);
    EXPECT_EQ(script.shown()[0].prompt, "frmTest");
    EXPECT_EQ(script.shown()[0].title, "Find");
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(FormsTest, FormKeysRunWhenNoControlHasTheFocusAndKeyPreviewSeesKeysFirst)
{
    struct frmKeys : Form {
        frmKeys() : Form("frmKeys") {}
        TextBox *txt = nullptr;
        std::vector<int> seen;
        void CreateControls() override { make(txt, "txt")->Move(100, 100, 1000, 300); }
        void Form_KeyPress(int &k) override { seen.push_back(k); if (k == 'x') k = 0; }
    };
    frmKeys &f = Default<frmKeys>();
    showActive(&f);
    f.setFocus();
    // Sent to the form itself, without Shift, so the code seen is the small letter 'q'.
    QTest::keyClick(&f, Qt::Key_Q);
    ASSERT_EQ(f.seen.size(), 1u);
    EXPECT_EQ(f.seen[0], 'q');
    f.txt->SetFocus();
    QTest::keyClicks(QApplication::focusWidget(), "ax");
    EXPECT_EQ(f.seen.size(), 1u);   // no preview: the form does not see the box's keys
    // With the preview on, the form's handler sees the key before the box does and can drop it. Of
    // "bx" both keys are recorded, taking seen from 1 to 3, but the 'x' is set to 0, so only 'b'
    // joins the earlier "ax".
    f.KeyPreview = true;
    QTest::keyClicks(QApplication::focusWidget(), "bx");
    EXPECT_EQ(f.seen.size(), 3u);
    EXPECT_EQ(f.txt->Text(), "axb");
}

TEST_F(FormsTest, ListAndDatePickerFollowTheChangeRule)
{
    struct frmMore : Form {
        frmMore() : Form("frmMore") {}
        ListBox *List1 = nullptr;
        DTPicker *dtp = nullptr;
        ListView *lv = nullptr;
        void CreateControls() override
        {
            make(List1, "List1");
            make(dtp, "dtp");
            make(lv, "lv");
        }
    };
    frmMore &f = Default<frmMore>();
    int clicks = 0, changes = 0;
    f.List1->Click = [&] { ++clicks; };
    f.List1->AddItem("2007-2008");
    f.List1->AddItem("2008-2009");
    f.List1->setListIndex(f.List1->ListCount() - 1);
    // Index 1 is already chosen, as ListCount() - 1 is 1, so the repeat raises no Click.
    f.List1->setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.List1->Text(), "2008-2009");
    f.dtp->Change = [&] { ++changes; };
    f.dtp->setValue(rt::Date::fromYmd(2008, 4, 1));
    f.dtp->setValue(rt::Date::fromYmd(2008, 4, 1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.dtp->Month(), 4);
    EXPECT_EQ(f.dtp->editor()->text(), "01/04/2008");
    f.dtp->setCustomFormat("MM/yyyy");
    // The custom pattern shows once the format is switched to dtpCustom; neither step raises
    // Change.
    f.dtp->setFormat(dtpCustom);
    EXPECT_EQ(f.dtp->editor()->text(), "04/2008");
    f.dtp->setCheckBox(true);
    // Null counts as a new value, so changes goes from 1 to 2.
    f.dtp->setValue(rt::Variant::null());
    EXPECT_TRUE(f.dtp->Value().isNull());
    EXPECT_EQ(changes, 2);
    // The list view in report mode: hidden column, sub-items, sorting by a column.
    f.lv->addColumn("Code", 0);
    f.lv->addColumn("Name", 2000);
    for (const char *n : {"Beta", "alpha", "Gamma"}) {
        // Items are numbered from 1 and the item text is that number, so "alpha" is item "2"
        // before the sort.
        const int i = f.lv->addItem(QString::number(f.lv->ItemCount() + 1));
        f.lv->setSubItem(i, 1, n);
    }
    // Sorting by the names ignores case, or "Beta" would come before "alpha". Item "2" therefore
    // moves to row 1 and takes its sub-item with it.
    f.lv->setSortKey(1);
    f.lv->setSorted(true);
    EXPECT_EQ(f.lv->subItem(1, 1), "alpha");
    EXPECT_EQ(f.lv->itemText(1), "2");
    EXPECT_TRUE(f.lv->view()->isColumnHidden(0));
}

} // namespace

namespace {
TEST(PicturesTest, OurToolbarPicturesLoadByContentWhateverTheirNames)
{
    // A plain TEST has no fixture to make the application, so it is made here.
    ensureApp();
    // The macro has to expand to a string literal, since it is joined to the path after it at
    // compile time.
    const QString base = QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures/");
    for (const char *name : {"save.bmp", "Cancel.bmp", "DWNLOAD.GIF", "exit.gif", "back.jpg", "CHECK.jpg", "UNCHECK.jpg"})
        EXPECT_FALSE(forms::LoadPicture(base + name).isNull()) << name;
    // A file that is not there gives a null picture and raises no error.
    EXPECT_TRUE(forms::LoadPicture(base + "missing.gif").isNull());
}
} // namespace
