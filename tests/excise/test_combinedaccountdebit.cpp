// The combined account debit screen: the month worked out on a date change, the checks, the
// save and its question, showing a stored entry, the find frame, DELETE and the key filters.

#include "excise/combinedaccountdebit.h"
#include "tests/excise/combineddebitfixture.h"

#include "common/screenregistry.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

using forms::vbInformation;

rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

// Drives the screen through its button array: 0 is ADD while browsing and SAVE during an entry, 1
// EDIT, 2 DELETE, 3 the find frame and 5 CANCEL. The caption of button 0 therefore tells the tests
// which state the screen is in. Most tests fill the month with september(), enter a debit with
// typed(), store it with saveYes() and compare the tables through sixKinds().
class DebitScreenTest : public CombinedDebitTest {
protected:
    CombinedAccountDebit &form() { return screen<CombinedAccountDebit>(); }
    // ADD, the date picked, a payment mode and the debits typed: ready to save.
    CombinedAccountDebit &typed(rt::Date date)
    {
        CombinedAccountDebit &f = form();
        // The screen must be browsing here: during an entry the same button would start a save.
        f.Command1[0]->raiseClick();
        // Picking the date works out the month's figures, which ADD alone leaves blank, so it has
        // to follow the click.
        f.DTPicker1->setValue(rt::Variant(date));
        f.cmbPayment->setText(QStringLiteral("Not Applicable"));
        // Each debit stays below the balance September gives, for example 1500 of 3200.4 Cenvat
        // and 1000 of 1300 PLA.
        const std::pair<forms::TextBox *, const char *> debits[] = {
            {f.CenVatDebit, "1500"}, {f.CessDebit, "30"},    {f.CenvatHighCessDebit, "15"}, {f.adddebit, "100"},
            {f.CapDebit, "800"},     {f.CapDebitCess, "16"}, {f.CalDebitHighCess, "8"},     {f.ServiceDebit, "250"},
            {f.ServiceDebitCess, "5"}, {f.ServiceDebitHighCess, "2"}, {f.pladebit, "1000"}, {f.placessdebit, "20"},
            {f.plahcessdebit, "10"}};
        for (auto [box, text] : debits)
            box->setText(QString::fromLatin1(text));
        return f;
    }
    // Answers the save question with Yes. A second save in the same test sees its own prompts
    // alone, as the EDIT part of the save test shows.
    void saveYes(CombinedAccountDebit &f)
    {
        pressAnswering(f.Command1[0], {forms::vbYes});
    }
    // Enter on the grid's current row loads that entry. The key is a variable because the handler
    // receives it by reference and may change it.
    void pickRow(CombinedAccountDebit &f, int row)
    {
        f.MSFlexGrid1->setRow(row);
        int enter = 13;
        f.MSFlexGrid1->raiseKeyPress(enter);
    }
    // Starts at row 1 to skip the header. A grid with nothing but its header gives an empty list,
    // while a blank data row gives one empty string; the find test relies on the difference.
    QStringList column(CombinedAccountDebit &f, int c)
    {
        QStringList shown;
        for (int r = 1; r < f.MSFlexGrid1->Rows(); ++r)
            shown << f.MSFlexGrid1->TextMatrix(r, c);
        return shown;
    }
    long long count(const char *sql) { return value(QString::fromLatin1(sql)).toLongLong(); }
    // The rows of the six kinds: the two debit rows, the line, CADEBIT, openings, PLA debits.
    std::vector<QString> sixKinds()
    {
        // Five texts cover six kinds, since the Cenvat row and the capital goods row of a debit
        // both come from InvHead with exciseflag 2. A kind without rows reads "<null>", because
        // group_concat over nothing is NULL. The opening condition leaves out rows typed without
        // an entry number, and trantype = 0 leaves out deposits.
        return {value(QStringLiteral("SELECT group_concat(ENTRYNO) FROM (SELECT ENTRYNO FROM InvHead WHERE exciseflag = 2 ORDER BY ENTRYNO)")),
                value(QStringLiteral("SELECT group_concat(ENTRYNO) FROM InvDtl")),
                value(QStringLiteral("SELECT group_concat(EntryNo) FROM CADEBIT")),
                value(QStringLiteral("SELECT group_concat(EntryNo) FROM OpeningMaster WHERE EntryNo IS NOT NULL")),
                value(QStringLiteral("SELECT group_concat(entryno) FROM PLACr WHERE trantype = 0"))};
    }
};

// The registry filled in SetUp finds the screen by its class name; the cast proves that the name
// leads to this class and not merely to some form.
TEST_F(DebitScreenTest, TheLauncherNameOpensTheScreen)
{
    forms::Form *f = openScreen(QStringLiteral("CombinedAccountDebit"));
    ASSERT_NE(f, nullptr);
    EXPECT_NE(dynamic_cast<CombinedAccountDebit *>(f), nullptr);
}

TEST_F(DebitScreenTest, ADateChangeByTheUserWorksOutTheMonth)
{
    september();
    CombinedAccountDebit &f = form();
    EXPECT_EQ(f.cmbType->Text(), "Cenvat");
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.CenVatDebit->Text(), "0");
    EXPECT_EQ(f.CenVatBal->Text(), "");
    f.Command1[0]->raiseClick();
    // Each number is one above the highest of its own series: InvHead ends at 18, PLANO at 2, the
    // Cenvat bills' ExEntryno at 14 and that of the capital goods bills at 17.
    EXPECT_EQ(f.txtEntryNo->Text(), "19");
    EXPECT_EQ(f.txtplano->Text(), "3");
    EXPECT_EQ(f.txtExEntryNo->Text(), "15");
    EXPECT_EQ(f.txtcapno->Text(), "18");
    // ADD computes nothing: the boxes wait for the date.
    EXPECT_EQ(f.CenVatBal->Text(), "");
    // The whole month counts, not just the days up to the picked one: the invoice of the 30th is
    // in the duty although the 15th is chosen.
    f.DTPicker1->setValue(rt::Variant(day(2010, 9, 15)));
    // Duty payable is 5000 + 200 + 300 = 5500, without the LI invoice. The Cenvat balance is the
    // opening 1000 plus 800, 200.4, 700 and 500, whatever the supplier's kind; CVD is 50 + 40 + 30
    // + 25 = 145. Capital goods bills count by half: 400 + (600 + 402 + 5000) / 2 = 3401. Service
    // tax is 200 + 100 from ServiceTaxCr, so the service bill of 60 adds nothing, and PLA is 300 +
    // 1000.
    const std::pair<forms::TextBox *, const char *> shown[] = {
        {f.txtCenvatDr, "5500"},  {f.txtEdCessDr, "110"},  {f.txthedcess, "55"},       {f.CenVatBal, "3200.4"},
        {f.CessBal, "64"},        {f.CenvatHighCessBal, "32"}, {f.addbal, "145"},      {f.CapBalance, "3401"},
        {f.CapBalanceCess, "68"}, {f.CapHighCessBal, "34"}, {f.ServiceBalance, "300"}, {f.ServiceBalanceCess, "6"},
        {f.SeviceBalHighCess, "3"}, {f.plabal, "1300"},    {f.placess, "26"},          {f.plahcess, "20.5"},
        {f.txtCVD, ""},           {f.txtServiceTax, ""},   {f.CenVatDebit, "0"}};
    for (auto [box, text] : shown)
        EXPECT_EQ(box->Text(), QString::fromLatin1(text)) << box->objectName().toStdString();
    // The narration is compared letter by letter, with the month spelled as the screen writes it.
    EXPECT_EQ(f.txtParticulars->Text(), "DUTY DEBIT FOR THE MONTH OF SEPTBER 2010");

    // A date outside the year is warned of, and its narration still written.
    dialogs->clear();
    // The year ends on 31 March 2011. The warning stops the calculation, so the balance checked
    // below is still September's.
    f.DTPicker1->setValue(rt::Variant(day(2011, 7, 2)));
    EXPECT_EQ(prompts(), QStringList{"Date is Not Financial Of Date"});
    EXPECT_EQ(f.txtParticulars->Text(), "DUTY DEBIT FOR THE MONTH OF JULLY 2011");
    EXPECT_EQ(f.CenVatBal->Text(), "3200.4");
    // The type handler: excise invoices alone, and nothing for another type.
    f.DTPicker1->setValue(rt::Variant(day(2010, 9, 15)));
    // The type handler replaces the duty with its own sum: 5000 from the one EI invoice of the
    // month, where the date handler had 5500 with the SI invoice and the purchase rejection.
    f.cmbType->setText(QStringLiteral("Service Tax"));
    EXPECT_EQ(f.txtCenvatDr->Text(), "");
    f.cmbType->setText(QStringLiteral("Cenvat"));
    EXPECT_EQ(f.txtCenvatDr->Text(), "5000");
}

TEST_F(DebitScreenTest, TheChecksInOrderAndNoKeepsTheEntry)
{
    september();
    // The first two cases blank two boxes each. The message then has to name the box checked
    // first, which proves the order particulars, payment, duty payable.
    struct Case {
        const char *name;
        std::function<void(CombinedAccountDebit &)> spoil;
        const char *message;
        const char *focus;
    } cases[] = {
        {"no particulars", [](CombinedAccountDebit &f) { f.txtParticulars->setText(QString()); f.cmbPayment->setText(QString()); },
         "Please Enter Particular", "txtParticulars"},
        {"no payment", [](CombinedAccountDebit &f) { f.cmbPayment->setText(QString()); f.txtCenvatDr->setText(QString()); },
         "Please Enter cmbPayment", "cmbPayment"},
        {"no duty payable", [](CombinedAccountDebit &f) { f.txtCenvatDr->setText(QString()); }, "Please Enter txtCenvatDr",
         "txtCenvatDr"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CombinedAccountDebit &f = typed(day(2010, 9, 15));
        c.spoil(f);
        dialogs->clear();
        f.Command1[0]->raiseClick();
        // Exactly one message means the check ended the save before the question was asked.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(messages()[0].icon(), vbInformation);
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
        // CANCEL brings the screen back to browsing, so that typed() in the next round starts with
        // ADD and not with SAVE.
        f.Command1[5]->raiseClick();
    }
    CombinedAccountDebit &f = typed(day(2010, 9, 15));
    dialogs->clear();
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    dialogs->answer(forms::vbNo);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Save Current Record"});
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.CenVatDebit->Text(), "1500");
    EXPECT_EQ(f.CenVatBal->Text(), "3200.4");
    EXPECT_EQ(f.cmbPayment->Text(), "Not Applicable");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CADEBIT"), 0);
}

TEST_F(DebitScreenTest, ASaveStoresTheEntryAndShowingBringsBackItsStoredFigures)
{
    september();
    CombinedAccountDebit &f = typed(day(2010, 9, 15));
    // Puts a mark in the list, so that the empty cell checked after the save proves the list was
    // cleared.
    f.MSFlexGrid1->setRows(3);
    f.MSFlexGrid1->setTextMatrix(1, 0, QStringLiteral("7"));
    saveYes(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record", "Record Saved Successfully"}));
    // The pair takes 19 and 20, and the line, the CADEBIT row, the opening and the PLA debit all
    // carry the first number. The PLA debit is numbered 19 too, although PLACr itself had reached
    // just 2.
    EXPECT_EQ(sixKinds(), (std::vector<QString>{"19,20", "19", "19", "19", "19"}));
    // The stored opening is what the debit leaves: 3200.4 - 1500 = 1700.4 Cenvat, 145 - 100 = 45
    // CVD and 3401 - 800 = 2601 capital goods.
    EXPECT_EQ(rows(QStringLiteral("SELECT cenvat, import, capgoods FROM OpeningMaster WHERE EntryNo = 19")),
              (std::vector<QStringList>{{"1700.4", "45", "2601"}}));
    // Cleared and browsing, the list emptied.
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(f.CenVatBal->Text(), "");
    EXPECT_EQ(f.cmbType->Text(), "");
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(1, 0), "");

    // A later bill changes what the month would show; the stored entry shows what it stored.
    bill(30, "Cenvat", 1, "2010-09-16", 111, 0, 0);
    f.Command1[3]->raiseClick();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_EQ(f.cmbFrom->ListCount(), 2);
    f.cmdOk->raiseClick();
    EXPECT_EQ(column(f, 1), QStringList{"15"});
    EXPECT_EQ(column(f, 2), QStringList{"15/09/2010"});
    EXPECT_EQ(column(f, 3), QStringList{"DUTY DEBIT FOR THE MONTH OF SEPTBER 2010"});
    pickRow(f, 1);
    EXPECT_FALSE(f.Frame2->isVisible());
    EXPECT_EQ(f.txtEntryNo->Text(), "15");   // the Cenvat serial, not the entry number
    EXPECT_EQ(f.DebitEntryNo, 19);
    EXPECT_EQ(f.DebitChlnNo, 19);
    // The balance stays 3200.4 without the later bill's 111, and the serials are the entry's own,
    // not the next free ones. The cess paid adds up the same way as the duty: 30 + 20 + 5 + 16 =
    // 71, and the higher cess 15 + 10 + 2 + 8 = 35.
    const std::pair<forms::TextBox *, const char *> shown[] = {
        {f.CenVatBal, "3200.4"}, {f.CenVatDebit, "1500"}, {f.addbal, "145"},       {f.adddebit, "100"},
        {f.plahcess, "20.5"},    {f.txtExEntryNo, "15"},  {f.txtcapno, "18"},      {f.txtplano, "3"},
        {f.txtCVD, "100"},       {f.txtServiceTax, "0"},
        // What was paid: 1500 + 1000 PLA + 250 service tax + 100 CVD + 800 capital goods.
        {f.txtCenvatDr, "3650"}, {f.txtEdCessDr, "71"},   {f.txthedcess, "35"}};
    for (auto [box, text] : shown)
        EXPECT_EQ(box->Text(), QString::fromLatin1(text)) << box->objectName().toStdString();
    EXPECT_EQ(f.DTPicker1->date().serial(), day(2010, 9, 15).serial());
    EXPECT_EQ(f.cmbType->Text(), "Cenvat");
    EXPECT_EQ(f.cmbPayment->Text(), "Not Applicable");
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_TRUE(f.Command1[2]->Enabled());

    // EDIT: a new pair under the same document number, the old rows gone.
    f.Command1[1]->raiseClick();
    f.CenVatDebit->setText(QStringLiteral("1600"));
    saveYes(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record", "Record Saved Successfully"}));
    // Bill 30 is now the highest entry, so the new pair gets 31 and 32. Nothing is left under 19
    // or 20.
    EXPECT_EQ(sixKinds(), (std::vector<QString>{"31,32", "31", "31", "31", "31"}));
    // The document number 19 and the serials 15 and 18 survive the edit; just the entry numbers
    // and the changed amount differ.
    EXPECT_EQ(rows(QStringLiteral("SELECT chlnno, cenvat, ExEntryno FROM InvHead WHERE exciseflag = 2 ORDER BY ENTRYNO")),
              (std::vector<QStringList>{{"19", "1600", "15"}, {"19", "800", "18"}}));
}

TEST_F(DebitScreenTest, AnotherDesksInvoiceBetweenAddAndSaveKeepsItsRows)
{
    september();
    CombinedAccountDebit &f = typed(day(2010, 9, 15));
    // The number shown after ADD is a forecast and reserves nothing.
    ASSERT_EQ(f.txtEntryNo->Text(), "19");
    // Another desk saves invoice 19, document 19, with its line, and a deposit numbered 19.
    invoice(19, "EI", "2010-09-16", 10, 0, 0);
    db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno) VALUES (19, 19)"));
    movement(19, 1, "2010-09-16", 50);
    saveYes(f);
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record", "Record Saved Successfully"}));
    // The save takes its numbers afresh: entries 20 and 21 under document 20. Had it used the 19
    // on the screen, its rows would have shared numbers with the other desk's invoice, line and
    // deposit.
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, chlnno, invtype, exciseflag FROM InvHead WHERE ENTRYNO >= 19 ORDER BY ENTRYNO")),
              (std::vector<QStringList>{{"19", "19", "EI", "<null>"}, {"20", "20", "<null>", "2"}, {"21", "20", "<null>", "2"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, chlnno FROM InvDtl ORDER BY ENTRYNO")),
              (std::vector<QStringList>{{"19", "19"}, {"20", "20"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, trantype FROM PLACr WHERE entryno >= 19 ORDER BY entryno")),
              (std::vector<QStringList>{{"19", "1"}, {"20", "0"}}));
}

TEST_F(DebitScreenTest, AFailureInTheFifthWriteChangesNothingAndKeepsTheEntry)
{
    september();
    // The opening goes in before the trigger exists, as the trigger would refuse this insert as
    // well.
    openingRow("2010-10-01", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    // Refuses inserts into OpeningMaster alone. The pair, the line and the CADEBIT row are written
    // before the opening, so the failure comes with four rows already in place.
    db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON OpeningMaster BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    CombinedAccountDebit &f = typed(day(2010, 9, 15));
    saveYes(f);
    // The second prompt is the trigger's own text, passed on to the user.
    EXPECT_EQ(prompts(), (QStringList{"Save Current Record", "disk full"}));
    // The four earlier rows are gone again, so the writes stand or fall together.
    EXPECT_EQ(sixKinds(), (std::vector<QString>{"<null>", "<null>", "<null>", "<null>", "<null>"}));
    EXPECT_EQ(value(QStringLiteral("SELECT cenvat FROM OpeningMaster WHERE sdate = '2010-10-01'")), "7");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.CenVatDebit->Text(), "1500");
    // Once the disk takes it, the same entry saves.
    db().execute(QStringLiteral("DROP TRIGGER refuse"));
    // The entry was kept, so SAVE can simply be pressed again. It gets 19 and 20, since the failed
    // attempt used up no numbers.
    saveYes(f);
    EXPECT_EQ(sixKinds(), (std::vector<QString>{"19,20", "19", "19", "19", "19"}));
}

TEST_F(DebitScreenTest, TheFindFrame)
{
    september();
    // Two saves in turn give the Cenvat serials 15 and 16. The second typed() can press ADD
    // because a successful save returns the screen to browsing.
    for (rt::Date date : {day(2010, 9, 15), day(2010, 10, 20)}) {
        CombinedAccountDebit &f = typed(date);
        saveYes(f);
    }
    // Another company's debit row shows too: the search has no company condition.
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, clientcode, ExciseType, exciseflag, crdrtype, "
                                "PurchaseType, ExEntryno, DebitParticular) VALUES (90, 1, '2010-11-02', 4, 'cencr', 2, 2, "
                                "'Cenvat', 1, ' other ')"));
    CombinedAccountDebit &f = form();
    f.Command1[3]->raiseClick();
    // An absent date leaves that end of the range open. Both ends are inclusive: 16 to 16 finds
    // 16, and a search from 20 October finds the entry of that day. A from number with an empty to
    // number counts as a wrong order. A refused search leaves no data row, while a search that
    // finds nothing leaves one blank row.
    struct Case {
        const char *from, *to;
        std::optional<rt::Date> fromDate, toDate;
        QStringList serials;
        const char *message;
    } cases[] = {
        {"", "", day(2010, 4, 1), day(2011, 3, 31), {"15", "16", "1"}, nullptr},
        {"", "", std::nullopt, day(2010, 10, 31), {"15", "16"}, nullptr},
        {"", "", day(2010, 10, 20), std::nullopt, {"16", "1"}, nullptr},
        {"16", "16", day(2010, 4, 1), day(2011, 3, 31), {"16"}, nullptr},
        {"15", "", day(2010, 4, 1), day(2011, 3, 31), {}, "To EntryNo Not LessThan From EntryNo"},
        {"", "", day(2010, 10, 1), day(2010, 9, 30), {}, "To EntryDate Not LessThan From EntryDate"},
        {"", "", day(2011, 1, 1), day(2011, 3, 31), {""}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        f.cmbFrom->setText(QString::fromLatin1(c.from));
        f.cmbTo->setText(QString::fromLatin1(c.to));
        f.fromDate->setValue(c.fromDate ? rt::Variant(*c.fromDate) : rt::Variant::null());
        f.ToDate->setValue(c.toDate ? rt::Variant(*c.toDate) : rt::Variant::null());
        dialogs->clear();
        f.cmdOk->raiseClick();
        EXPECT_EQ(prompts(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(column(f, 1), c.serials);
    }
    // The empty row and the header load nothing.
    pickRow(f, 1);
    f.MSFlexGrid1->raiseDblClick();
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_FALSE(f.Command1[1]->Enabled());
    // CANCEL keeps the frame shown with an empty list; "Cancel" hides it.
    f.Command1[5]->raiseClick();
    EXPECT_TRUE(f.Frame2->isVisible());
    f.cmdCancel->raiseClick();
    EXPECT_FALSE(f.Frame2->isVisible());
}

TEST_F(DebitScreenTest, DeleteRemovesExactlyTheSixKindsOfRowsAfterTheQuestionAndTheRole)
{
    september();
    CombinedAccountDebit &f = typed(day(2010, 9, 15));
    saveYes(f);
    // Rows sharing its numbers: another company's pair of document 19, last year's debit of
    // document 19, a deposit numbered 19 and an opening typed on the opening screen.
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, clientcode, exciseflag, PurchaseType) VALUES "
                                "(60, 19, '2010-09-20', 4, 2, 'Cenvat'), (61, 19, '2010-09-20', 4, 2, 'Capital Goods'), "
                                "(62, 19, '2009-09-20', 3, 2, 'Capital Goods')"));
    movement(19, 1, "2010-09-16", 50);
    openingRow("2010-11-01", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    f.Command1[3]->raiseClick();
    f.cmdOk->raiseClick();
    // The list shows 19 alone: rows 60 to 62 have neither the ExciseType nor the crdrtype that row
    // 90 of the find test carries.
    ASSERT_EQ(column(f, 0), QStringList{"19"});
    pickRow(f, 1);

    // The question comes before the role check, so role 1 answers Yes and is refused afterwards,
    // with the rows unchanged.
    run::CurrentRoleId = 1;
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(sixKinds(), (std::vector<QString>{"19,20,60,61,62", "19", "19", "19", "19"}));

    run::CurrentRoleId = 2;
    dialogs->clear();
    dialogs->answer(forms::vbNo);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(sixKinds(), (std::vector<QString>{"19,20,60,61,62", "19", "19", "19", "19"}));

    // Marks the list, to prove below that a delete leaves it as it was, unlike a save.
    f.MSFlexGrid1->setTextMatrix(1, 3, QStringLiteral("still listed"));
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Record Deleted Successfully"}));
    // The entry's own rows are gone from every table. The fourth text is "<null>" although the
    // November opening remains, because that row has no entry number.
    EXPECT_EQ(sixKinds(), (std::vector<QString>{"60,61,62", "<null>", "<null>", "<null>", "<null>"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, trantype FROM PLACr WHERE entryno = 19")), (std::vector<QStringList>{{"19", "1"}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM OpeningMaster WHERE sdate = '2010-11-01'"), 1);
    // Back to browsing; the list is not emptied.
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_FALSE(f.Command1[2]->Enabled());
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(1, 3), "still listed");
}

TEST_F(DebitScreenTest, DeletingAnEntryAnotherDeskRemovedSaysSoAndDeletesNothing)
{
    september();
    CombinedAccountDebit &f = typed(day(2010, 9, 15));
    saveYes(f);
    f.Command1[3]->raiseClick();
    f.cmdOk->raiseClick();
    ASSERT_EQ(column(f, 0), QStringList{"19"});
    pickRow(f, 1);
    // Another desk deletes the entry; a deposit of the same number and a row of its pair stay.
    db().execute(QStringLiteral("DELETE FROM InvHead WHERE ENTRYNO = 19"));
    movement(19, 1, "2010-09-16", 50);
    // Taken after the other desk's changes, so the comparison below shows what this DELETE alone
    // did.
    const std::vector<QString> before = sixKinds();
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "This Entry Was Deleted Meanwhile: Nothing Was Deleted"}));
    EXPECT_EQ(messages()[1].icon(), vbInformation);
    // With the entry's first row missing, the delete stops before touching what is left, even the
    // rows that still carry its number.
    EXPECT_EQ(sixKinds(), before);
    // Sorted by trantype, the debit comes first and the deposit second; both kept their number 19.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, trantype FROM PLACr WHERE entryno = 19 ORDER BY trantype")),
              (std::vector<QStringList>{{"19", "0"}, {"19", "1"}}));
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_FALSE(f.Command1[2]->Enabled());
}

TEST_F(DebitScreenTest, KeyFilters)
{
    CombinedAccountDebit &f = form();
    f.Command1[0]->raiseClick();
    // The handler gets the key by reference and sets it to 0 to swallow it. The duty box lets
    // digits, the point and backspace (8) through but not a minus or Enter (13); the payment box
    // swallows both a letter and a digit, so it can't be typed into; the Cenvat debit takes a
    // minus.
    struct Case {
        forms::Control *box;
        int key;
        bool passes;
    } cases[] = {{f.txtCenvatDr, '5', true},  {f.txtCenvatDr, '.', true}, {f.txtCenvatDr, 8, true},
                 {f.txtCenvatDr, 'a', false}, {f.txtCenvatDr, '-', false}, {f.txtCenvatDr, 13, false},
                 {f.txtEdCessDr, 'x', false}, {f.txtEdCessDr, '7', true},  {f.txtCVD, '-', false},
                 {f.cmbPayment, 'N', false},  {f.cmbPayment, '1', false},  {f.CenVatDebit, '-', true}};
    for (const Case &c : cases) {
        // A copy, because the handler may overwrite the key and the failure message still needs
        // the original.
        int key = c.key;
        c.box->raiseKeyPress(key);
        EXPECT_EQ(key != 0, c.passes) << c.box->objectName().toStdString() << " " << c.key;
    }
    EXPECT_EQ(f.txtCenvatDr->MaxLength(), 10);
    EXPECT_EQ(f.txthedcess->MaxLength(), 10);
    EXPECT_EQ(f.txtplano->MaxLength(), 5);
    // The balances are worked out by the screen and locked against typing, while the debit beside
    // them stays open.
    EXPECT_TRUE(f.CenVatBal->Locked());
    EXPECT_TRUE(f.addbal->Locked());
    EXPECT_FALSE(f.CenVatDebit->Locked());
}

} // namespace
