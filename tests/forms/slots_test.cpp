// Where a control's pointer may live: a slot the form clears at Unload must outlive the call that
// made the control, so a local slot aborts at once; caption labels are made without a slot.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "tests/forms/guiapp.h"

#include <gtest/gtest.h>

#include <deque>

using namespace forms;

namespace {

enum class Local { Control, Array, Menu };

// Makes one control into a local of a helper, as a label helper that returns the new label would.
class frmLocalSlot : public Form {
public:
    explicit frmLocalSlot(Local kind) : Form("frmLocalSlot"), m_kind(kind) {}

protected:
    void CreateControls() override
    {
        switch (m_kind) {
        case Local::Control:
            caption("Name");
            break;
        case Local::Array: {
            ControlArray<Label> labels;
            make(labels, 0, "Label1");
            break;
        }
        case Local::Menu: {
            Menu *file = nullptr;
            addMenu(file, "mnuFile", "File");
            break;
        }
        }
    }

private:
    Label *caption(const QString &text)
    {
        Label *label = nullptr;
        make(label, "Label1");
        label->setCaption(text);
        return label;
    }
    Local m_kind;
};

TEST(SlotsDeathTest, AControlMenuOrArrayMadeIntoALocalSlotAbortsTheLoad)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char *name;
        Local kind;
        const char *control;
    } cases[] = {
        {"control", Local::Control, "Label1"},
        {"control array", Local::Array, "Label1"},
        {"menu entry", Local::Menu, "mnuFile"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                ensureApp();
                frmLocalSlot f(c.kind);
                f.Load();
            },
            std::string("slot of control ") + c.control + " is a local variable");
    }
}

// Every kind of lasting slot, and labels reached by name only.
class frmSlots : public Form {
public:
    frmSlots() : Form("frmSlots") {}
    TextBox *txtName = nullptr;
    ControlArray<CommandButton> Command1;
    std::deque<Label *> captions;      // a container the form owns
    Menu *mnuFile = nullptr;
    int loads = 0;

protected:
    void CreateControls() override
    {
        setDesignSize(6000, 3000);
        addMenu(mnuFile, "mnuFile", "File");
        make(txtName, "txtName")->Move(1500, 120, 2400, 330);
        for (int i = 0; i < 2; ++i)
            make(Command1, i, "Command1")->Move(120 + i * 1200, 2000, 1000, 450);
        captions.clear();
        for (const char *text : {"First", "Second"}) {
            captions.push_back(nullptr);
            make(captions.back(), QStringLiteral("lblHeading%1").arg(captions.size()))->setCaption(text);
        }
        make<Label>("Label1")->setCaption("Name");
        make<Label>("Label2")->setCaption("Rate");
    }
    void Form_Load() override { ++loads; }
};

TEST(SlotsTest, LastingSlotsAndSlotlessLabelsHoldAcrossUnloadAndLoad)
{
    ensureApp();
    frmSlots &f = Default<frmSlots>();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        f.Load();
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(f.loads, round);
        ASSERT_NE(f.txtName, nullptr);
        EXPECT_EQ(f.control("txtName"), f.txtName);
        EXPECT_EQ(f.Command1.Count(), 2);
        EXPECT_EQ(f.control("Command1", 1), f.Command1(1));
        ASSERT_NE(f.mnuFile, nullptr);
        EXPECT_EQ(f.mnuFile->Caption(), "File");
        ASSERT_EQ(f.captions.size(), 2u);
        EXPECT_EQ(f.control("lblHeading2"), f.captions[1]);
        auto *name = qobject_cast<Label *>(f.control("Label1"));
        auto *rate = qobject_cast<Label *>(f.control("Label2"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(name->Caption(), "Name");
        EXPECT_EQ(rate->Caption(), "Rate");
        EXPECT_EQ(f.Controls().size(), 7u);
        f.txtName->setText("typed");

        ASSERT_TRUE(f.Unload());
        EXPECT_EQ(f.txtName, nullptr);
        EXPECT_EQ(f.Command1.Count(), 0);
        EXPECT_EQ(f.mnuFile, nullptr);
        EXPECT_EQ(f.captions[0], nullptr);
        EXPECT_EQ(f.captions[1], nullptr);
        EXPECT_TRUE(f.Controls().empty());
        EXPECT_EQ(f.control("Label1"), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FormRegistry::resetAll();
}

} // namespace

namespace {

// A screen whose LostFocus handler reads one of its own members, as many screens' handlers do.
class frmFocusOnClose : public Form {
public:
    frmFocusOnClose() : Form("frmFocusOnClose") {}
    TextBox *Text1 = nullptr;
    std::vector<int> seen;

protected:
    void CreateControls() override
    {
        make(Text1, "Text1");
        Text1->LostFocus = [this] { left(); };
    }
    void left() { seen.push_back(1); }
};

} // namespace

TEST(SlotsTest, DestroyingAScreenWhoseControlHasTheFocusRunsNoneOfItsFocusHandlers)
{
    ensureApp();
    auto *f = New<frmFocusOnClose>();
    f->Load();
    showActive(f);
    f->Text1->SetFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->Text1->hasControlFocus());
    // The focus leaves the box while the window's widgets are destroyed: the handler would read
    // the screen's members after they were gone.
    delete f;
    QCoreApplication::processEvents();
    SUCCEED();
}
