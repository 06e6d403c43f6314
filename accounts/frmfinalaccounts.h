#pragma once
// frmprofitloosac and frmbalancesheet: a final statement over a period in two grids (fa the
// expenses or liabilities, fa1 the income or assets) with their totals; "Refresh/Print" rebuilds
// and prints on request, and on the profit and loss account posts the profit to "Profit and Loss
// A/c". Enter on a row opens its ledger, or on a stock row the stock summary. The profit and loss
// account also keeps the twelve monthly opening-stock values (frame "Opening - Closing").

#include "accounts/finalaccounts.h"
#include "accounts/statementscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <array>
#include <cstdint>

class FinalAccountsScreen : public StatementScreen {
    Q_OBJECT
public:
    forms::Label *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    forms::Label *lblstock = nullptr;   // what the stock rows value
    forms::CheckBox *chkdtl = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;
    forms::Frame *frmmonth = nullptr, *Frame1 = nullptr;
    grid::FlexGrid *fa = nullptr, *fa1 = nullptr;
    forms::TextBox *txtpurchase = nullptr, *txtsales = nullptr;

    void Form_Load() override;
    void Command1_Click();
    virtual void fillGriddtl();
    void fillGriddtlsave();
    void grid_KeyDown(grid::FlexGrid *g, int &KeyCode);
    void grid_KeyDownEdit(grid::FlexGrid *g, int Row, int Col, int &KeyCode);

protected:
    FinalAccountsScreen(const QString &name, accounts::FinalStatement statement);
    void CreateControls() override;
    accounts::FinalOptions options() const;
    virtual void afterRefresh() {}
    void show(const accounts::FinalAccounts &f);
    accounts::FinalStatement m_statement;
};

class frmprofitloosac : public FinalAccountsScreen {
    Q_OBJECT
public:
    frmprofitloosac();

    forms::TextBox *txtfinal = nullptr;
    forms::CheckBox *Check1 = nullptr;
    forms::Frame *fraopcl = nullptr;
    forms::Label *Label7 = nullptr, *Label8 = nullptr;
    forms::CommandButton *Command2 = nullptr, *Command3 = nullptr;
    // April to March: txtapr .. txtmarch.
    std::array<forms::TextBox *, 12> months{};

    void fillGriddtl() override;
    void Check1_Click();
    void Command2_Click();

protected:
    void CreateControls() override;
    void afterRefresh() override;
};

class frmbalancesheet : public FinalAccountsScreen {
    Q_OBJECT
public:
    frmbalancesheet();
    void fillGriddtl() override;
};
