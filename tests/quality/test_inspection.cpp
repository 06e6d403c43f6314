// The inward and finished goods inspections: the pending state of the goods-inward line and of
// the production batch under saves, edits and deletes, the billable quantity, the numbers, the
// test rows and the print.

#include "common/frmfind.h"
#include "common/savelocks.h"
#include "platform/data/faults.h"
#include "platform/data/locks.h"
#include "quality/inspectionscreen.h"
#include "tests/support/serverdb.h"

#include <QCoreApplication>
#include <QTest>
#include "tests/quality/qualityfixture.h"

namespace {

using I = InspectionScreen;

class InspectionTest : public QualityTest {
protected:
    void SetUp() override
    {
        QualityTest::SetUp();
        copyTemplates({"RptINRM.rpt", "RptINFG.rpt"});
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, clientcode) VALUES "
                     "(20, 'Steel House', 'Supplier', 3)");
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode) VALUES "
                     "(1, 'SH-1', 'Shaft', 1), (2, 'FL-2', 'Flange', 1)");
        db().execute("INSERT INTO testmaster (EntryNo, testname) VALUES (1, 'HARDNESS'), (2, 'ROCKWELL'), (3, 'VISUAL')");
        db().execute("INSERT INTO TESTHEAD (EntryNO, partycode) VALUES (1, 1)");
        db().execute("INSERT INTO TESTDTL (entryno, srno, MaterialProdCode, productcode, grade) VALUES "
                     "(1, 1, 1, 2, '40 HRC'), (1, 2, 3, 0, 'no cracks')");
        // Note 1 (GIN 5, "AgPO") with a line of 100 Shafts to inspect; note 2 of the same number, an
        // "Inward" note from a sub-contractor with 50 Flanges; an old inspection whose test 1 has
        // the Shaft's number.
        db().execute("INSERT INTO GINHead (entryno, Ginno, Ginno1, Gindate, supCode, pono, podt, entrytype, clientcode, "
                     "chlnno) VALUES (1, 5, 5, '2008-06-02', 20, 'PO-1', '2008-05-20', 'AgPO', 3, 'C-9'), "
                     "(2, 5, 5, '2008-06-03', 20, 'JW-1', '2008-05-21', 'Inward', 3, 'C-10'), "
                     "(3, 1, 1, '2008-05-01', 20, 'PO-0', '2008-05-01', 'INRM', 3, '')");
        db().execute("INSERT INTO GINdetl (entryno, ginno, srno, materialcode, okqty, pendingqi, REM, PURCHASEBAL) VALUES "
                     "(1, 5, 1, 1, 100, 100, 'Y', 0), (2, 5, 1, 2, 50, 50, 'Y', 0), (3, 1, 1, 1, NULL, NULL, NULL, NULL)");
    }
    I &inward() { return screen<FRMINWARDGOODSINSPECTION>(); }
    // The next lookup searched on its column `column` for `typed`, its first row taken.
    void pickOnColumn(int column, const QString &typed)
    {
        dialogs->onModal([column, typed](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
            find.cmbFind->setListIndex(column);
            find.TxtFind->setText(typed);
            QTest::keyClick(find.TxtFind->inner(), Qt::Key_Return);
        });
    }
    I &finished() { return screen<FRMFINISHEDGOODSINSPECTION>(); }
    // ADD, the pending row found by `search` picked, the accepted quantity typed, saved.
    void inspect(I &f, const QString &search, const QString &accepted, const QString &qi = QString())
    {
        f.Command1[0]->raiseClick();
        f.dtpgindt->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 10)));
        if (f.inward())
            pickOnColumn(3, search);   // by part number: both notes bear GIN 5
        else
            pickInLookup(search);
        f.CommandButton1->raiseClick();
        f.TXTACCQTY->setText(accepted);
        if (!qi.isEmpty())
            f.txtqino->setText(qi);
        save(f);
    }
    void save(I &f)
    {
        ScreenTest::save(f.Command1[0]);
    }
    void show(I &f, int entryNo)
    {
        if (f.Command1[5]->Caption() == "CANCEL")
            f.Command1[5]->raiseClick();
        f.Command1[3]->raiseClick();
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            if (f.MSFlexGrid2->TextMatrix(r, 0) == QString::number(entryNo)) {
                f.MSFlexGrid2->Select(r, 0);
                f.findListChoose();
                return;
            }
        ADD_FAILURE() << "inspection " << entryNo << " not listed";
    }
    QStringList line(int note) { return rows("select REM, pendingqi, qino from GINdetl where entryno=?", {note}).at(0); }
    QString billable() { return value("select PURCHASEBAL from GINdetl where entryno=1"); }
    // The pending list as the inward screen runs it: "gin no" and "Bal qty" of each row.
    std::vector<QStringList> pending()
    {
        I &f = inward();
        QString sql;
        pickInLookup(QString(), nullptr, &sql);
        f.CommandButton1->raiseClick();
        std::vector<QStringList> out;
        for (const QStringList &r : rows(sql))
            out.push_back({r.at(3), r.at(12)});
        return out;
    }
};

TEST_F(InspectionTest, TheInwardLineWaitsUntilItsOkQuantityIsAccepted)
{
    I &f = inward();
    f.Command1[0]->raiseClick();
    pickOnColumn(3, QStringLiteral("SH-1"));
    f.CommandButton1->raiseClick();
    EXPECT_EQ(f.cmbCustName->Text(), "Steel House");
    EXPECT_EQ(f.TXTPARTNO->Text(), "SH-1");
    EXPECT_EQ(f.txtPO->Text(), "PO-1");
    EXPECT_EQ(f.TXTGINQTY->Text(), "100");
    EXPECT_EQ(f.fa->TextMatrix(1, I::ColMethod), "ROCKWELL");
    EXPECT_EQ(f.fa->TextMatrix(2, I::ColGrade), "no cracks");
    f.TXTGINQTY->setText(QStringLiteral("50"));
    f.TXTACCQTY->setText(QStringLiteral("30"));
    EXPECT_EQ(f.TXTREJ->Text(), "20");
    f.Command1[5]->raiseClick();

    struct Step {
        const char *name;
        std::function<void()> act;
        QStringList line;
        QString billable;
        std::vector<QStringList> pending;
    };
    const std::vector<Step> steps = {
        {"80 of 100", [&] { inspect(f, QStringLiteral("SH-1"), QStringLiteral("80")); }, {"Y", "20", "1"}, "80",
         {{"SH-1", "20"}, {"FL-2", "50"}}},
        {"20 more", [&] { inspect(f, QStringLiteral("SH-1"), QStringLiteral("20")); }, {"N", "0", "2"}, "100",
         {{"FL-2", "50"}}},
        {"the second deleted",
         [&] {
             show(f, 5);
             dialogs->answer(forms::vbYes);
             f.Command1[2]->raiseClick();
         },
         {"Y", "20", "1"}, "80", {{"SH-1", "20"}, {"FL-2", "50"}}},
        {"the first edited to 100",
         [&] {
             show(f, 4);
             f.Command1[1]->raiseClick();
             f.TXTACCQTY->setText(QStringLiteral("100"));
             save(f);
         },
         {"N", "0", "1"}, "100", {{"FL-2", "50"}}},
        {"edited to 110", [&] {
             show(f, 4);
             f.Command1[1]->raiseClick();
             f.TXTACCQTY->setText(QStringLiteral("110"));
             save(f);
         },
         {"N", "-10", "1"}, "100", {{"FL-2", "50"}}},
        {"the sub-contractor's line", [&] { inspect(f, QStringLiteral("FL-2"), QStringLiteral("50")); },
         {"N", "-10", "1"}, "100", {}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(line(1), s.line);
        EXPECT_EQ(billable(), s.billable);
        EXPECT_EQ(pending(), s.pending);
    }
    EXPECT_EQ(line(2), (QStringList{"N", "0", "2"}));
    EXPECT_EQ(rows("select REM, pendingqi, qino from GINdetl where entryno=3"),
              (std::vector<QStringList>{{"<null>", "<null>", "<null>"}}))
        << "a test row bearing the item's number is no goods-inward line";
    EXPECT_EQ(rows("select entryno, inspentryno, Ginno, supCode, pono, TXTGINQTY, TXTACCQTY, TXTREJ, PRODUCTCODE, "
                   "MATERIALOK, billno from GINHead where entryno=4"),
              (std::vector<QStringList>{{"4", "1", "5", "20", "PO-1", "100", "110", "-10", "1", "Material Ok", "1"}}));
    EXPECT_EQ(rows("select srno, materialcode, unitcode, description1 from GINdetl where entryno=4 order by srno"),
              (std::vector<QStringList>{{"1", "1", "2", "40 HRC"}, {"2", "3", "0", "no cracks"}}));
}

TEST_F(InspectionTest, EachLineOfANoteCarryingOneItemTwiceIsInspectedOnItsOwn)
{
    // Note 6 (GIN 8, "AgPO") brings 40 Bushes on line 1 and 40 more on line 2.
    db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode) VALUES (7, 'BU-3', 'Bush', 1)");
    db().execute("INSERT INTO GINHead (entryno, Ginno, Ginno1, Gindate, supCode, pono, podt, entrytype, clientcode, "
                 "chlnno) VALUES (6, 8, 8, '2008-06-04', 20, 'PO-2', '2008-05-22', 'AgPO', 3, 'C-11')");
    db().execute("INSERT INTO GINdetl (entryno, ginno, srno, materialcode, okqty, pendingqi, REM, PURCHASEBAL) VALUES "
                 "(6, 8, 1, 7, 40, 40, 'Y', 0), (6, 8, 2, 7, 40, 40, 'Y', 0)");
    I &f = inward();
    const auto lines = [this] {
        return rows("select srno, REM, pendingqi, ifnull(qino, ''), PURCHASEBAL from GINdetl where entryno=6 order by srno");
    };
    const auto bushes = [this] {
        std::vector<QStringList> out;
        for (const QStringList &r : pending())
            if (r.at(0) == "BU-3")
                out.push_back(r);
        return out;
    };

    inspect(f, QStringLiteral("BU-3"), QStringLiteral("40"));   // line 1, all 40 accepted
    EXPECT_EQ(lines(), (std::vector<QStringList>{{"1", "N", "0", "1", "40"}, {"2", "Y", "40", "", "0"}}))
        << "40 billable against 40 accepted; line 2 still waits";
    EXPECT_EQ(bushes(), (std::vector<QStringList>{{"BU-3", "40"}}));

    inspect(f, QStringLiteral("BU-3"), QStringLiteral("30"));   // line 2, 30 of its 40
    EXPECT_EQ(lines(), (std::vector<QStringList>{{"1", "N", "0", "1", "40"}, {"2", "Y", "10", "2", "30"}}));
    EXPECT_EQ(bushes(), (std::vector<QStringList>{{"BU-3", "10"}}));
    EXPECT_EQ(rows("select billno, inspentryno, inspsrno, TXTACCQTY from GINHead where entrytype='INRM' and PRODUCTCODE=7 "
                   "order by entryno"),
              (std::vector<QStringList>{{"1", "6", "1", "40"}, {"2", "6", "2", "30"}}));

    // The first inspection edited to 35 moves line 1 only; deleting the second puts line 2 back.
    show(f, 7);
    f.Command1[1]->raiseClick();
    f.TXTACCQTY->setText(QStringLiteral("35"));
    save(f);
    EXPECT_EQ(lines(), (std::vector<QStringList>{{"1", "Y", "5", "1", "35"}, {"2", "Y", "10", "2", "30"}}));
    show(f, 8);
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(lines(), (std::vector<QStringList>{{"1", "Y", "5", "1", "35"}, {"2", "Y", "40", "", "0"}}));
}

TEST_F(InspectionTest, NumbersAreTakenInsideTheSave)
{
    I &f = inward();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtentryno->Text(), "4");
    EXPECT_EQ(f.txtqino->Text(), "1");
    f.Command1[5]->raiseClick();
    // Another desk's note takes 4 and QI 1 between ADD and SAVE.
    f.Command1[0]->raiseClick();
    pickOnColumn(3, QStringLiteral("SH-1"));
    f.CommandButton1->raiseClick();
    f.TXTACCQTY->setText(QStringLiteral("10"));
    db().execute("INSERT INTO GINHead (entryno, entrytype, Gindate, billno) VALUES (4, 'INRM', '2008-06-01', 1)");
    save(f);
    EXPECT_EQ(rows("select entryno, billno from GINHead where inspentryno=1"), (std::vector<QStringList>{{"5", "2"}}));
    // A typed QI number another inspection of the year holds: refused, nothing written.
    dialogs->clear();
    f.Command1[0]->raiseClick();
    pickOnColumn(3, QStringLiteral("SH-1"));
    f.CommandButton1->raiseClick();
    f.txtqino->setText(QStringLiteral("2"));
    dialogs->answer(forms::vbYes);
    dialogs->answer(forms::vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", "QI No 2 Is Already Given To Another Inspection Of This Year"}));
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    // A free typed number stays.
    f.txtqino->setText(QStringLiteral("9"));
    save(f);
    EXPECT_EQ(value("select billno from GINHead where entryno=6"), "9");
    // Without a supplier nothing is saved.
    dialogs->clear();
    f.Command1[0]->raiseClick();
    dialogs->answer(forms::vbOK);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Please Select Customer Name From List"}));
}

// Beside another desk's goods inward note: an inspection passes over the entry number the note's
// save in progress holds (both are rows of one table) and writes beside it on a server; it waits
// for an edit of the note it inspects, and then works out that note's line. A file holds every
// save for the one in progress.
TEST_F(InspectionTest, AnInspectionBesideANoteInProgressTakesItsOwnEntryAndWaitsForItsNote)
{
    const QString locked = QStringLiteral("Could not update; the file is currently locked by another workstation. "
                                          "Try again when its save has finished.");
    const QStringList saved{"Save Current Entry...", "Record Updated Successfully", "Take Preview?"};
    data::Connection other;
    other.open(db().fileName());
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    I &f = inward();
    {
        // A new note in progress: its entry number claimed, its head written.
        data::Transaction held(other);
        const std::int32_t taken = TakeEntryNumber(other, QStringLiteral("GINHead"), QStringLiteral("entryno"));
        ASSERT_EQ(taken, 4);
        other.execute("INSERT INTO GINHead (entryno, Ginno, Gindate, supCode, entrytype, clientcode) "
                      "VALUES (4, 6, '2008-06-09', 20, 'AgPO', 3)");
        dialogs->clear();
        inspect(f, QStringLiteral("SH-1"), QStringLiteral("30"));
        held.commit();
    }
    if (testsupport::onServerEngine()) {
        EXPECT_EQ(prompts(), saved);
        EXPECT_EQ(rows("select entryno, entrytype from GINHead where entryno >= 4 order by entryno"),
                  (std::vector<QStringList>{{"4", "AgPO"}, {"5", "INRM"}}));
        EXPECT_EQ(line(1), (QStringList{"Y", "70", "1"}));
    } else {
        EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", locked}));
        EXPECT_EQ(rows("select entryno, entrytype from GINHead where entryno >= 4 order by entryno"),
                  (std::vector<QStringList>{{"4", "AgPO"}}));
        // The entry kept as typed, saved once the note is in: the number after it.
        dialogs->clear();
        save(f);
        EXPECT_EQ(prompts(), saved);
        EXPECT_EQ(value("select max(entryno) from GINHead where entrytype='INRM'"), "5");
        EXPECT_EQ(line(1), (QStringList{"Y", "70", "1"}));
    }

    // An edit of note 1 in progress that takes its ok quantity to 40: the next inspection of it
    // waits, and once the edit is in, leaves nothing pending of the 40.
    {
        data::Transaction held(other);
        data::lockFor(other, QStringLiteral("document:ginhead:1"));
        other.execute("UPDATE GINdetl SET okqty = 40 WHERE entryno = 1");
        dialogs->clear();
        inspect(f, QStringLiteral("SH-1"), QStringLiteral("10"));
        EXPECT_EQ(prompts(), (QStringList{"Save Current Entry...", locked}));
        held.commit();
    }
    dialogs->clear();
    save(f);
    EXPECT_EQ(prompts(), saved);
    EXPECT_EQ(line(1), (QStringList{"N", "0", "2"}));
    other.close();
}

// On a server another desk may save a production entry of the batch after the inspection found
// the batch's entries and before it locked them: the inspection finds them again under the locks
// and holds that entry too, so an edit of it waits for the inspection's end.
TEST_F(InspectionTest, AProductionEntrySavedForTheBatchDuringTheInspectionIsLockedByIt)
{
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    db().execute("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, productqty, type, bno, rem, clientcode) VALUES "
                 "(1, '2008-06-01', 1, 100, 'WIP', 7, 'Y', 3)");
    data::Connection other;
    other.open(db().fileName());
    enum { Before, Finding, Saved, Checked } step = Before;
    bool heldByTheInspection = false;
    data::setStatementFaultHook([&](const QString &sql, bool inTransaction) {
        if (!inTransaction || step == Checked)
            return;
        if (step == Before && sql.contains(QLatin1String("select EntryNO from wipHeader where productcode"))) {
            step = Finding;
        } else if (step == Finding) {
            // The batch's entries found: another desk's entry of the batch goes in.
            step = Saved;
            data::Transaction entry(other);
            other.execute("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, productqty, type, bno, rem, clientcode) "
                          "VALUES (2, '2008-06-05', 1, 40, 'WIP', 7, 'Y', 3)");
            entry.commit();
        } else if (step == Saved && sql.contains(QLatin1String("update wipHeader set rem"))) {
            step = Checked;
            data::Transaction edit(other);
            heldByTheInspection = !data::tryLockFor(other, QStringLiteral("document:wipheader:2"));
        }
    });
    inspect(finished(), QStringLiteral("7"), QStringLiteral("60"));
    data::setStatementFaultHook({});
    EXPECT_EQ(step, Checked);
    EXPECT_TRUE(heldByTheInspection) << "the entry saved meanwhile is locked before the batch is worked out";
    EXPECT_EQ(value("select group_concat(rem) from (select rem from wipHeader order by EntryNO)"), "Y,Y");
    other.close();
}

TEST_F(InspectionTest, PrintNeedsAnInspectionAndSelectsIt)
{
    I &f = inward();
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << "nothing shown, nothing printed";
    EXPECT_EQ(report.SelectionFormula(), "");
    inspect(f, QStringLiteral("SH-1"), QStringLiteral("80"));
    show(f, 4);
    dialogs->answer(forms::vbYes);
    f.Command1[4]->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "   {GinHead.entryno}=4 and {GinHead.Gindate}=Date(2008,06,02)") << "the note's date";
    EXPECT_EQ(report.WindowTitle(), "GIN Register");
    ASSERT_TRUE(report.lastDocument());
    for (const char *text : {"Steel House", "Shaft", "ROCKWELL", "40 HRC"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;
}

TEST_F(InspectionTest, ABatchWaitsUntilItsQuantityIsAccepted)
{
    db().execute("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, productqty, type, bno, rem, clientcode) VALUES "
                 "(1, '2008-06-01', 1, 100, 'WIP', 7, 'Y', 3), (2, '2008-06-02', 1, 40, 'Transfer', 7, 'Y', 3), "
                 "(3, '2008-06-02', 2, 100, 'WIP', 8, 'Y', 3)");
    I &f = finished();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(f.txtginno->Text(), "1");
    f.Command1[5]->raiseClick();
    const auto flags = [&] { return value("select group_concat(rem) from (select rem from wipHeader order by EntryNO)"); };
    inspect(f, QStringLiteral("7"), QStringLiteral("60"));
    EXPECT_EQ(flags(), "Y,Y,Y");
    inspect(f, QStringLiteral("7"), QStringLiteral("40"));
    EXPECT_EQ(flags(), "N,N,Y") << "both rows of the product and batch";
    const QString second = value("select max(entryno) from GINHead");
    show(f, second.toInt());
    f.Command1[1]->raiseClick();
    f.TXTACCQTY->setText(QStringLiteral("30"));
    save(f);
    EXPECT_EQ(flags(), "Y,Y,Y");
    // 90 accepted and 10 rejected of 100: still waiting.
    inspect(f, QStringLiteral("8"), QStringLiteral("90"));
    EXPECT_EQ(value("select TXTREJ from GINHead where Ginno=8"), "10");
    EXPECT_EQ(flags(), "Y,Y,Y");
    EXPECT_EQ(value("select count(*) from GINdetl d join GINHead h on h.entryno=d.entryno where h.Ginno=8"), "0")
        << "the Flange has no plan";

    // Only roles 0 and 1 delete: roles 2 and 3 are refused; role 1 deletes, and the batch is recomputed.
    inspect(f, QStringLiteral("8"), QStringLiteral("10"));
    EXPECT_EQ(value("select rem from wipHeader where EntryNO=3"), "N");
    const QString last = value("select max(entryno) from GINHead");
    show(f, last.toInt());
    for (int role : {2, 3}) {
        SCOPED_TRACE(role);
        run::CurrentRoleId = role;
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
        EXPECT_EQ(value("select count(*) from GINHead where entryno=?", {last}), "1");
    }
    run::CurrentRoleId = 1;
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value("select rem from wipHeader where EntryNO=3"), "Y");
    EXPECT_EQ(value("select count(*) from GINHead where entryno=?", {last}), "0");
}

} // namespace
