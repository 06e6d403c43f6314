/*
 * Shows sales, stock, purchase and expense figures for a range of dates. Loading the form or
 * changing either date runs recompute, which fetches one cost summary, fills the five boxes and
 * the expense grid, and ends with calTotal. calTotal adds up the amounts as they stand in the
 * grid, and a click on the grid runs it alone. Runtime errors in these steps are caught and shown
 * as messages.
 */
#include "production/frmproductioncosting.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/inpututils.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/costing.h"
#include "state/runstate.h"

frmproductioncosting::frmproductioncosting() : Form(QStringLiteral("frmproductioncosting")) {}

void frmproductioncosting::CreateControls()
{
    setCaption(QStringLiteral("frmproductioncosting"));
    setDesignSize(9600, 8400);
    // Makes a caption that no field refers to. It sits 30 units below the given top, so callers
    // pass the same top for a caption and its box.
    auto label = [this](const char *text, double left, double top, double width) {
        forms::Label *l = make<forms::Label>(QString());
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top + 30, width, 285);
    };
    label("From Date", 240, 240, 1100);
    make(dtfrom, QStringLiteral("dtfrom"))->Move(1400, 240, 1800, 315);
    dtfrom->setFormat(forms::dtpCustom);
    dtfrom->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    label("To Date", 3500, 240, 900);
    make(dtto, QStringLiteral("dtto"))->Move(4500, 240, 1800, 315);
    dtto->setFormat(forms::dtpCustom);
    dtto->setCustomFormat(QStringLiteral("dd/MM/yyyy"));

    const char *captions[] = {"Basic Sale", "FG / WIP", "Basic Sale+FG / WIP", "RM Consumtion ", "Purchase"};
    // Holds the addresses of the member pointers, so that make can set each field inside the loop.
    // The three arrays run in parallel: entry 2 pairs the third caption with txtbasicwip, at top
    // 800 + 2 * 420 = 1640.
    forms::TextBox **boxes[] = {&txtbasicsale, &txtwip, &txtbasicwip, &txtrmcunsum, &txtpurchase};
    const char *names[] = {"txtbasicsale", "txtwip", "txtbasicwip", "txtrmcunsum", "txtpurchase"};
    for (int i = 0; i < 5; ++i) {
        label(captions[i], 240, 800 + i * 420, 2200);
        make(*boxes[i], QString::fromLatin1(names[i]))->Move(2500, 800 + i * 420, 2000, 315);
    }
    make(fa, QStringLiteral("fa"))->Move(240, 3000, 9000, 4200);
    fa->setCols(4);
    fa->setRows(1);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    const char *heads[] = {"Sr.No.", "NAME", "NARRATION", "AMOUNT"};
    const double widths[] = {645, 3180, 3510, 1155};
    for (int c = 0; c < 4; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(heads[c]));
        fa->setColWidth(c, widths[c]);
    }
    fa->setColFormat(3, QStringLiteral("####.###"));
    label("Total", 5800, 7400, 900);
    make(txtTotal, QStringLiteral("txtTotal"))->Move(6800, 7400, 2400, 315);
    make(cmdClose, QStringLiteral("cmdClose"))->Move(240, 7350, 1500, 450);
    cmdClose->setCaption(QStringLiteral("C&lose"));
    cmdClose->Click = [this] { Unload(); };

    // Connected after the boxes and the grid exist, because recompute and calTotal write to them
    // without checking for null.
    dtfrom->Change = [this] { recompute(); };
    dtto->Change = [this] { recompute(); };
    fa->Click = [this] { calTotal(); };
}

void frmproductioncosting::Form_Load()
{
    try {
        PrepareForm(*this);
        dtfrom->setValue(rt::Date::today());
        dtto->setValue(rt::Date::today());
        // Called outright, so the first figures do not depend on whether setting the dates raises
        // Change.
        recompute();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmproductioncosting::Form_Resize() { ResizeFormControls(*this); }

void frmproductioncosting::recompute()
{
    try {
        const costing::CostSummary s =
            costing::costSummary(run::CompanyConnection(), run::CompanyCode, dtfrom->date(), dtto->date());
        txtbasicsale->setText(rt::CStr(s.sales));
        txtwip->setText(rt::CStr(s.finished));
        // Adds the two boxes filled just above, so they must be set first. Sales of 1500 and
        // finished goods of 250 give 1750.
        txtbasicwip->setText(rt::CStr(NumericValue(txtbasicsale->Text()) + NumericValue(txtwip->Text())));
        txtrmcunsum->setText(rt::CStr(s.semiFinished));
        txtpurchase->setText(rt::CStr(s.purchase));
        // Cuts the grid back to its heading row; otherwise the expenses of the previous range
        // would stay above the new ones.
        fa->setRows(1);
        int n = 0;
        for (const costing::Expense &e : s.expenses) {
            // The row count before growing is the index of the new row: with only the heading
            // there, Rows() is 1 and the first expense goes into row 1.
            const int r = fa->Rows();
            fa->setRows(r + 1);
            fa->setTextMatrix(r, 0, QString::number(++n));
            fa->setTextMatrix(r, 1, e.name);
            fa->setTextMatrix(r, 2, e.narration);
            fa->setTextMatrix(r, 3, rt::CStr(e.amount));
        }
        // The total follows the list it sums.
        calTotal();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmproductioncosting::calTotal()
{
    try {
        double sum = 0;
        // Starts at 1 to skip the heading row. With no expenses the loop does not run and the
        // total is made from 0.
        for (int r = 1; r < fa->Rows(); ++r)
            sum += NumericValue(fa->TextMatrix(r, 3));
        txtTotal->setText(costing::totalText(sum));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
