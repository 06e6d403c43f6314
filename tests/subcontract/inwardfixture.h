#pragma once
// The inward note of returned 57F4 goods on the challan screen's company file (company 3,
// 2010-11): challans stored as the challan save stores them, lines picked and typed through the
// screen, message boxes and lookups answered by a script.

#include "common/dataaccess.h"
#include "subcontract/frminwmain.h"
#include "tests/subcontract/challanfixture.h"

class InwardTest : public ChallanTest {
protected:
    using N = frmInwMain;

    void SetUp() override
    {
        ChallanTest::SetUp();
        setting("nochlninv", "Y");
        setting("C", "N");
        setting("invno", "N");
        // The find frame's default dates: the notes of these tests are of May.
        run::MonthStartDate = rt::Date::fromYmd(2010, 5, 1);
        run::MonthEndDate = rt::Date::fromYmd(2010, 5, 31);
    }

    N &in() { return inDesk ? *inDesk : screen<N>(); }
    N *inDesk = nullptr;

    // A 57F4 challan as its save writes it: lines of (item, quantity, POSRNO), rate 2.5.
    void challan(int entry, int number, const char *date, std::vector<std::tuple<int, double, int>> lines,
                 int party = Precision, int company = 3, const char *pono = "W-9", const char *podate = "2010-03-20")
    {
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, billno, chlndt, entrytype, invtype, partycode, clientcode, "
                     "usercode, processcode) VALUES (?, ?, ?, ?, 'Outward', 'CO', ?, ?, 1, 2)",
                     {entry, number, QString::number(number), date, party, company});
        int srno = 1;
        for (const auto &[item, quantity, posrno] : lines)
            db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, POSRNO, productcode, Quantity, BalQty, outwardpending, "
                         "rem, unitcode, Rate, pono, podate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'N', 1, 2.5, ?, ?)",
                         {entry, number, srno++, posrno, item, quantity, quantity, quantity, pono, podate});
    }
    QStringList pendingOf(int entry)
    {
        QStringList out;
        for (const QStringList &r : rows("select printf('%g', outwardpending) || ' ' || rem from InvDtl where ENTRYNO=? "
                                         "order by srno",
                                         {entry}))
            out << r.at(0);
        return out;
    }

    // ADD, the sub-contractor through its lookup, the sub-contractor's challan number.
    void start(const QString &party = QStringLiteral("Precision"), const QString &challanNo = QStringLiteral("SC-1"))
    {
        N &f = in();
        f.Command1[0]->raiseClick();
        f.dtpgin->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 10)));
        f.dtpchln->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 9)));
        pickInLookup(party);
        f.cmdcustname->raiseClick();
        reactivate(f);
        f.txtchln->setText(challanNo);
    }
    // The cell button of row `row`: the open challan line (or item) of the part number, or of the
    // challan number, or the lookup's first row.
    void pick(int row, const QString &part = QString(), const QString &challanNo = QString())
    {
        N &f = in();
        const bool tracked = UtilitySetting("nochlninv") == QLatin1String("Y");
        dialogs->onModal([part, challanNo, tracked](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
            if (!find.isLoaded())
                return;
            if (!challanNo.isEmpty()) {
                find.TxtFind->setText(challanNo);
            } else if (!part.isEmpty()) {
                find.cmbFind->setListIndex(tracked ? 1 : 0);
                find.TxtFind->setText(part);
            }
            QTest::keyClick(find.TxtFind->inner(), Qt::Key_Return);
        });
        f.fa->Select(row, N::ColChlnNo);
        f.fa->cellButton()->click();
    }
    void cell(grid::FlexGrid &g, int row, int col, const QString &text)
    {
        g.Select(row, col);
        ASSERT_TRUE(g.EditCell());
        g.setEditText(text);
        ASSERT_TRUE(g.commitEdit());
    }
    void quantities(int row, const QString &received, const QString &rejected = QString())
    {
        if (!rejected.isEmpty())
            cell(*in().fa, row, N::ColRejQty, rejected);
        cell(*in().fa, row, N::ColChallanQty, received);
    }
    // SAVE answered Yes, its message seen.
    void saveNote()
    {
        ScreenTest::save(in().Command1[0], {forms::vbYes, forms::vbOK});
    }
    // VIEW with the find frame's criteria as they stand, then the list's row chosen.
    void findNote(int row = 1)
    {
        N &f = in();
        f.Command1[3]->raiseClick();
        f.MSFlexGrid2->Select(row, 1);
        f.findListChoose();
    }
    QStringList cells(int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols)
            out << in().fa->TextMatrix(row, c);
        return out;
    }
};
