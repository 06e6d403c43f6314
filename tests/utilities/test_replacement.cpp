// The code replacement on the settings screen's fifth page, over a fixture holding the old code
// in every column the replacement names and in the opening tables it must leave alone.

#include "app/utilities/frmutility.h"
#include "tests/utilities/utilityfixture.h"

namespace {

// The same three numbers serve as item codes and as party codes, so a replacement that strayed
// into the other kind's columns would show up. The SQL and the expected strings below write 7, 8
// and 9 out as literals and must change together with these.
constexpr int Old = 7, New = 8, Other = 9;

// Table and column pairs that drive both the fixture rows and the checks. wipDetail stands here
// twice because it holds two item codes, which makes six columns in five tables.
const std::vector<std::pair<const char *, const char *>> ItemColumns{
    {"InvDtl", "productcode"},         {"GINdetl", "materialcode"}, {"PODetail", "productcode"},
    {"wipDetail", "MaterialProdCode"}, {"wipDetail", "ITEMCODE"},   {"wipHeader", "productcode"}};
// PayRecHeader appears with two columns, so ten party columns lie in nine tables. Some tables,
// such as PODetail, are also in the item list and carry both kinds of code in one row.
const std::vector<std::pair<const char *, const char *>> PartyColumns{
    {"InvHead", "PARTYCODE"},    {"GINHead", "supcode"},        {"POHeader", "custcode"},
    {"PODetail", "custcode"},    {"wipDetail", "PARTYCODE"},    {"wipHeader", "PARTYCODE"},
    {"account", "ledgercode"},   {"PayRecDtl", "ledgercode"},   {"PayRecHeader", "ledgercode"},
    {"PayRecHeader", "custcode"}};

class ReplacementTest : public UtilityTest {
protected:
    void SetUp() override
    {
        UtilityTest::SetUp();
        db().execute(QStringLiteral("insert into Utility (E) values ('N')"));
        // STOCKREM starts as N in all the master rows, so a later Y shows which rows a replacement
        // marked.
        db().execute(QStringLiteral("insert into ProductMaster (ProductCode, Description, PartNo, STOCKREM) values "
                                    "(7, 'Old bolt', 'B-7', 'N'), (8, 'New bolt', 'B-8', 'N'), (9, 'Nut', 'N-9', 'N')"));
        db().execute(QStringLiteral("insert into PartyMaster (partycode, partyname, STOCKREM) values "
                                    "(7, 'Old Traders', 'N'), (8, 'New Traders', 'N'), (9, 'Third', 'N')"));
        // Each table: one row with the old code in every column named, one with another code.
        int entry = 1;
        // The entry number runs on across the tables and is not restarted, so the 22 rows of these
        // eleven tables get the numbers 1 to 22.
        for (const char *table : {"InvHead", "InvDtl", "GINHead", "GINdetl", "POHeader", "PODetail", "wipHeader",
                                  "wipDetail", "account", "PayRecDtl", "PayRecHeader"}) {
            const QString key = QString::fromLatin1(table) == QLatin1String("InvHead") ? "ENTRYNO" : "entryno";
            // The row with the old code goes in first. The checks read in rowid order and rely on
            // this: an untouched column reads 7,9 and a replaced one 8,9.
            for (const int code : {Old, Other}) {
                QStringList cols{key}, vals{QString::number(entry++)};
                // Gathers the columns of this table from both lists into one insert. For wipDetail
                // the first row becomes entryno, MaterialProdCode, ITEMCODE, PARTYCODE with
                // 15,7,7,7. The contains test keeps a column name from being written twice, which
                // the insert would refuse.
                for (const auto &list : {ItemColumns, PartyColumns})
                    for (const auto &[t, c] : list)
                        if (QString::fromLatin1(t) == QLatin1String(table) && !cols.contains(QString::fromLatin1(c))) {
                            cols << QString::fromLatin1(c);
                            vals << QString::number(code);
                        }
                db().execute(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(','), vals.join(',')));
            }
        }
        // These three tables also hold the code 7, so an update that reached them would change a
        // value the tests compare.
        db().execute(QStringLiteral("insert into opparty (Productcode, PARTYCODE) values (7, 7)"));
        db().execute(QStringLiteral("insert into OPDSAPRODUCT (Productcode) values (7)"));
        db().execute(QStringLiteral("insert into opledger (PARTYCODE) values (7)"));
    }

    frmUtility &open()
    {
        frmUtility &f = forms::Default<frmUtility>();
        f.Show();
        showActive(&f);
        // Tabs count from 0, so 4 is the fifth page.
        f.SSTab1->setTab(4);
        return f;
    }
    // A key typed into a lookup box; the lookup window answers with the row given (empty: Esc).
    void pick(forms::TextBox *box, const QStringList &row)
    {
        // The handler must be registered before the key is sent, because the lookup runs as a
        // modal window inside that key press. It takes the row by value, sets the result first and
        // then closes the window.
        dialogs->onModal([row](forms::Form &find) {
            if (!row.isEmpty())
                run::HelpResult = row;
            else
                run::HelpResult = QStringList{QString(), QString(), QString()};
            find.Unload();
        });
        QTest::keyClick(box->inner(), Qt::Key_A);
    }
    // An item row carries description, part number and code in that order, so the code is the
    // third field. A party row has its code second.
    void pickItems(frmUtility &f)
    {
        pick(f.txtolditem, {"Old bolt", "B-7", "7", "0", "0"});
        pick(f.txtnewitem, {"New bolt", "B-8", "8", "0", "0"});
    }
    void pickParties(frmUtility &f)
    {
        pick(f.txtoldparty, {"Old Traders", "7"});
        pick(f.txtnewparty, {"New Traders", "8"});
    }
    // Codes of one column, in row order.
    QString column(const char *table, const char *col)
    {
        QStringList out;
        for (const auto &r : rows(QStringLiteral("select %1 from %2 order by rowid").arg(col, table)))
            out << r[0];
        return out.join(',');
    }
    // Puts the sixteen code columns and both STOCKREM columns into one string, so that "nothing
    // changed" can be tested by comparing two snapshots.
    QString snapshotAll()
    {
        QStringList out;
        for (const auto &list : {ItemColumns, PartyColumns})
            for (const auto &[t, c] : list)
                out << column(t, c);
        return out.join(';') + column("ProductMaster", "STOCKREM") + column("PartyMaster", "STOCKREM");
    }
};

TEST_F(ReplacementTest, ItemReplacementMovesEveryNamedColumnAndLeavesTheOpeningTables)
{
    frmUtility &f = open();
    pickItems(f);
    EXPECT_EQ(f.txtolditem->Text(), QStringLiteral("Old bolt"));
    EXPECT_EQ(f.txtolditemdesc->Text(), QStringLiteral("B-7"));
    EXPECT_EQ(f.newItemCode(), New);
    // The answer is queued before the click, since the question is asked while the click is still
    // being handled.
    dialogs->answer(forms::vbYes);
    click(f.Command2);

    for (const auto &[t, c] : ItemColumns)
        EXPECT_EQ(column(t, c), QStringLiteral("8,9")) << t << "." << c;
    // This column holds a 7 as well, but as a party code, so it has to survive an item
    // replacement.
    EXPECT_EQ(column("InvHead", "PARTYCODE"), QStringLiteral("7,9")) << "party columns untouched";
    // Both the old and the new item are marked, while item 9 took no part and keeps its N.
    EXPECT_EQ(column("ProductMaster", "STOCKREM"), QStringLiteral("Y,Y,N"));
    EXPECT_EQ(column("opparty", "Productcode"), QStringLiteral("7"));
    EXPECT_EQ(column("OPDSAPRODUCT", "Productcode"), QStringLiteral("7"));

    const auto shown = messages();
    ASSERT_EQ(shown.size(), 2u) << prompts().join('|').toStdString();
    EXPECT_EQ(shown[0].prompt, QStringLiteral("Save Current Entry..."));
    EXPECT_EQ(shown[0].buttonSet(), forms::vbYesNo);
    EXPECT_TRUE(shown[1].prompt.startsWith(QStringLiteral("ok\n"))) << shown[1].prompt.toStdString();
    EXPECT_TRUE(shown[1].prompt.contains(QStringLiteral("wipDetail.ITEMCODE: 1")));
    EXPECT_EQ(shown[1].icon(), 0);
    // One entry for each pair in ItemColumns, and a count of 1 in each because the fixture has a
    // single row with the old code per table.
    ASSERT_EQ(f.lastReplacement().size(), 6u);
    for (const auto &[name, n] : f.lastReplacement())
        EXPECT_EQ(n, 1) << name.toStdString();
    // The joined text is empty only if all four boxes are.
    EXPECT_EQ(f.txtolditem->Text() + f.txtolditemdesc->Text() + f.txtnewitem->Text() + f.txtnewitemdesc->Text(),
              QString());
    EXPECT_EQ(f.oldItemCode(), Old) << "held codes survive the clearing";
}

TEST_F(ReplacementTest, PartyReplacementMovesEveryNamedColumnVoucherHeadsInBoth)
{
    frmUtility &f = open();
    pickParties(f);
    dialogs->answer(forms::vbYes);
    click(f.Command3);
    for (const auto &[t, c] : PartyColumns)
        EXPECT_EQ(column(t, c), QStringLiteral("8,9")) << t << "." << c;
    // The mirror of the check in the item test: 7 as an item code stays when party 7 is replaced.
    EXPECT_EQ(column("InvDtl", "productcode"), QStringLiteral("7,9"));
    EXPECT_EQ(column("PartyMaster", "STOCKREM"), QStringLiteral("Y,Y,N"));
    EXPECT_EQ(column("opparty", "PARTYCODE"), QStringLiteral("7"));
    EXPECT_EQ(column("opledger", "PARTYCODE"), QStringLiteral("7"));
    EXPECT_EQ(f.lastReplacement().size(), 10u);
    EXPECT_EQ(f.txtoldparty->Text() + f.txtnewparty->Text(), QString());
}

TEST_F(ReplacementTest, OneFailingUpdateChangesNothing)
{
    // The last item statement and the ninth party statement are refused.
    db().execute(QStringLiteral("create trigger refuse_wip before update on wipHeader begin "
                                "select raise(abort, 'refused by the test'); end"));
    db().execute(QStringLiteral("create trigger refuse_voucher before update on PayRecHeader begin "
                                "select raise(abort, 'refused by the test'); end"));
    // One snapshot serves both rounds, since the item round must leave the data as it was for the
    // party round.
    const QString before = snapshotAll();
    frmUtility &f = open();
    for (const bool item : {true, false}) {
        SCOPED_TRACE(item ? "item" : "party");
        // Without this the second round would also count the two messages of the first.
        dialogs->clear();
        if (item)
            pickItems(f);
        else
            pickParties(f);
        dialogs->answer(forms::vbYes);
        click(item ? f.Command2 : f.Command3);
        EXPECT_EQ(snapshotAll(), before);
        const auto shown = messages();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].icon(), forms::vbCritical);
        EXPECT_TRUE(shown[1].prompt.contains(QStringLiteral("refused by the test")));
        EXPECT_EQ(item ? f.txtolditem->Text() : f.txtoldparty->Text(), item ? "Old bolt" : "Old Traders")
            << "the boxes stay for another try";
        // The last pointer set must be the default one, so the failing path has to restore it too.
        EXPECT_EQ(dialogs->pointers().back(), forms::vbDefault);
    }
}

TEST_F(ReplacementTest, RefusalsAndNoChangeNothing)
{
    const QString before = snapshotAll();
    frmUtility &f = open();
    struct Case {
        const char *name;
        std::function<void()> act;
        QString message;
        // A pointer to member names the box expected to get the focus; nullptr skips that check.
        forms::TextBox *frmUtility::*focus;
    };
    // The cases share one open form and depend on their order. The first leaves the old item
    // filled in, and the last picks the same item as the new one without picking the old again.
    // The case without a party must come before the one that picks the old party.
    const std::vector<Case> cases{
        {"only the old item", [&] { pick(f.txtolditem, {"Old bolt", "B-7", "7"}); click(f.Command2); },
         "Please Enter  Item code", &frmUtility::txtnewitem},
        {"no party", [&] { click(f.Command3); }, "Please Enter  txtoldparty code", &frmUtility::txtoldparty},
        {"only the old party", [&] { pick(f.txtoldparty, {"Old Traders", "7"}); click(f.Command3); },
         "Please Enter  txtnewparty code", &frmUtility::txtnewparty},
        {"the same item twice",
         [&] { pick(f.txtnewitem, {"Old bolt", "B-7", "7"}); click(f.Command2); }, "Old And New Item Are The Same",
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        c.act();
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back().prompt, c.message);
        EXPECT_EQ(messages().back().icon(), forms::vbInformation);
        if (c.focus) {
            EXPECT_TRUE((f.*(c.focus))->hasControlFocus());
        }
    }
    // A cancelled lookup keeps the box and its code; No clears the boxes and changes nothing.
    pick(f.txtnewitem, {});
    // The text is what the last case put there, so the cancelled lookup has overwritten nothing.
    EXPECT_EQ(f.txtnewitem->Text(), QStringLiteral("Old bolt"));
    pick(f.txtnewitem, {"New bolt", "B-8", "8"});
    dialogs->clear();
    dialogs->answer(forms::vbNo);
    click(f.Command2);
    // After No there is just the question and no result message.
    EXPECT_EQ(prompts(), QStringList{"Save Current Entry..."});
    EXPECT_EQ(f.txtolditem->Text() + f.txtnewitem->Text(), QString());
    EXPECT_EQ(snapshotAll(), before);
}

} // namespace
