// The list of accounts: the order it is filled in and its edge cases, Enter handing a ledger to
// the party master, Esc, and the two buttons.

#include "accounts/frmgroupmaster.h"
#include "accounts/frmlistofaccount.h"
#include "masters/frmpartymaster.h"
#include "tests/accounts/accountsfixture.h"

namespace {

// Stands in for the party master: records what the pick said when it loaded.
class PartyMasterStandIn : public forms::Form {
public:
    // Takes the name the real party master is registered under, so a screen opened by that name in
    // these tests is this one.
    PartyMasterStandIn() : Form(QStringLiteral("frmpartyMaster")) { setMdiChild(true); }
    int loads = 0;
    QString kindAtLoad, pickAtLoad;
    void Form_Load() override
    {
        // Counting loads lets a test tell a fresh opening from a form that merely stayed open.
        ++loads;
        // The pick is copied while the form loads, so the test also proves that the list sets both
        // globals before it opens the form; reading them afterwards would not show that order.
        kindAtLoad = run::LedgerPickKind;
        pickAtLoad = run::LedgerPick;
    }
};

class ListOfAccountsTest : public AccountsScreenTest {
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        registerScreen<PartyMasterStandIn>(QStringLiteral("frmpartyMaster"));
        // Both tables are emptied after the base set-up, so the expected rows come only from what
        // each test inserts, and the empty chart test really starts empty.
        db().execute(QStringLiteral("DELETE FROM GroupMaster"));
        db().execute(QStringLiteral("DELETE FROM PartyMaster"));
    }
    frmlistofaccount &list() { return screen<frmlistofaccount>(); }
    void group(int code, const char *name, const char *under, const char *nature)
    {
        db().execute(QStringLiteral("INSERT INTO GroupMaster (GroupCode, GroupName, undername, naturegroup) VALUES (?,?,?,?)"),
                     {code, QString::fromLatin1(name), QString::fromLatin1(under), QString::fromLatin1(nature)});
    }
    // A ledger points to its group by code, while a group points to its parent by name; a mistyped
    // parent name in a test therefore makes another parent instead of failing.
    void ledger(int code, const char *name, int group)
    {
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (?,?,?)"),
                     {code, QString::fromLatin1(name), group});
    }
    // Each row as kind|nature|parent|name, a bold cell marked with "*".
    QStringList shown(const frmlistofaccount &f)
    {
        QStringList out;
        // Row 0 is the header, so a list with nothing in it has Rows() of 1 and gives an empty
        // result here.
        for (int r = 1; r < f.fa->Rows(); ++r) {
            QStringList cells{f.fa->TextMatrix(r, 0)};
            for (int c = 1; c <= 3; ++c) {
                const QString t = f.fa->TextMatrix(r, c);
                // The star needs both bold and size 13, and a blank cell never gets one, so
                // formatting on blank cells goes unnoticed.
                const bool bold = f.fa->CellFontBold(r, c) && f.fa->CellFontSize(r, c) == 13;
                cells << (bold && !t.isEmpty() ? t + "*" : t);
            }
            out << cells.join('|');
        }
        return out;
    }
    // The key goes to the grid's inner widget, which needs the row and focus set first. Pending
    // events are then run so that whatever the key started has happened before the caller checks
    // it.
    void key(frmlistofaccount &f, int row, Qt::Key k)
    {
        f.fa->setRow(row);
        f.fa->SetFocus();
        QTest::keyClick(f.fa->inner(), k);
        QCoreApplication::processEvents();
    }
};

TEST_F(ListOfAccountsTest, NaturesParentsGroupsAndLedgersInOrder)
{
    group(1, "Current Assets", "", "Assets");
    group(2, "Sundry Debtors", "Current Assets", "Assets");
    group(3, "Bank Accounts", "Current Assets", "Assets");
    group(4, "Duties & Taxes", "Current Liabilities", "Laibilities");
    group(5, "Loans Given", "Current Liabilities", "Assets");   // a parent name two natures share
    group(6, "Deposits", "Current Assets", "");                 // no nature: listed under its parent's
    group(7, "Loose", "", "Assets");                            // no parent: never listed
    group(8, "Office", "Overheads", "Costs");                   // a nature typed outside the list
    ledger(10, "Zenith Tools", 2);
    // Entered after Zenith and padded with spaces, yet expected first and trimmed: ledgers are
    // ordered by name, not by code or by the stored blanks.
    ledger(11, "  Acme Tools  ", 2);
    ledger(12, "State Bank", 3);
    // Its group has no parent and is not listed, so this ledger must be missing from the result
    // too.
    ledger(13, "Cash", 7);
    ledger(14, "Electricity", 8);
    frmlistofaccount &f = list();
    EXPECT_EQ(f.Caption(), "frmlistofaccount");
    EXPECT_EQ(f.fa->Rows(), 1);   // nothing until "Refresh/Print"
    f.Command1->raiseClick();
    // Groups are gathered by parent name alone. Current Liabilities has one child of each nature
    // (codes 4 and 5), so it appears under both Assets and Laibilities, each time with both
    // children.
    EXPECT_EQ(shown(f), (QStringList{
                            "|Assets*||",
                            "group||Current Assets*|",
                            "group|||Bank Accounts*",
                            "party|||State Bank",
                            "group|||Deposits*",
                            "group|||Sundry Debtors*",
                            "party|||Acme Tools",
                            "party|||Zenith Tools",
                            "group||Current Liabilities*|",
                            "group|||Duties & Taxes*",
                            "group|||Loans Given*",
                            "|Costs*||",
                            "group||Overheads*|",
                            "group|||Office*",
                            "party|||Electricity",
                            "|Laibilities*||",
                            "group||Current Liabilities*|",
                            "group|||Duties & Taxes*",
                            "group|||Loans Given*",
                        }));
    // The hidden column still carries the kind of each row, which shown() reads as its first
    // field.
    EXPECT_TRUE(f.fa->ColHidden(0));
    EXPECT_EQ(f.fa->Cols(), 20);
    // Again: the list is built anew.
    f.Command1->raiseClick();
    // The header plus the 19 rows above; a second click that appended instead of rebuilding would
    // give 39.
    EXPECT_EQ(f.fa->Rows(), 20);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ListOfAccountsTest, AnEmptyChartListsNothing)
{
    frmlistofaccount &f = list();
    f.Command1->raiseClick();
    EXPECT_EQ(f.fa->Rows(), 1);
}

TEST_F(ListOfAccountsTest, EnterHandsTheRowToThePartyMaster)
{
    group(1, "Current Assets", "", "Assets");
    group(2, "Sundry Debtors", "Current Assets", "Assets");
    ledger(11, "  Acme Tools  ", 2);
    frmlistofaccount &f = list();
    f.Command1->raiseClick();
    // With this data the rows are 1 Assets, 2 Current Assets, 3 Sundry Debtors, 4 Acme Tools. The
    // nature comes last so that it has to clear the pick left by the group before it.
    const struct {
        const char *name;
        int row;
        const char *kind, *pick;
    } cases[] = {
        {"a ledger", 4, "party", "Acme Tools"},
        {"a group", 3, "group", "Sundry Debtors"},
        {"a nature", 1, "", ""},
    };
    int loads = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        key(f, c.row, Qt::Key_Return);
        EXPECT_EQ(run::LedgerPickKind, QString::fromLatin1(c.kind));
        EXPECT_EQ(run::LedgerPick, QString::fromLatin1(c.pick));
        // Closed and opened again every time, so its load acts on the pick.
        PartyMasterStandIn *party = forms::DefaultIfCreated<PartyMasterStandIn>();
        ASSERT_NE(party, nullptr);
        EXPECT_TRUE(party->isLoaded());
        // The expected count rises with each case, 1, 2, 3, so a form left open and only shown
        // again would fail here.
        EXPECT_EQ(party->loads, ++loads);
        EXPECT_EQ(party->pickAtLoad, QString::fromLatin1(c.pick));
    }
    // "New Ledger" leaves the last pick as it is; "New group" opens the group master.
    f.Command3->raiseClick();
    EXPECT_EQ(run::LedgerPickKind, "");
    // Still 3: the button does not load the party master that is already open a second time.
    EXPECT_EQ(forms::DefaultIfCreated<PartyMasterStandIn>()->loads, loads);
    f.Command2->raiseClick();
    ASSERT_NE(forms::DefaultIfCreated<frmGROUPmaster>(), nullptr);
    EXPECT_TRUE(forms::DefaultIfCreated<frmGROUPmaster>()->isVisible());
    // Nothing typed reaches the list.
    key(f, 2, Qt::Key_A);
    EXPECT_EQ(f.fa->TextMatrix(2, 2), "Current Assets");
    EXPECT_TRUE(messages().empty());
}

TEST_F(ListOfAccountsTest, EscAsksBeforeTheWindowCloses)
{
    frmlistofaccount &f = list();
    // The answer is set before the key is sent, because the question is asked while the key is
    // being handled.
    dialogs->answer(forms::vbNo);
    key(f, 0, Qt::Key_Escape);
    EXPECT_TRUE(f.isLoaded());
    dialogs->answer(forms::vbYes);
    key(f, 0, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(prompts(), (QStringList{"Exit Current Entry...", "Exit Current Entry..."}));
    EXPECT_EQ(messages()[0].buttonSet(), forms::vbYesNo);
}

TEST_F(ListOfAccountsTest, TheCurrentCellIsMarked)
{
    group(1, "Current Assets", "", "Assets");
    group(2, "Sundry Debtors", "Current Assets", "Assets");
    frmlistofaccount &f = list();
    f.Command1->raiseClick();
    f.fa->setRow(1);
    f.fa->setCol(1);
    // Moving the row first makes (2, 1) current for a moment, so two cells have to get their
    // ordinary colour back: (1, 1) and (2, 1).
    f.fa->setRow(2);
    f.fa->setCol(2);
    EXPECT_EQ(f.fa->CellBackColor(2, 2), 0xFFFFC0u);
    EXPECT_EQ(f.fa->CellBackColor(2, 1), 0x80000018u);
    EXPECT_EQ(f.fa->CellBackColor(1, 1), 0x80000018u);
}

// The real party master, opened from the list on a ledger: its lookup starts from the name, and
// the ledger chosen there is shown for editing.
class ListToPartyMasterTest : public AccountsScreenTest {
protected:
    // The tables are not emptied here, since the test looks for a ledger that the base fixture
    // supplies.
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        registerScreen<frmpartyMaster>(QStringLiteral("frmpartyMaster"));
    }
};

TEST_F(ListToPartyMasterTest, EnterOnALedgerOpensThePartyMasterOnIt)
{
    frmlistofaccount &list = screen<frmlistofaccount>();
    list.Command1->raiseClick();
    int row = 0;
    // The row is found by name rather than fixed, so other fixture ledgers may come or go; if
    // nothing matches, row stays 0, the header, and the assertion stops the test.
    for (int r = 1; r < list.fa->Rows(); ++r)
        if (list.fa->TextMatrix(r, 3) == "O'Neil Traders")
            row = r;
    ASSERT_GT(row, 0);
    QString searched;
    // Arranged before Enter is pressed, because the lookup opens during that key press; searched
    // receives the text it started from.
    pickInLookup(QStringLiteral(""), &searched);
    list.fa->setRow(row);
    list.fa->SetFocus();
    QTest::keyClick(list.fa->inner(), Qt::Key_Return);
    frmpartyMaster *party = forms::DefaultIfCreated<frmpartyMaster>();
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->isVisible());
    EXPECT_EQ(searched, "O'Neil Traders");
    EXPECT_TRUE(party->EditMode);
    EXPECT_EQ(party->txtName->Text(), "O'Neil Traders");
}

} // namespace
