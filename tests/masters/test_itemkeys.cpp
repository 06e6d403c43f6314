// The item master's keyboard and calculator: the Enter and arrow chain, lookups opened by any
// key, the number-only boxes, and the weight of a piece from its dimensions.

#include "platform/forms/constants.h"
#include "tests/masters/itemfixture.h"

namespace {

class ItemKeysTest : public ItemTest {
protected:
    frmProductmast &startAdd()
    {
        frmProductmast &f = screen<frmProductmast>();
        f.Command1[0]->raiseClick();
        return f;
    }
};

TEST_F(ItemKeysTest, ArrowsWalkTheChainBothWays)
{
    frmProductmast &f = startAdd();
    const auto chain = f.chainFields();
    ASSERT_EQ(chain.size(), 17u);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        chain[i]->SetFocus();
        QTest::keyClick(chain[i]->inner(), i % 2 ? Qt::Key_Down : Qt::Key_Right);
        EXPECT_TRUE(chain[i + 1]->hasControlFocus()) << chain[i]->Name().toStdString();
        QTest::keyClick(chain[i + 1]->inner(), i % 2 ? Qt::Key_Up : Qt::Key_Left);
        EXPECT_TRUE(chain[i]->hasControlFocus()) << chain[i + 1]->Name().toStdString();
    }
    // Up in the item size keeps the focus there; Down in the reorder level only moves to button 0.
    f.TXTPARTNO->SetFocus();
    press(f.TXTPARTNO, Qt::Key_Up);
    EXPECT_TRUE(f.TXTPARTNO->hasControlFocus());
    f.TXTREOERDER->SetFocus();
    press(f.TXTREOERDER, Qt::Key_Down);
    EXPECT_TRUE(f.Command1[0]->hasControlFocus());
    EXPECT_TRUE(f.AddMode);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ItemKeysTest, LookupFieldsOpenOnAnyKeyAndMoveOn)
{
    frmProductmast &f = startAdd();
    const struct {
        const char *name;
        forms::Control *field;
        forms::Control *next;
        const char *sql;
    } cases[] = {
        {"unit", f.cmbUnit, f.cmbTarrifNo, "select unitname from unitmaster "},
        {"tariff heading", f.cmbTarrifNo, f.txtrate, "Select Tarrifno,chptname,chptcode FROM chptmast"},
        {"group", f.cmbGroup, f.cmbcolour, "select GroupName,GroupCode from GroupMaster "},
        {"party", f.txtpartyname, f.TXTMAXLVL, "select partyName,Partycode,city,partytype from PartyMaster "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Enter opens the list with no search character.
        QString searched = QStringLiteral("?"), sql;
        pickInLookup(QString(), &searched, &sql);
        c.field->SetFocus();
        press(c.field, Qt::Key_Return);
        reactivate(f);
        EXPECT_EQ(sql, QString::fromLatin1(c.sql));
        EXPECT_EQ(searched, QString());
        // Closed without a choice: the field keeps its text, the focus moves on.
        EXPECT_EQ(qobject_cast<forms::ComboBox *>(c.field) ? qobject_cast<forms::ComboBox *>(c.field)->Text()
                                                           : qobject_cast<forms::TextBox *>(c.field)->Text(),
                  QString());
        EXPECT_TRUE(c.next->hasControlFocus());
        // Escape and letters open it too; the key never reaches the field.
        pickInLookup(QString());
        c.field->SetFocus();
        press(c.field, Qt::Key_Escape);
        reactivate(f);
        pickInLookup(QString(), &searched);
        c.field->SetFocus();
        type(c.field, QStringLiteral("z"));
        reactivate(f);
        EXPECT_EQ(searched, QStringLiteral("z"));
    }
    EXPECT_EQ(dialogs->shown().size(), 12u);
    EXPECT_TRUE(f.cmbUnit->Text().isEmpty());
    EXPECT_TRUE(f.txtpartyname->Text().isEmpty());
}

TEST_F(ItemKeysTest, NumberBoxesTakeDigitsAndPointsOnly)
{
    frmProductmast &f = startAdd();
    for (forms::TextBox *box : {f.txtrate, f.txtDSAPageNo}) {
        SCOPED_TRACE(box->Name().toStdString());
        box->SetFocus();
        type(box, QStringLiteral("1a2/.3.4-"));
        EXPECT_EQ(box->Text(), QStringLiteral("12.3.4"));
        press(box, Qt::Key_Backspace);
        EXPECT_EQ(box->Text(), QStringLiteral("12.3."));
    }
    // Enter in the rate moves to the opening stock.
    f.txtrate->SetFocus();
    press(f.txtrate, Qt::Key_Return);
    EXPECT_TRUE(f.txtOpeningStocks->hasControlFocus());
    EXPECT_EQ(f.txtrate->Text(), QStringLiteral("12.3."));
}

// The value follows the rate as well as the stock, whichever changed last: a change of the rate
// recomputes it too.
TEST_F(ItemKeysTest, OpeningValueFollowsTheStockAndTheRate)
{
    frmProductmast &f = startAdd();
    const struct {
        forms::TextBox *changed;
        const char *typed;
        const char *value;
    } steps[] = {
        {f.txtOpeningStocks, "100", "0"},   // no rate yet
        {f.txtrate, "250.5", "25050"},
        {f.txtrate, "275", "27500"},
        {f.txtOpeningStocks, "120", "33000"},
        {f.txtrate, "12.5", "1500"},
        {f.txtOpeningStocks, "4 pcs", "50"},
        {f.txtOpeningStocks, "x", "0"},
        {f.txtOpeningStocks, "1,000", "12500"},   // grouping commas are read as grouping
        {f.txtrate, "1,250.50", "1250500"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.typed);
        step.changed->setText(QString::fromLatin1(step.typed));
        EXPECT_EQ(f.txtvalue->Text(), QString::fromLatin1(step.value));
    }
    // Typed over, the value stands until an input changes again.
    f.txtvalue->setText(QStringLiteral("49"));
    EXPECT_EQ(f.txtvalue->Text(), QStringLiteral("49"));
    f.txtrate->setText(QStringLiteral("3"));
    EXPECT_EQ(f.txtvalue->Text(), QStringLiteral("3000"));
}

TEST_F(ItemKeysTest, EnterInTheReorderLevelPressesButtonZero)
{
    frmProductmast &f = screen<frmProductmast>();
    // In browse mode (the box lies outside the disabled frame) it starts a new item.
    f.TXTREOERDER->SetFocus();
    press(f.TXTREOERDER, Qt::Key_Return);
    EXPECT_TRUE(f.AddMode);
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_TRUE(f.Command1[0]->hasControlFocus());
    // In entry mode it saves, the checks first.
    f.TXTREOERDER->SetFocus();
    press(f.TXTREOERDER, Qt::Key_Return);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Enter Item Size")});
    EXPECT_TRUE(f.AddMode);
}

TEST_F(ItemKeysTest, WeightOfAPiece)
{
    frmProductmast &f = startAdd();
    EXPECT_EQ(f.txtd->Text(), QStringLiteral("7.86"));
    EXPECT_EQ(f.txt1000000->Text(), QStringLiteral("1000000"));
    f.Command1[5]->raiseClick();   // a cleared screen
    EXPECT_EQ(f.txtlwt->Text(), QStringLiteral("0.000"));
    f.Command1[0]->raiseClick();
    const struct {
        const char *name, *l, *w, *t, *d, *divisor, *weight;
    } cases[] = {
        {"plate", "1000", "500", "10", "7.86", "1000000", "39.300"},
        {"text after the number", "12mm", "100", "100", "1", "1000", "120.000"},
        {"blanks first", "  1000", "1", "1", "0.5", "1000", "0.500"},
        {"a letter first counts 0", "x12", "100", "100", "1", "1000", "0.000"},
        {"twelve", "12", "1", "1", "1", "1", "12.000"},
        {"negative", "-1000", "500", "10", "7.86", "1000000", "-39.300"},
        {"rounded to three places", "1", "1", "1", "1", "3", "0.333"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        f.txt1000000->setText(QString::fromLatin1(c.divisor));
        f.txtl->setText(QString::fromLatin1(c.l));
        f.txtw->setText(QString::fromLatin1(c.w));
        f.txtt->setText(QString::fromLatin1(c.t));
        f.txtd->setText(QString::fromLatin1(c.d));
        EXPECT_EQ(f.txtlwt->Text(), QString::fromLatin1(c.weight));
    }
    // Typed into the weight box: replaced at once while the divisor is not 0.
    f.txtlwt->setText(QStringLiteral("5"));
    EXPECT_EQ(f.txtlwt->Text(), QStringLiteral("0.333"));
    // An empty, non-numeric or zero divisor leaves the weight alone, and keeps what is typed.
    for (const char *divisor : {"", "abc", "0"}) {
        SCOPED_TRACE(divisor);
        f.txt1000000->setText(QString::fromLatin1(divisor));
        f.txtl->setText(QStringLiteral("999"));
        EXPECT_EQ(f.txtlwt->Text(), QStringLiteral("0.333"));
    }
    f.txtlwt->setText(QStringLiteral("7.5"));
    EXPECT_EQ(f.txtlwt->Text(), QStringLiteral("7.5"));
}

} // namespace
