#pragma once
// frmPOIssue: the firm's purchase orders to its suppliers ("IPO"). An order is entered with its
// lines, numbered within the year, found again, changed, deleted, released by an administrator
// and printed. Goods inward receives against its open lines.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (the find frame; it keeps its
// caption while button 5 reads "CANCEL"), 4 "PRINT", 5 "EXIT"/"CANCEL"; 6 "SEARCH" and 7 "CLOSE"
// stand in the find frame. A save writes the head, the lines and every open line's balance in one
// transaction, the entry number (and with automatic numbering the order number) taken inside it.

#include "purchase/supplierorderscreen.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class frmPOIssue : public SupplierOrderScreen {
    Q_OBJECT
public:
    frmPOIssue();

    // Columns of the line grid fa; ColSerial (hidden) keeps a stored line's serial.
    enum GridColumn {
        ColPartNo = 0, ColDescription = 1, ColGrade = 2, ColQty = 3, ColUnit = 4, ColRate = 5, ColDisc = 6,
        ColAmount = 7, ColClose = 8, ColSerial = 9, GridColumns = 10,
    };


    // The header frame.
    forms::ComboBox *cmbcustname = nullptr;
    forms::TextBox *txtEntryno = nullptr;
    forms::CommandButton *cmdNewCust = nullptr;
    forms::CommandButton *cmdnewitem = nullptr;
    forms::CheckBox *CheckBox1 = nullptr;

    // The detail frame: the lines, the floating size box, the terms frame and the total.
    forms::TextBox *cmbTax = nullptr;

    // Read when the screen loads; the supplier and the requisition the entry holds.
    QString PartyType = QStringLiteral("Supplier");
    std::int32_t SupplierCode = 0;
    std::int32_t RequisitionEntry = 0;

    void Form_Load() override;

    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    bool validate() override;
    bool saverecord();
    void fillGrid();
    bool showrecord(const QString &query, const data::Params &params);
    void FillGirdCombo();
    void calTotal() override;
    void fillList() override { fillGrid(); }
    void printPO();
    void Command5_Click();

    // The lookups and the list, as the user's keys and clicks reach them.
    void supplierLookup();
    void taxLookup();
    void requisitionPick();
    void itemLookup(int row);
    void findListChoose();

    // A line's amount: quantity times rate, less the discount percent of that.
    static double lineAmount(double quantity, double rate, double discount);
    // The tax of a total at a ledger's rate, to whole rupees (half to even).
    static double taxAmount(double total, double rate);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;

private:
    struct Line {
        int row = 0;
        double srno = 0;
        std::int32_t item = 0;
        std::int32_t unit = 0;
        QString grade;
        double quantity = 0, rate = 0, discount = 0, amount = 0;
        QString rem;
    };
    // The order as a save writes it, worked out from the screen in one pass.
    struct Order {
        QString number;
        std::int32_t supplier = 0;
        std::int32_t taxLedger = 0;
        double total = 0;
        double tax = 0;
        std::vector<Line> lines;
    };

    void buildHeader();
    void buildDetail();
    void buildTerms();
    void buildFind();
    void attachKeys();

    Order readOrder() const;
    entry::Fields headFields();
    std::int32_t partyCode(const QString &name) const;
    double ledgerRate(const QString &ledgerName) const;
    // The number is used: by this supplier in any year, or by anyone within the year.
    bool duplicateNumber(data::Connection &connection, const QString &number, std::int32_t supplier) const;
    // Why an edit may not be written: it changes what goods inward quotes. Empty when it may.
    QString quotedRefusal(data::Connection &connection, const Order &order) const;

    void gridAfterEdit(int row, int col) override;
    void chainKeyPress(forms::Control *field, int &KeyAscii);
    void chainKeyDown(forms::Control *field, int &KeyCode);
    void supplierListChanged();

    std::optional<Order> m_saving;   // the order being written, between saverecord and writeLines
    std::int32_t m_takenEntry = 0;
    QString m_takenNumber;
};
