#pragma once
// The goods inward screen on the supplier order fixture's company file: order 45 of Steel
// Traders (entry 678, 15/06/2012: 10 of RM-10 at 12.5 and 5 of RM-20 at 40) stored and
// released, notes against orders (chkwithoutpo "N") of released orders only (A "Y"), the month
// June 2012.

#include "purchase/frmginentry.h"
#include "tests/purchase/supplierorderfixture.h"

class GoodsInwardTest : public SupplierOrderTest {
protected:
    void SetUp() override
    {
        SupplierOrderTest::SetUp();
        run::MonthStartDate = rt::Date::fromYmd(2012, 6, 1);
        run::MonthEndDate = rt::Date::fromYmd(2012, 6, 30);
        setting("A", "Y");
        setting("chkwithoutpo", "N");
        storedOrder();
        db().execute("UPDATE POHeader SET poactive='Y'");
    }

    frmGINEntry &gin() { return screen<frmGINEntry>(); }

    // ADD, the supplier through the lookup and the challan.
    void startNote(const QString &supplier, const QString &challan)
    {
        frmGINEntry &f = gin();
        f.Command1[0]->raiseClick();
        pickInLookup(supplier);
        f.cmdcustname->raiseClick();
        f.txtChallnNo->setText(challan);
        f.dtpgindt->setValue(rt::Variant(rt::Date::fromYmd(2012, 6, 20)));
    }
    // An open order line (or, without orders, an item) picked into the row by its part number.
    void pickLine(int row, const QString &partNo, QString *sql = nullptr)
    {
        frmGINEntry &f = gin();
        f.fa->Select(row, frmGINEntry::ColItemCode);
        pickInLookup(partNo, nullptr, sql);
        f.fa->cellButton()->click();
    }
    void setCell(int row, int col, const QString &text)
    {
        editCell(gin().fa, row, col, text);
    }
    void receive(int row, const QString &partNo, const QString &received, const QString &rejected = QString())
    {
        pickLine(row, partNo);
        setCell(row, frmGINEntry::ColChlnQty, received);
        if (!rejected.isNull())
            setCell(row, frmGINEntry::ColRejQty, rejected);
    }
    // SAVE answered Yes, its success seen, and No to the preview.
    void saveNote()
    {
        ScreenTest::save(gin().Command1[0]);
    }
    // A note received through the screen: the lines (part number, received) of order 45.
    int note(const QString &challan, const std::vector<std::pair<QString, QString>> &lines)
    {
        startNote("Steel", challan);
        int row = 1;
        for (const auto &[part, received] : lines)
            receive(row++, part, received);
        saveNote();
        return value("select max(entryno) from GINHead").toInt();
    }
    // VIEW with the find frame's criteria as they are, then the note of this entry chosen.
    void showNote(int entry)
    {
        frmGINEntry &f = gin();
        f.Command1[3]->raiseClick();
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            if (f.MSFlexGrid2->TextMatrix(r, 0) == QString::number(entry)) {
                f.MSFlexGrid2->Select(r, 1);
                f.findListChoose();
                return;
            }
        ADD_FAILURE() << "note " << entry << " is not in the find list";
    }
    void editNote(int entry)
    {
        showNote(entry);
        gin().Command1[1]->raiseClick();
    }
};
