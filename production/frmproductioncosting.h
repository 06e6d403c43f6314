#pragma once
// frmproductioncosting: the period cost summary. Sales, finished and semi-finished production,
// purchases and the direct-expense vouchers of the company between two dates, recomputed at
// every change of either date and when the screen opens. It writes and prints nothing.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

class frmproductioncosting : public forms::Form {
    Q_OBJECT
public:
    frmproductioncosting();

    forms::DTPicker *dtfrom = nullptr;         // "From Date"
    forms::DTPicker *dtto = nullptr;           // "To Date"
    forms::TextBox *txtbasicsale = nullptr;    // "Basic Sale"
    forms::TextBox *txtwip = nullptr;          // "FG / WIP"
    forms::TextBox *txtbasicwip = nullptr;     // "Basic Sale+FG / WIP"
    forms::TextBox *txtrmcunsum = nullptr;     // "RM Consumtion ": semi-finished goods
    forms::TextBox *txtpurchase = nullptr;     // "Purchase"
    grid::FlexGrid *fa = nullptr;              // the direct-expense vouchers
    forms::TextBox *txtTotal = nullptr;        // "Total"
    forms::CommandButton *cmdClose = nullptr;  // "C&lose": the screen has nothing else to press

    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    // Every figure and the voucher list of the period, then the total.
    void recompute();
    void calTotal();
};
