// The data repair screen: each repair on a small fixture, what it changes, what it leaves and what
// it says; the question, the administrator check and the all-or-nothing run.

#include "app/utilities/frmmyutility1.h"
#include "platform/runtime/functions.h"
#include "tests/support/serverdb.h"
#include "tests/utilities/utilityfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

// Exercises the repair screen's buttons one by one, each on a few rows chosen so that some must
// change and others must not. The year start is fixed at 1 April 2013, which gives the
// date-dependent repairs a known boundary. Tests open the screen, then press a button through
// run(), which answers Yes to the question and returns only the prompts that came after it. The
// resulting tables are read as one string through all(). Several repairs are pressed twice to show
// that repeating them does no further change.
class RepairTest : public UtilityTest {
protected:
    void SetUp() override
    {
        UtilityTest::SetUp();
        run::YearStartDate = rt::DateSerial(2013, 4, 1);
    }
    FRMMYUTILITY1 &open()
    {
        FRMMYUTILITY1 &f = forms::Default<FRMMYUTILITY1>();
        f.Show();
        return f;
    }
    // Presses the button, answering Yes to the question; the prompts shown after it.
    QStringList run(forms::CommandButton *button)
    {
        // Earlier prompts are dropped first, so the first one left after the click is this run's
        // question. An empty result means that nothing followed the question.
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        click(button);
        QStringList after = prompts();
        if (!after.isEmpty())
            after.removeFirst();   // the question
        return after;
    }
    // Cells are joined with "," and rows with ";", so two rows of two columns read "2,1;1,2". The
    // order matters to the comparison, so queries returning several rows need an "order by".
    QString all(const QString &sql)
    {
        QStringList out;
        for (const auto &r : rows(sql))
            out << r.join(',');
        return out.join(';');
    }
};

TEST_F(RepairTest, TaxLedgersAreMadeAndInvoicesMovedOnceFromTaxToLedgerCodes)
{
    // The data covers the variants: a name with spaces around it, a tax whose ledger exists, and a
    // tax with an empty group, which is expected to end up on the purchase side.
    db().execute(QStringLiteral("insert into TaxMaster (TaxCode, TaxName, Rate, txtgroup, groupcode, txtprintname, "
                                "sername) values (1, ' VAT 12.5 ', 12.5, 'Sales Accounts', 5, 'Output VAT @ 12.5%', 'VAT'), "
                                "(2, 'CST 2', 2, 'Purchase Accounts', 6, 'Input CST', 'CST'), "
                                "(3, 'VAT 4', 4, '', 7, 'Input VAT', 'VAT')"));
    // The CST ledger exists already, and its code 3 is also the code of a tax handled later.
    db().execute(QStringLiteral("insert into PartyMaster (partycode, partyname, partytype, city) values "
                                "(1, 'Alpha', 'Customer', 'Pune'), (2, 'Beta', 'Supplier', 'Pune'), "
                                "(3, 'CST 2', 'Other', 'Pune')"));
    // Tax code 99 has no entry in TaxMaster, so its invoice must keep its code.
    db().execute(QStringLiteral("insert into InvHead (ENTRYNO, chlnno, taxcode) values (1, 1, 1), (2, 2, 2), (3, 3, 3), "
                                "(4, 4, 99)"));
    db().execute(QStringLiteral("insert into InvDtl (ENTRYNO, chlnno, srno, taxcode) values (2, 2, 1, 2), (3, 3, 1, 3)"));
    FRMMYUTILITY1 &f = open();
    EXPECT_EQ(run(f.Command1), QStringList{"OK"});
    EXPECT_EQ(messages().back().icon(), 0);

    // The existing ledger 3 keeps its city and empty short name but gains the tax fields. The
    // other two taxes get the next free party codes, 4 and 5, with their names trimmed.
    EXPECT_EQ(all(QStringLiteral("select partycode, partyname, shortname, city, partytype, TAXCODE, TAXRATE, TAXNAME, "
                                 "VATCST, GROUPCODE, clientcode from PartyMaster where partycode>=3 order by partycode")),
              QStringLiteral("3,CST 2,<null>,Pune,PurchaseDuties & Taxes,2,2,Input CST,CST,6,<null>;"
                             "4,VAT 12.5,VAT 12.5,LOCAL,SalesDuties & Taxes,1,12.5,Output VAT @ 12.5%,VAT,5,1;"
                             "5,VAT 4,VAT 4,LOCAL,PurchaseDuties & Taxes,3,4,Input VAT,VAT,7,1"));
    // Old and new codes overlap: tax 2 becomes ledger 3, while tax 3 becomes ledger 5. Moving them
    // one after another on the changed rows would carry the second invoice from 2 to 3 and on to
    // 5.
    EXPECT_EQ(all(QStringLiteral("select taxcode from InvHead order by ENTRYNO")), QStringLiteral("4;3;5;99"))
        << "the row of tax 2 moves to ledger 3 and stays there";
    EXPECT_EQ(all(QStringLiteral("select taxcode from InvDtl order by ENTRYNO")), QStringLiteral("3;5"));

    // A second run adds no ledger.
    run(f.Command1);
    // The two parties, the old CST ledger and the two new ones make 5. A tax whose name already
    // has a ledger must not get another.
    EXPECT_EQ(all(QStringLiteral("select count(*) from PartyMaster")), QStringLiteral("5"));
}

TEST_F(RepairTest, DocumentsBeforeTheYearAreDeletedWithTheirLinesOnly)
{
    db().execute(QStringLiteral("insert into InvHead (ENTRYNO, chlnno, chlndt) values (1, 1, '2013-03-31'), "
                                "(2, 1, '2013-04-01'), (3, 7, null)"));
    db().execute(QStringLiteral("insert into InvDtl (ENTRYNO, chlnno, srno) values (1, 1, 1), (1, 1, 2), (2, 1, 1), "
                                "(1, 2, 1)"));
    db().execute(QStringLiteral("insert into GINHead (entryno, Ginno, Gindate) values (1, 1, '2012-12-01'), "
                                "(2, 5, '2013-05-01')"));
    db().execute(QStringLiteral("insert into GINdetl (entryno, ginno, srno) values (1, 1, 1), (2, 5, 1), (1, 9, 1)"));
    db().execute(QStringLiteral("insert into account (EntryNo, chlnno, type) values (1, 1, 'EI')"));
    FRMMYUTILITY1 &f = open();
    EXPECT_EQ(run(f.Command2), QStringList{}) << "nothing is shown at the end";
    EXPECT_EQ(all(QStringLiteral("select ENTRYNO from InvHead order by ENTRYNO")), QStringLiteral("2;3"));
    EXPECT_EQ(all(QStringLiteral("select ENTRYNO, chlnno from InvDtl order by rowid")), QStringLiteral("2,1;1,2"))
        << "a line of another document number stays";
    EXPECT_EQ(all(QStringLiteral("select entryno from GINHead")), QStringLiteral("2"));
    EXPECT_EQ(all(QStringLiteral("select entryno, ginno from GINdetl order by rowid")), QStringLiteral("2,5;1,9"));
    // The account row carries the numbers of the deleted document and must still remain; this
    // repair touches documents and their lines only.
    EXPECT_EQ(all(QStringLiteral("select count(*) from account")), QStringLiteral("1"));
}

// A link needs the same challan number, the same party and the same item, and the outward document
// must be of type CO. The EI invoice has the same party and item as the first challan line but
// keeps 0.
TEST_F(RepairTest, InwardLinesAreLinkedToTheirOutwardChallanLines)
{
    db().execute(QStringLiteral("insert into InvHead (ENTRYNO, chlnno, invtype, partycode) values (10, 55, 'CO', 3), "
                                "(11, 56, 'EI', 3)"));
    db().execute(QStringLiteral("insert into InvDtl (ENTRYNO, chlnno, srno, productcode, POSRNO) values "
                                "(10, 55, 1, 100, 0), (10, 55, 2, 101, 0), (11, 56, 1, 100, 0)"));
    db().execute(QStringLiteral("insert into GINHead (entryno, Ginno, supCode) values (20, 1, 3), (21, 1, 4)"));
    db().execute(QStringLiteral("insert into GINdetl (entryno, ginno, outchlnno, materialcode, POSRNO) values "
                                "(20, 1, 55, 100, 0), (20, 1, 55, 101, 0), (21, 1, 55, 100, 0), (20, 1, 99, 100, 0)"));
    FRMMYUTILITY1 &f = open();
    // The second pass must give the same numbers: numbering that carried on from the first would
    // yield 3 and 4.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(run(f.Command3), QStringList{"OK"});
        EXPECT_EQ(all(QStringLiteral("select POSRNO from InvDtl order by rowid")), QStringLiteral("1;2;0"));
        EXPECT_EQ(all(QStringLiteral("select POSRNO from GINdetl order by rowid")), QStringLiteral("1;2;0;0"))
            << "another supplier's line and another challan's line stay";
    }
}

TEST_F(RepairTest, MarksAreSetOnEveryDocumentAndRejectionAmountsFromSubtotals)
{
    // The old rejection amounts, 3 and 4, differ from the subtotals so that the overwriting can be
    // seen. A null subtotal must give 0 and not null.
    db().execute(QStringLiteral("insert into InvHead (ENTRYNO, chlnno, PENDINGNEXTYEAR, subtotal, RejAmt) values "
                                "(1, 1, 'Pending', 100.5, 3), (2, 2, 'REG', null, 4)"));
    db().execute(QStringLiteral("insert into GINHead (entryno, Ginno, PENDINGNEXTYEAR) values (1, 1, 'X')"));
    db().execute(QStringLiteral("insert into GINdetl (entryno, ginno, STOCKEFFECT) values (1, 1, 'N')"));
    db().execute(QStringLiteral("insert into opparty (Productcode, PARTYCODE) values (5, 6)"));
    FRMMYUTILITY1 &f = open();
    for (int pass = 1; pass <= 2; ++pass) {
        EXPECT_EQ(run(f.Command4), QStringList{"OK  PENDINGNEXTYEAR='REG' INV-GIN "});
        EXPECT_EQ(all(QStringLiteral("select PENDINGNEXTYEAR, RejAmt from InvHead order by ENTRYNO")),
                  QStringLiteral("REG,100.5;REG,0"));
        EXPECT_EQ(all(QStringLiteral("select PENDINGNEXTYEAR from GINHead")), QStringLiteral("REG"));
        EXPECT_EQ(all(QStringLiteral("select STOCKEFFECT from GINdetl")), QStringLiteral("Y"));
        EXPECT_EQ(all(QStringLiteral("select STOCKREM from opparty")), QStringLiteral("Y"));
    }
}

// Party 1 has item 50 from an older opening row and item 60 from an EI invoice, so both get a row
// dated at the year start. Party 2 already has such a row for item 70, and its inward document
// must not add a second. Item 61 appears only on an IS document and is left out, as is Gamma, who
// has no documents.
TEST_F(RepairTest, OpeningRowsAreMadeForEveryPartyAndItemItDealtIn)
{
    db().execute(QStringLiteral("insert into PartyMaster (partycode, partyname) values (1, 'Alpha'), (2, 'Beta'), "
                                "(3, 'Gamma')"));
    db().execute(QStringLiteral("insert into ProductMaster (ProductCode, STOCKREM) values (50, 'N'), (60, 'N'), "
                                "(61, 'N'), (70, 'N')"));
    db().execute(QStringLiteral("insert into opparty (Productcode, PARTYCODE, ENTRYdt) values (50, 1, '2012-04-01'), "
                                "(70, 2, '2013-04-01')"));
    db().execute(QStringLiteral("insert into InvHead (ENTRYNO, chlnno, partycode, invtype) values (1, 1, 1, 'EI'), "
                                "(2, 1, 1, 'IS')"));
    db().execute(QStringLiteral("insert into InvDtl (ENTRYNO, chlnno, srno, productcode) values (1, 1, 1, 60), "
                                "(2, 1, 1, 61)"));
    db().execute(QStringLiteral("insert into GINHead (entryno, Ginno, supCode) values (1, 1, 2)"));
    db().execute(QStringLiteral("insert into GINdetl (entryno, ginno, materialcode) values (1, 1, 70)"));
    FRMMYUTILITY1 &f = open();
    EXPECT_EQ(run(f.Command6), QStringList{"OK  VENDER OK CL-OP"});
    EXPECT_EQ(all(QStringLiteral("select Productcode, PARTYCODE, STOCKREM from opparty where ENTRYdt='2013-04-01' "
                                 "order by PARTYCODE, Productcode")),
              QStringLiteral("50,1,Y;60,1,Y;70,2,Y"))
        << "no row for the issue slip's item, none twice, none for a party without documents";
    // Two rows existed and two were added, for items 50 and 60 of party 1; the older row of item
    // 50 is kept beside its new one.
    EXPECT_EQ(all(QStringLiteral("select count(*) from opparty")), QStringLiteral("4"));
    EXPECT_EQ(all(QStringLiteral("select ProductCode, STOCKREM from ProductMaster order by ProductCode")),
              QStringLiteral("50,Y;60,Y;61,N;70,Y"));
}

TEST_F(RepairTest, RepairsAskAreForAdministratorsAndFailWhole)
{
    // This one row serves the whole test: it must still say Pending after the answer No, the
    // refusal and the failed run.
    db().execute(QStringLiteral("insert into InvHead (ENTRYNO, chlnno, PENDINGNEXTYEAR) values (1, 1, 'Pending')"));
    FRMMYUTILITY1 &f = open();

    dialogs->answer(forms::vbNo);
    click(f.Command4);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].buttonSet(), forms::vbYesNo);
    // The second button, No, is the default, so pressing Enter by habit does not start a repair
    // that changes many rows.
    EXPECT_EQ(messages()[0].defaultButton(), forms::vbDefaultButton2);
    EXPECT_TRUE(messages()[0].prompt.startsWith(QStringLiteral("and PENDINGNEXTYEAR='REG'")));
    // It names where the rows are kept: the file, or on a server the database there.
    EXPECT_TRUE(messages()[0].prompt.endsWith(
        testsupport::onServerEngine()
            ? QStringLiteral("This repair changes the rows of every company kept in this database on the server. Run it now?")
            : QStringLiteral("This repair changes the rows of every company kept in this database file. Run it now?")))
        << messages()[0].prompt.toStdString();

    dialogs->clear();
    // The fixture's own run() does not get in the way here: a name before "::" is looked up among
    // namespaces and types only, so this is still the run-wide state.
    run::CurrentRoleId = 1;
    click(f.Command4);
    // The refusal is the only prompt, so the role is checked before the question is asked.
    EXPECT_EQ(prompts(), QStringList{"You Have No Rights to Access This Utility"});
    EXPECT_EQ(dialogs->beeps(), 1);

    // The second statement fails: the first is rolled back with it.
    run::CurrentRoleId = 3;
    // With GINHead gone, the statement for InvHead succeeds and the next one fails. Only a
    // transaction around both can leave InvHead unchanged.
    db().execute(QStringLiteral("drop table GINHead"));
    const QStringList after = run(f.Command4);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(messages().back().icon(), forms::vbCritical);
    EXPECT_EQ(all(QStringLiteral("select PENDINGNEXTYEAR from InvHead")), QStringLiteral("Pending"));
}

TEST_F(RepairTest, CopyDllIsStartedFromTheProgramFolderOrItsAbsenceIsTold)
{
    FRMMYUTILITY1 &f = open();
    click(f.Command5);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
    EXPECT_TRUE(messages()[0].prompt.contains(QStringLiteral("copy dll.EXE")));

    const QString marker = folder->path(QStringLiteral("started"));
    QFile program(FRMMYUTILITY1::CopyDllProgram());
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // A small shell script stands in for the program; creating the marker file is its only effect,
    // and the test takes that as proof that it ran.
    program.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    // Closing writes out the buffered script, which must be complete before the button starts it.
    // The execute permission set next is needed as well, since a newly created file normally lacks
    // it.
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dialogs->clear();
    click(f.Command5);
    EXPECT_TRUE(messages().empty()) << "it returns at once and shows nothing";
    QElapsedTimer t;
    t.start();
    // The screen does not wait for the program, so the marker may appear later. It is polled every
    // 20 ms for up to 5 seconds, and the check below then decides.
    while (!QFileInfo::exists(marker) && t.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_TRUE(QFileInfo::exists(marker));
}

} // namespace

#include "app/utilities/utilities.h"
#include "common/screenregistry.h"

namespace {

TEST(UtilityScreens, JoinTheRegistryUnderTheirClassNames)
{
    // Emptied before as well as after: names left by another test in the same process could
    // otherwise hide a screen that is no longer registered.
    clearScreenRegistry();
    registerUtilityScreens();
    for (const char *name : {"frmUtility", "frmbackupmanual", "FRMMYUTILITY1"})
        EXPECT_TRUE(isScreenRegistered(QString::fromLatin1(name))) << name;
    clearScreenRegistry();
}

} // namespace
