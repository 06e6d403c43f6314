#pragma once
// frminventryitem, "Stock Statement": every stock view and the ledger views of the accounts. The
// frame carries the options of every view, the period, the name box, the grid fa and the value
// frame. Here: the ledger detail (ledgerdtl), the group ledger (ledgerdtlgroup) and the grid's
// drill-down; the item movement ledger (itemdtl) in frminventryitem_movement.cpp, the stock and
// group summaries (summery) in frminventryitem_summary.cpp, the vendor-wise views (partyitem) in
// frminventryitem_vendor.cpp and the purchase versus issue statement (issuetoproduction) in
// frminventryitem_issue.cpp.
//
// The views write the work table tmpcommenLEDGER, list it in fa (columns 0-8: date, "Type &
// billno", particulars, Debit, Credit, two spare, the document kind and its entry number), total
// it into the value frame and offer its print on "rptinventryitemwiseledger.rpt".

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>
#include <utility>
#include <vector>

class frminventryitem : public forms::Form {
    Q_OBJECT
public:
    frminventryitem();

    forms::Frame *Frame2 = nullptr, *FRAMHEDER = nullptr, *Frame4 = nullptr, *framData = nullptr, *Frame1 = nullptr;
    forms::OptionButton *optsummary = nullptr, *optgroup = nullptr, *optitemdtl = nullptr, *optparty = nullptr;
    forms::OptionButton *optissutoproduction = nullptr, *optparydtl = nullptr, *optledgergroup = nullptr;
    forms::CheckBox *optsummaryall = nullptr;
    forms::CommandButton *cmdShow = nullptr, *Command2 = nullptr;
    forms::DTPicker *dtfrom = nullptr, *dtto = nullptr;
    forms::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr;
    forms::TextBox *txtdata = nullptr, *txtProductmaster = nullptr, *TXTPRODUCTDESC = nullptr;
    forms::Frame *fraqty = nullptr, *fravalue = nullptr;
    forms::TextBox *txtoping = nullptr, *txtrec = nullptr, *txtiss = nullptr, *txtcloqty = nullptr;
    forms::Label *Label4 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label9 = nullptr;
    forms::Label *Label8 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    forms::TextBox *txtdroping = nullptr, *txtcroping = nullptr, *txtrecvalue = nullptr, *txtissuvalue = nullptr;
    forms::TextBox *txtdrclosing = nullptr, *txtbalvalue = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;

    // The running serial number of the work table's rows, and the grid's totals.
    double RowSerial = 0;
    double PendingRowCount = 0;
    double ReceivedTotal = 0;
    double IssuedTotal = 0;
    double ReceivedValueTotal = 0;
    double IssuedValueTotal = 0;
    double OpeningQuantity = 0;
    double NegativeOpeningQuantity = 0;

    void Form_Load() override;
    void Form_Resize() override;

    void CLIEARTEXT();
    void checkdateyeare();
    void cmdShow_Click();
    void Command2_Click();
    void StockGridDrillDown(int row, int col, int keyCode);

public slots:
    // The public views, called by name by the launchers and the statements' drill-downs.
    void ledgerdtl();
    void ledgerdtlgroup();
    void itemdtl();
    void summery();
    void partyitem();
    void issuetoproduction();

protected:
    void CreateControls() override;

private:
    void chooseOption(forms::OptionButton *option);
    void txtdata_KeyPress(int &keyAscii);
    void txtProductmaster_KeyPress(int &keyAscii);
    void Form_KeyPress(int &KeyAscii) override;
    bool lookup(const char *sql, const std::vector<std::pair<const char *, int>> &columns);
    void gatherMovement(std::int32_t item);
    void listMovement();
    void listWorkRows(const char *table, bool hideKindColumns);
    QString periodFormula(const rt::Date &to, const QString &tail = QString()) const;
    void printStatement(const char *file, const QStringList &formulas);
    void summaryHeader();
    static QString partNumber(std::int32_t item);
    void partyitemsum();
    void gridCellMoved(int oldRow, int oldCol, int newRow, int newCol);
    void beginView();
    void endView();
    void progress(int step);
    void fillGridFromWorkTable();
    void showClosing(double closing);
    bool askPreview();
    void runPrint(const QString &windowTitle);
    // A formula of a ledger's print: its index, and the box whose text follows `name` and "=".
    struct LedgerFormula {
        int index;
        const char *name;
        forms::TextBox *box;
    };
    // The ledger print of the party in txtdata for the period, its totals in the formulas given
    // (set in list order), in a window of the title.
    void printLedger(const QString &windowTitle, std::initializer_list<LedgerFormula> totals);
};
