// The settings screen: the pages map to the columns in their order both ways, role 1 changes
// nothing but its save keeps what was loaded, Search survives every save, and a save never leaves
// a reader without a row (not while it runs, not when it fails).

#include "app/utilities/frmutility.h"
#include "tests/utilities/utilityfixture.h"

#include "platform/data/connection.h"
#include "platform/runtime/functions.h"

#include <QCheckBox>
#include <sqlite3.h>

namespace {

const QStringList PositionalColumns{
    "assamt",  "packamt",      "cenvat",   "edcess",      "subtotal", "vat",     "netamt",
    "educesswords", "invno",   "autoinvdate", "invnopreview", "partpreview", "timereq", "sepli",
    "sepwi",   "hedcess",      "prodamt",  "coneedtl",    "discreq",  "discper", "discrnd",
    "packreq", "packper",      "freightreq", "SingleProToMultiCust"};
const QStringList PurchColumns{"PackingRnd", "DiscountRnd", "AssAmtRnd", "CenvatRnd", "EdCessRnd",
                               "HEdCessRnd", "subTotal",    "Vat",       "freightrnd", "NetAmount"};

class SettingsTest : public UtilityTest {
protected:
    // A stored Utility row: positional column i "Y" when i % 3 == 0, switch box k "Y" when k is
    // odd, the Yes/No columns mixed, Search on; PurchSetting column i on when i is even.
    void storePattern()
    {
        QStringList cols, vals;
        for (int i = 0; i < PositionalColumns.size(); ++i) {
            cols << PositionalColumns[i];
            vals << (i % 3 == 0 ? "'Y'" : "'N'");
        }
        const auto &boxes = frmUtility::SwitchBoxes();
        for (size_t k = 0; k < boxes.size(); ++k) {
            cols << QString::fromLatin1(boxes[k].column);
            vals << (k % 2 ? "'Y'" : "'N'");
        }
        cols << "diffir" << "MtrlExtraAccpt" << "requno" << "POgradeReq" << "QuotRate" << "QuotAmt" << "CostHeadAmt"
             << "FinalCost" << "Search";
        vals << "12.5" << "3" << "1" << "0" << "1" << "0" << "0" << "1" << "1";
        db().execute(QStringLiteral("insert into Utility (%1) values (%2)").arg(cols.join(','), vals.join(',')));
        QStringList pvals;
        for (int i = 0; i < 10; ++i)
            pvals << (i % 2 == 0 ? "1" : "0");
        db().execute(QStringLiteral("insert into PurchSetting (%1, clientcode) values (%2, 0)")
                         .arg(PurchColumns.join(','), pvals.join(',')));
    }
    frmUtility &open()
    {
        frmUtility &f = forms::Default<frmUtility>();
        f.Show();
        return f;
    }
    QString utilityRow() { return text(QStringLiteral("select * from Utility")); }
    QString purchRow() { return text(QStringLiteral("select * from PurchSetting")); }
};

TEST_F(SettingsTest, TableColumnsStandInTheOrderTheListsWrite)
{
    const QStringList utility = testsupport::columnNames(db(), QStringLiteral("Utility"));
    ASSERT_EQ(utility.size(), 72);
    EXPECT_EQ(utility.mid(0, 25), PositionalColumns);
    QStringList named;
    for (const auto &s : frmUtility::SwitchBoxes())
        named << QString::fromLatin1(s.column);
    EXPECT_EQ(utility.mid(33, named.size()), named);
    EXPECT_EQ(utility.last(), QStringLiteral("Search"));
    EXPECT_EQ(testsupport::columnNames(db(), QStringLiteral("PurchSetting")).mid(0, 10), PurchColumns);

    int other = 0, salesPurchase = 0;
    for (const auto &s : frmUtility::SwitchBoxes())
        (s.page == 2 ? other : salesPurchase)++;
    EXPECT_EQ(other + 2, 23) << "with chkrequno and chkPograde";
    EXPECT_EQ(salesPurchase, 17);
}

TEST_F(SettingsTest, PagesShowTheStoredRowAndSaveTheirStateColumnByColumn)
{
    storePattern();
    frmUtility &f = open();
    ASSERT_EQ(f.lstExciseSetting->ListCount(), 25);
    EXPECT_EQ(f.lstExciseSetting->List(1), QStringLiteral("Packing & Forwarding Roundup"));
    EXPECT_EQ(f.lstExciseSetting->List(24), QStringLiteral("Single Product to Multiple Customer"));
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(f.lstExciseSetting->Selected(i), i % 3 == 0) << PositionalColumns[i].toStdString();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f.LstPurchSetting->Selected(i), i % 2 == 0) << PurchColumns[i].toStdString();
    const auto &boxes = frmUtility::SwitchBoxes();
    for (size_t k = 0; k < boxes.size(); ++k)
        EXPECT_EQ((f.*(boxes[k].box))->Value(), k % 2 ? 1 : 0) << boxes[k].column;
    EXPECT_EQ(f.txtdiff->Text(), QStringLiteral("12.5"));
    EXPECT_EQ(f.txtMtrlExtraAcc->Text(), QStringLiteral("3"));
    EXPECT_EQ(f.chkrequno->Value(), 1);
    EXPECT_EQ(f.ChkFCost->Value(), 1);
    EXPECT_EQ(f.chkQAmt->Value(), 0);

    // Everything turned over, as a user would.
    for (int i = 0; i < 25; ++i)
        f.lstExciseSetting->setSelected(i, i % 3 != 0);
    for (int i = 0; i < 10; ++i)
        f.LstPurchSetting->setSelected(i, i % 2 != 0);
    for (size_t k = 0; k < boxes.size(); ++k)
        QTest::mouseClick(static_cast<QCheckBox *>((f.*(boxes[k].box))->inner()), Qt::LeftButton);
    f.txtdiff->setText(QStringLiteral("12 minutes"));
    f.txtMtrlExtraAcc->setText(QStringLiteral("lots"));
    f.chkrequno->setValue(0);
    click(f.Command1[0]);

    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    EXPECT_FALSE(f.isLoaded()) << "a successful save closes the screen";
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(text(QStringLiteral("select %1 from Utility").arg(PositionalColumns[i])), i % 3 != 0 ? "Y" : "N")
            << PositionalColumns[i].toStdString();
    for (size_t k = 0; k < boxes.size(); ++k)
        EXPECT_EQ(text(QStringLiteral("select %1 from Utility").arg(db().quoteName(boxes[k].column))),
                  k % 2 ? "N" : "Y")
            << boxes[k].column;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(text(QStringLiteral("select %1 from PurchSetting").arg(PurchColumns[i])), i % 2 != 0 ? "1" : "0");
    EXPECT_EQ(text(QStringLiteral("select diffir, MtrlExtraAccpt, requno, FinalCost, Search from Utility")),
              QStringLiteral("12|0|False|True|True"))
        << "numbers from the leading digits; Search keeps its loaded value";
    // clientcode ("extral") was ticked above and goes to both tables.
    EXPECT_EQ(text(QStringLiteral("select clientcode from PurchSetting")), QStringLiteral("1"));
    EXPECT_TRUE(run::SearchEnabled) << "the save reloads the shared settings row";
    EXPECT_EQ(rows(QStringLiteral("select * from Utility")).size(), 1u);
}

TEST_F(SettingsTest, RoleOneSeesDisabledPagesAndItsSaveKeepsTheLoadedValues)
{
    storePattern();
    const QString before = utilityRow(), purchBefore = purchRow();
    run::CurrentRoleId = 1;
    frmUtility &f = open();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_FALSE(f.lstExciseSetting->isEnabled());
    EXPECT_FALSE(f.chkmultiitems->isEnabled());
    EXPECT_FALSE(f.txtoldparty->isEnabled()) << "the code replacement lies inside the frame";
    EXPECT_TRUE(f.Command1[0]->isEnabled());
    QTest::mouseClick(static_cast<QCheckBox *>(f.chkmultiitems->inner()), Qt::LeftButton);
    EXPECT_EQ(f.chkmultiitems->Value(), 0);

    click(f.Command1[0]);
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    EXPECT_EQ(utilityRow(), before);
    EXPECT_EQ(purchRow(), purchBefore);
}

TEST_F(SettingsTest, EmptyTableOpensUntickedAndTheSaveMakesBothRows)
{
    db().execute(QStringLiteral("insert into PurchSetting (PackingRnd) values (1)"));
    frmUtility &f = open();
    EXPECT_EQ(f.lstExciseSetting->SelCount(), 0);
    EXPECT_FALSE(f.LstPurchSetting->Selected(0)) << "PurchSetting is not read without a Utility row";
    EXPECT_EQ(f.txtdiff->Text(), QString());
    click(f.Command1[0]);
    EXPECT_EQ(text(QStringLiteral("select assamt, Multiitems, diffir, Search from Utility")),
              QStringLiteral("N|N|0|False"));
    EXPECT_EQ(text(QStringLiteral("select count(*), max(PackingRnd) from PurchSetting")), QStringLiteral("1|0"));
}

TEST_F(SettingsTest, AnotherConnectionReadingDuringTheSaveAlwaysFindsTheRow)
{
    storePattern();
    data::Connection reader;
    reader.open(folder->companyDatabase());
    struct Watch {
        data::Connection *reader;
        int least = 99, calls = 0;
    } watch{&reader};
    // Called inside the save for each row it adds (SQLite does not report a whole-table delete):
    // the other desk reads right then, between the delete and the commit.
    sqlite3_update_hook(
        db().handle(),
        [](void *p, int, const char *, const char *table, sqlite3_int64) {
            auto *w = static_cast<Watch *>(p);
            if (QString::fromUtf8(table).compare(QLatin1String("Utility"), Qt::CaseInsensitive) != 0)
                return;
            ++w->calls;
            w->least = std::min(w->least, int(rt::CDbl(w->reader->scalar(QStringLiteral("select count(*) from Utility")))));
        },
        &watch);
    frmUtility &f = open();
    f.lstExciseSetting->setSelected(1, true);
    click(f.Command1[0]);
    sqlite3_update_hook(db().handle(), nullptr, nullptr);
    EXPECT_GE(watch.calls, 1) << "at the insert, after the delete";
    EXPECT_EQ(watch.least, 1);
    EXPECT_EQ(text(QStringLiteral("select packamt from Utility")), QStringLiteral("Y"));
}

TEST_F(SettingsTest, FailedSaveKeepsTheOldRowsAndSaysSo)
{
    storePattern();
    const QString before = utilityRow();
    frmUtility &f = open();
    db().execute(QStringLiteral("drop table PurchSetting"));
    f.lstExciseSetting->setSelected(1, true);
    click(f.Command1[0]);
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].icon(), forms::vbCritical) << "the database error first";
    EXPECT_EQ(shown[1].prompt, QStringLiteral("Unable To Save Record"));
    EXPECT_EQ(shown[1].icon(), forms::vbInformation);
    EXPECT_TRUE(f.isLoaded()) << "the screen stays open";
    EXPECT_EQ(utilityRow(), before);
}

TEST_F(SettingsTest, ExitClosesWithoutSaving)
{
    storePattern();
    const QString before = utilityRow();
    frmUtility &f = open();
    f.lstExciseSetting->setSelected(1, true);
    EXPECT_FALSE(f.Command1[4]->isEnabled());
    click(f.Command1[5]);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(utilityRow(), before);
}

} // namespace
