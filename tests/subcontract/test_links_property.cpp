// Seeded random sequences through the 57F4 challan and the inward note screens: new challans,
// notes taking part or all of a line back, edits and deletes of both, and the edits a quoted
// challan must refuse. After every step the figures are checked against what the stored notes
// say, by statements written here: each challan line's pending is what it sent less what the
// notes accepted back on it, and Annexure IV, the outward-inward register and the inward pick
// show that same figure.
//
// A fixed seed: sixty steps in the full run (ctest -C Full -L full), a tenth of them every day.
// A longer run:
//   TAVRIN_PROPERTY_SEED=<n> TAVRIN_PROPERTY_STEPS=<n> test_subcontract_property \
//       --gtest_also_run_disabled_tests --gtest_filter='*LongRun*'

#include "tests/subcontract/inwardfixture.h"

#include "jobwork/inoutregister.h"
#include "platform/runtime/functions.h"
#include "subcontract/annexure4.h"
#include "tests/support/propertyrun.h"
#include "tests/support/seededsteps.h"

#include <map>
#include <set>
#include <tuple>

namespace {

using forms::vbNo;
using forms::vbYes;

// A challan line by entry number and item: the steps give each challan an item once.
using LineKey = std::pair<int, int>;

// runSteps draws a kind of step, the step works the real screens through the fixture and returns a
// text saying what it did, and checkFigures then compares the database with sums made here. The
// steps need not know whether a save went through, because the expected figures are read from the
// stored rows and not from what was typed.
class ChallanPropertyTest : public InwardTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that the two dates below stand. Challans are drawn for 1
        // to 28 April 2010, inside the period that checkFigures passes to Annexure IV and the
        // register; a date outside it would be expected there but not listed.
        InwardTest::SetUp();
        run::MonthStartDate = rt::Date::fromYmd(2010, 4, 1);
        run::MonthEndDate = rt::Date::fromYmd(2010, 5, 31);
    }

    // Every choice comes from this one source, so the order of the draws is part of the test: an
    // added, dropped or moved draw changes all later steps of a seed.
    testsupport::SeededSteps steps;
    // Callers pass hi as the last valid index, as in draw(0, size - 1), so a result above hi would
    // read past the end of an array.
    int draw(int lo, int hi) { return steps.draw(lo, hi); }
    // Filled once by readPickStatements and run again after each step, so the check needs no
    // window.
    std::map<int, QString> pickSql;   // the inward pick's statement, by sub-contractor

    struct Party {
        int code;
        const char *search;
    };
    // newNote takes the first entry for Precision and the second for any other party code, so the
    // order matters, and a third party would need a change there.
    const Party parties[2] = {{Precision, "Precision"}, {Kiran, "Kiran"}};
    struct Item {
        int code;
        const char *search, *part;
    };
    // The challan steps find an item by its search text, the note steps by its part number.
    // newChallan counts round this array modulo 3.
    const Item items[3] = {{Shaft, "Shaft", "SH-1"}, {Flange, "Flange", "FL-2"}, {Bush, "Bush", "BU-3"}};

    // What each line must show: sent less what the stored notes accepted back on it.
    std::map<LineKey, double> expectedPending()
    {
        // A note line counts only when sub-contractor, item, entry number, challan number, POSRNO
        // and challan date all agree with the challan line. Only okqty is taken off, not what was
        // rejected: 10 sent with 4 and 3 accepted leaves 3. The ifnull keeps a line without notes
        // at its full quantity, since a sum over no rows is null.
        std::map<LineKey, double> out;
        for (const QStringList &r :
             rows("SELECT d.ENTRYNO, d.productcode, d.Quantity - (SELECT ifnull(sum(g.okqty), 0) FROM GINdetl g, GINHead n "
                  "WHERE n.entryno=g.entryno AND n.Ginno=g.ginno AND n.entrytype='Inward' AND n.supCode=h.partycode "
                  "AND g.materialcode=d.productcode AND g.outentryno=d.ENTRYNO AND g.outchlnno=d.chlnno "
                  "AND g.POSRNO=d.POSRNO AND g.OUTdate=h.chlndt) "
                  "FROM InvDtl d, InvHead h WHERE h.ENTRYNO=d.ENTRYNO AND h.entrytype='Outward' AND h.invtype='CO'"))
            out[{r[0].toInt(), r[1].toInt()}] = r[2].toDouble();
        return out;
    }

    void checkFigures(const std::string &step)
    {
        SCOPED_TRACE(step);
        // Worked out once, so all the checks below are held to the same figures.
        const std::map<LineKey, double> expected = expectedPending();
        // Each line as stored.
        for (const QStringList &r : rows("SELECT d.ENTRYNO, d.productcode, d.outwardpending, d.rem FROM InvDtl d, InvHead h "
                                         "WHERE h.ENTRYNO=d.ENTRYNO AND h.invtype='CO'")) {
            const LineKey k{r[0].toInt(), r[1].toInt()};
            // at() throws for a line that expectedPending did not return. That query also asks for
            // entrytype 'Outward' and this one does not, so a CO challan stored with another entry
            // type would end the test here.
            const double want = expected.at(k);
            EXPECT_DOUBLE_EQ(r[2].toDouble(), want) << "challan entry " << k.first << " item " << k.second;
            // The flag must follow the quantity: a line of 10 with 10 accepted back has 0 pending
            // and rem 'Y', while 1 still out keeps it at 'N'.
            EXPECT_EQ(r[3], want > 0 ? "N" : "Y") << "challan entry " << k.first << " item " << k.second;
        }
        // No note answers a line that is not there.
        EXPECT_EQ(value("SELECT count(*) FROM GINdetl g, GINHead n WHERE n.entryno=g.entryno AND n.Ginno=g.ginno AND "
                        "n.entrytype='Inward' AND NOT EXISTS (SELECT 1 FROM InvDtl d, InvHead h WHERE "
                        "h.ENTRYNO=d.ENTRYNO AND h.invtype='CO' AND d.ENTRYNO=g.outentryno AND d.chlnno=g.outchlnno "
                        "AND d.productcode=g.materialcode AND d.POSRNO=g.POSRNO AND h.chlndt=g.OUTdate "
                        "AND h.partycode=n.supCode)"),
                  "0");

        // Annexure IV: sent less accepted back, by challan number and item.
        subcontract::FillAnnexureIV(db(), 3, rt::Date::fromYmd(2010, 4, 1), rt::Date::fromYmd(2010, 5, 31));
        // The annexure's rows are matched by challan number, not entry number, so the figures are
        // keyed again. Two challans sharing a number and an item would fall into one key.
        std::map<std::pair<QString, int>, double> byNumber;
        for (const QStringList &r : rows("SELECT h.chlnno, d.ENTRYNO, d.productcode FROM InvDtl d, InvHead h WHERE "
                                         "h.ENTRYNO=d.ENTRYNO AND h.invtype='CO'"))
            byNumber[{r[0], r[2].toInt()}] = expected.at({r[1].toInt(), r[2].toInt()});
        const std::vector<QStringList> annexure = rows("SELECT a2, a131, a281 - ifnull(a261, 0) FROM tmpcommen");
        // Compared before the loop, because the lookup there uses operator[], which adds a key it
        // does not find and would change the size.
        EXPECT_EQ(annexure.size(), byNumber.size());
        for (const QStringList &r : annexure) {
            // A row for an unknown challan or item gets 0 as its expected figure, so it fails on
            // its balance if that is not zero, and otherwise shows only in the count above.
            const double want = byNumber[std::make_pair(r[0], r[1].toInt())];
            EXPECT_DOUBLE_EQ(r[2].toDouble(), want) << "Annexure IV, challan " << r[0].toStdString();
        }

        // The outward-inward register: each line's last balance.
        jobwork::FillOutwardInward(db(), {.company = 3, .from = rt::Date::fromYmd(2010, 4, 1),
                                          .to = rt::Date::fromYmd(2010, 5, 31)},
                                   false);
        // Rows come in seq order and each overwrites the one before for its line, so what stays is
        // the last balance. Without the ORDER BY an earlier balance could be the one compared.
        std::map<LineKey, double> register_;
        for (const QStringList &r : rows("SELECT a101, productcode, a191 FROM tmpcommenOUTIN ORDER BY seq"))
            register_[{r[0].toInt(), r[1].toInt()}] = r[2].toDouble();
        // Equal sizes, together with at() throwing on an unknown line below, mean that the
        // register holds exactly the expected lines.
        EXPECT_EQ(register_.size(), expected.size());
        for (const auto &[k, balance] : register_)
            EXPECT_DOUBLE_EQ(balance, expected.at(k)) << "register, challan entry " << k.first << " item " << k.second;

        // The inward pick offers each line still out, with what is out.
        std::map<LineKey, double> offered;
        // Columns 10, 7 and 9 of the pick's statement are read as entry number, item and quantity
        // out. These positions must follow any change to its select list.
        for (const auto &[party, sql] : pickSql)
            for (const QStringList &r : rows(sql))
                offered[{r[10].toInt(), r[7].toInt()}] = r[9].toDouble();
        // Lines with nothing left are dropped, so a finished line that is still offered fails, as
        // does an open one that is missing. The maps compare doubles exactly, which holds because
        // the steps enter whole quantities.
        std::map<LineKey, double> out;
        for (const auto &[k, pending] : expected)
            if (pending > 0)
                out[k] = pending;
        EXPECT_EQ(offered, out) << "the inward pick";
    }

    // The inward pick's own statement for each sub-contractor, read from the window it opens.
    void readPickStatements()
    {
        // Runs before the first step, and the texts are reused to the end, so a statement may
        // depend on the sub-contractor but not on what was stored when it was read.
        N &f = in();
        for (const Party &p : parties) {
            f.Command1[0]->raiseClick();
            pickInLookup(QString::fromLatin1(p.search));
            f.cmdcustname->raiseClick();
            reactivate(f);
            QString sql;
            // Set up before the cell button is clicked, because the click opens the window modally
            // and returns only after this has run. It holds sql by reference, which is therefore
            // filled by the time of the assertion below.
            dialogs->onModal([&sql](forms::Form &form) {
                auto &find = static_cast<FrmFind &>(form);
                sql = find.LookupSql;
                QCoreApplication::processEvents();
                find.Form_Activate();
                // The window may have unloaded itself on activation, so Escape goes only to one
                // that is still open.
                if (find.isLoaded())
                    QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
            });
            f.fa->Select(1, N::ColChlnNo);
            f.fa->cellButton()->click();
            // A failed ASSERT leaves this function only, not its caller; runSteps checks the
            // number of statements for that reason.
            ASSERT_FALSE(sql.isEmpty());
            pickSql[p.code] = sql;
            f.Command1[5]->raiseClick();
            dialogs->clear();
        }
    }

    // The challans (entry numbers) and whether notes quote them.
    std::vector<int> challans() { return ints("SELECT ENTRYNO FROM InvHead WHERE invtype='CO' ORDER BY ENTRYNO"); }
    // Reads the first column only. A null or other text that is no number would come out as 0, so
    // editChallan leaves null entry numbers out in its query.
    std::vector<int> ints(const QString &sql)
    {
        std::vector<int> out;
        for (const QStringList &r : rows(sql))
            out.push_back(r[0].toInt());
        return out;
    }
    // Looser than the match in expectedPending: one note line with this entry number is enough,
    // whatever its item, POSRNO or quantity.
    bool quoted(int entry)
    {
        return value("SELECT count(*) FROM GINdetl WHERE outentryno=?", {entry}) != "0";
    }
    // The find list's row of a challan or note, by its entry number in the hidden first column.
    int listRow(grid::FindGrid &list, int entry)
    {
        // Starts below the heading rows, whose text would otherwise be read as entry 0.
        for (int r = list.FixedRows(); r < list.Rows(); ++r)
            if (list.TextMatrix(r, 0).toInt() == entry)
                return r;
        return -1;
    }
    // The find list's row of the entry chosen; false when the list does not hold it.
    template <class Screen>
    bool showListed(Screen &f, int entry)
    {
        f.Command1[3]->raiseClick();
        const int r = listRow(*f.MSFlexGrid2, entry);
        if (r < 0)
            return false;
        f.MSFlexGrid2->Select(r, 1);
        f.findListChoose();
        return true;
    }
    // Checks also that the screen really shows the chosen entry, so that an edit or delete cannot
    // fall on another challan.
    bool showChallan(int entry) { return showListed(ch(), entry) && rt::Val(ch().txtentryno->Text()) == entry; }
    bool showNote(int entry) { return showListed(in(), entry); }
    template <class Screen>
    void cancelEntry(Screen &f)
    {
        // The button is pressed only while it reads CANCEL, so a step can call this at its end
        // whether or not the save has already closed the entry.
        if (f.Command1[5]->Caption() == QLatin1String("CANCEL"))
            f.Command1[5]->raiseClick();
    }
    void cancelChallan() { cancelEntry(ch()); }
    void cancelNote() { cancelEntry(in()); }

    // ---- The steps ----------------------------------------------------------------------------

    std::string newChallan()
    {
        R &f = ch();
        const Party &p = parties[draw(0, 1)];
        const int day = draw(1, 28);
        startChallan(QString::fromLatin1(p.search), rt::Date::fromYmd(2010, 4, day));
        // Following items are taken in a circle, so two lines never hold the same item: first 2
        // with count 2 gives Bush and then Shaft. LineKey relies on this.
        const int first = draw(0, 2), count = draw(1, 2);
        std::string what = "new challan of " + std::string(p.search) + " on " + std::to_string(day) + "/04:";
        for (int i = 0; i < count; ++i) {
            const Item &it = items[(first + i) % 3];
            const int qty = draw(1, 20);
            addLine(i + 1, QString::fromLatin1(it.search), QString::number(qty));
            what += " " + std::to_string(qty) + " " + it.part;
        }
        save();
        cancelChallan();
        (void)f;
        return what;
    }

    std::string newNote()
    {
        N &f = in();
        // Mostly a line still out, picked by its part number; now and then any.
        const std::vector<QStringList> out = rows("SELECT h.partycode, p.PartNo FROM InvDtl d, InvHead h, ProductMaster p "
                                                  "WHERE h.ENTRYNO=d.ENTRYNO AND h.invtype='CO' AND d.rem='N' AND "
                                                  "p.productcode=d.productcode ORDER BY d.ENTRYNO, d.srno");
        // With nothing out, the draw is skipped and any is true; otherwise one time in five the
        // party and item are drawn freely, which may well find nothing to take back.
        const bool any = out.empty() || draw(0, 4) == 0;
        const QStringList line = any ? QStringList() : out[std::size_t(draw(0, int(out.size()) - 1))];
        const Party &p = any ? parties[draw(0, 1)] : line[0].toInt() == Precision ? parties[0] : parties[1];
        start(QString::fromLatin1(p.search), QStringLiteral("SC-%1").arg(draw(1, 999)));
        pick(1, any ? QString::fromLatin1(items[draw(0, 2)].part) : line[1]);
        const double open = rt::Val(f.fa->TextMatrix(1, N::ColBalQty));
        const std::string part = f.fa->TextMatrix(1, N::ColPartNo).toStdString();
        // A free choice can leave the row without a part or a balance. The entry is then given up,
        // since there is no quantity to draw from.
        if (part.empty() || open <= 0) {
            cancelNote();
            return "no note: nothing out with " + std::string(p.search);
        }
        const bool whole = draw(0, 2) == 0;
        // A third of the notes take all that is open, to reach the point where a line closes; the
        // others take from 1 up to the whole.
        const int back = whole ? int(open) : draw(1, std::max(1, int(open)));
        const int rejected = draw(0, 3) == 0 ? 1 : 0;
        // The quantity entered includes the rejected piece: 5 back with 1 rejected is entered as 6
        // and 1.
        quantities(1, QString::number(back + rejected), rejected ? QStringLiteral("1") : QString());
        saveNote();
        cancelNote();
        return "note of " + std::string(p.search) + " taking " + std::to_string(back) + " of " + part + " back (" +
               std::to_string(rejected) + " rejected)";
    }

    std::string editOrDeleteNote()
    {
        const std::vector<int> notes = ints("SELECT entryno FROM GINHead WHERE entrytype='Inward' ORDER BY entryno");
        if (notes.empty())
            return "no note to edit";
        const int entry = notes[std::size_t(draw(0, int(notes.size()) - 1))];
        N &f = in();
        if (!showNote(entry))
            return "note not listed";
        // One time in three the note is deleted, which must give its quantity back to the challan
        // line.
        if (draw(0, 2) == 0) {
            pressAnswering(f.Command1[2], {vbYes});
            cancelNote();
            return "note " + std::to_string(entry) + " deleted";
        }
        f.Command1[1]->raiseClick();
        // Drawn without looking at what is open, so it can ask for more than the line has left.
        // Whether the screen takes it or not, the stored note decides the expected figure.
        // Rejected is set to 0, so no earlier rejection stays in the edited line.
        const int qty = draw(1, 12);
        cell(*f.fa, 1, N::ColRejQty, QStringLiteral("0"));
        cell(*f.fa, 1, N::ColChallanQty, QString::number(qty));
        saveNote();
        cancelNote();
        return "note " + std::to_string(entry) + " edited to " + std::to_string(qty);
    }

    std::string editChallan()
    {
        const std::vector<int> all = challans();
        if (all.empty())
            return "no challan to edit";
        // Mostly one the notes quote: the edits it must refuse.
        const std::vector<int> answered =
            ints("SELECT DISTINCT outentryno FROM GINdetl WHERE outentryno IS NOT NULL ORDER BY 1");
        // Once notes exist, two edits in three go to a quoted challan; the rest are drawn from all
        // challans and may be quoted too.
        const std::vector<int> &from = !answered.empty() && draw(0, 2) != 0 ? answered : all;
        const int entry = from[std::size_t(draw(0, int(from.size()) - 1))];
        R &f = ch();
        if (!showChallan(entry))
            return "challan not listed";
        const bool isQuoted = quoted(entry);
        f.Command1[1]->raiseClick();
        const int kind = draw(0, 4);
        std::string what = "challan " + std::to_string(entry) + (isQuoted ? " (quoted)" : "") + ": ";
        switch (kind) {
        case 0:
            f.DTPCust->setValue(rt::Variant(rt::Date::fromYmd(2010, 4, draw(1, 28))));
            what += "new date";
            break;
        case 1: {
            f.fa->Select(1, R::ColQty);
            // The answer is queued before the key is sent, because the question comes up while
            // KeyDown is running.
            dialogs->answer(vbYes);
            int key = forms::vbKeyDelete;
            f.fa->KeyDown(key, 0);
            what += "first line removed";
            break;
        }
        case 2: {
            const Item &it = items[draw(0, 2)];
            pickItem(1, QString::fromLatin1(it.search));
            what += std::string("first line's item ") + it.part;
            break;
        }
        case 3:
            setCell(1, R::ColPoSrNo, QString::number(draw(1, 4)));
            what += "first line's POSRNO";
            break;
        default:
            setCell(1, R::ColQty, QString::number(draw(1, 25)));
            what += "first line's quantity";
            break;
        }
        // Two lines of one item would share one figure; the steps keep an item once a challan.
        const bool twice = f.fa->Rows() > 2 && !f.fa->TextMatrix(2, R::ColPartNo).isEmpty() &&
                           f.fa->TextMatrix(1, R::ColPartNo) == f.fa->TextMatrix(2, R::ColPartNo);
        if (twice) {
            cancelChallan();
            return what + ", cancelled";
        }
        // The edits so far are only on the screen, so this is still the stored state, kept to show
        // that a refused save wrote nothing. The date is read apart because it lies in InvHead.
        const std::vector<QStringList> before = rows("SELECT * FROM InvDtl WHERE ENTRYNO=? ORDER BY srno", {entry});
        const QString dateBefore = value("SELECT chlndt FROM InvHead WHERE ENTRYNO=?", {entry});
        // Cleared just before the save, so that prompts() below returns what this save said and
        // nothing from the editing.
        dialogs->clear();
        pressAnswering(f.Command1[0], {vbYes, forms::vbOK, vbNo});
        const QStringList said = prompts();
        if (said.contains(QStringLiteral("You Have Related Record To This In Another Record. Delete Those First."))) {
            // A refusal is right only for a quoted challan. The reverse is not demanded: a quoted
            // challan may be saved, and checkFigures then judges whether its notes still match
            // their lines.
            EXPECT_TRUE(isQuoted) << what;
            EXPECT_EQ(rows("SELECT * FROM InvDtl WHERE ENTRYNO=? ORDER BY srno", {entry}), before) << what;
            EXPECT_EQ(value("SELECT chlndt FROM InvHead WHERE ENTRYNO=?", {entry}), dateBefore) << what;
            what += ", refused";
        } else if (said.filter(QStringLiteral("Updated Successfully")).size() == 1) {
            what += ", saved";
        } else {
            // The checks before the write (a challan left without lines).
            EXPECT_EQ(rows("SELECT * FROM InvDtl WHERE ENTRYNO=? ORDER BY srno", {entry}), before) << what;
            what += ", checks said " + said.join(QLatin1Char('|')).toStdString();
        }
        cancelChallan();
        return what;
    }

    std::string deleteChallan()
    {
        const std::vector<int> all = challans();
        if (all.empty())
            return "no challan to delete";
        const int entry = all[std::size_t(draw(0, int(all.size()) - 1))];
        R &f = ch();
        if (!showChallan(entry))
            return "challan not listed";
        // Read before the delete, as it decides the outcome: a quoted challan must keep its head
        // row, and any other must lose it.
        const bool isQuoted = quoted(entry);
        pressAnswering(f.Command1[2], {vbYes});
        EXPECT_EQ(value("SELECT count(*) FROM InvHead WHERE ENTRYNO=?", {entry}), isQuoted ? "1" : "0");
        cancelChallan();
        return "challan " + std::to_string(entry) + (isQuoted ? " kept, quoted" : " deleted");
    }

    void runSteps(unsigned seed, int count)
    {
        readPickStatements();
        // Stops here if a statement could not be read; otherwise the pick would be compared
        // without that sub-contractor's lines.
        ASSERT_EQ(pickSql.size(), 2u);
        steps.run(
            seed, count,
            [this] {
                dialogs->clear();
                // Out of ten draws, 0 to 2 make a challan, 3 to 5 a note, 6 edits or deletes a
                // note, 7 and 8 edit a challan and 9 deletes one, so documents are made faster
                // than they go.
                const int kind = draw(0, 9);
                if (kind < 3)
                    return newChallan();
                if (kind < 6)
                    return newNote();
                if (kind < 7)
                    return editOrDeleteNote();
                if (kind < 9)
                    return editChallan();
                return deleteChallan();
            },
            [this](const std::string &step) { checkFigures(step); }, [this] { return HasFailure(); });
    }
};

TEST_F(ChallanPropertyTest, EveryStepKeepsEachLinesPendingAsTheStoredNotesSayEverywhere)
{
    runSteps(94, testsupport::propertyDocuments(60));
    // The short daily run has too few steps to promise every kind, so the counts below are left to
    // the full run.
    if (!testsupport::fullPropertyRun())
        return;
    // The sixty steps of this seed reach each kind of step.
    EXPECT_GT(steps.tookPlace("new challan"), 0);
    // These look for pieces of the texts the steps return, so a reworded text must be changed here
    // too. After a change in the draws, seed 94 may no longer reach every kind and another seed
    // may be needed.
    EXPECT_GT(steps.tookPlace("note of"), 0);
    EXPECT_GT(steps.tookPlace(" edited to "), 0);
    EXPECT_GT(steps.tookPlace("(quoted): "), 0);
    EXPECT_GT(steps.tookPlace(", refused"), 0);
    EXPECT_GT(steps.tookPlace(" deleted"), 0);
}

// The DISABLED_ prefix keeps this out of ordinary runs. It does not ask which kinds of step took
// place, since that depends on the seed and length given.
TEST_F(ChallanPropertyTest, DISABLED_LongRun)
{
    runSteps(testsupport::SeededSteps::seedFromEnvironment(1), testsupport::SeededSteps::stepsFromEnvironment(400));
}

} // namespace
