#pragma once
// FrmSubContractPo: work orders to sub-contractors ("SPO" in the order tables). A work order sends
// the lines of a customer's order ("EI") to a sub-contractor with grade, process, weight and rate;
// its head keeps the customer's party code in `clientcode` and the customer's order number in
// `requentryno`, which the 57F4 challans and job-work registers read.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT", 5 "EXIT"/"CANCEL";
// 6 "SEARCH" and 7 "CLOSE" stand in the find frame. Every press locks the number box `txtPO`; only
// ADD opens it again. A save writes head and lines in one transaction, the entry number taken
// inside it.

#include "purchase/supplierorderscreen.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class FrmSubContractPo : public SupplierOrderScreen {
    Q_OBJECT
public:
    FrmSubContractPo();

    // Columns of the line grid fa.
    enum GridColumn {
        ColItem = 0, ColDescription = 1, ColGrade = 2, ColQty = 3, ColUnit = 4, ColKg = 5, ColRate = 6,
        ColProcess = 7, ColAmount = 8, ColOD = 9, ColID = 10, ColTHK = 11, ColSize = 12, ColRawSize = 13,
        GridColumns = 14,
    };

    // The header frame.
    forms::ComboBox *cmbcustName = nullptr;   // the sub-contractor
    forms::ComboBox *cmbcust = nullptr;       // the customer, "name=>city"
    forms::ComboBox *cmbPo = nullptr;         // the customer's order number
    forms::CommandButton *cmdPO = nullptr;
    forms::TextBox *txtentryno = nullptr;
    forms::TextBox *Text3 = nullptr;
    // Frame2, the requisition, is never shown on a work order.

    QString PartyType = QStringLiteral("Sub Contractor");
    // The customer last split from cmbcust; kept until the next split.
    QString PickedCustomerName;
    QString PickedCustomerCity;

    void Form_Load() override;
    void Command1_Click(int Index) override;

    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    bool validate() override;
    bool saverecord();
    void AddCity();
    void fillGrid();
    bool showrecord(const QString &query, const data::Params &params);
    void FillGirdCombo();
    void calTotal() override;
    void fillList() override { fillGrid(); }
    void printPO();

    // The lookups and the list, as the user's clicks reach them.
    void subContractorLookup();
    void customerOrderLookup();
    void linePick(int row, int col);
    void findListChoose();
    void subContractorFilterChanged();

    // A line's amount: the rate by the weight, or by the quantity when no weight is given.
    static double lineAmount(double quantity, double kg, double rate);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override;
    void toolbarCancel() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;
    void gridAfterEdit(int row, int col) override;

private:
    struct Line {
        std::int32_t item = 0;
        std::int32_t unit = 0;
        QString grade, process, size, rawSize;
        double quantity = 0, kg = 0, rate = 0, amount = 0, od = 0, id = 0, thk = 0;
    };
    // The work order as a save writes it, read from the screen in one pass.
    struct Order {
        QString number;
        std::int32_t subContractor = 0;
        std::int32_t customer = 0;
        double total = 0;
        std::vector<Line> lines;
    };

    void buildHeader();
    void buildDetail();
    void buildTerms();
    void buildFind();
    void attachEvents();

    Order readOrder();
    entry::Fields headFields() const;
    std::int32_t subContractorCode(const QString &name) const;
    bool numberUsed(data::Connection &connection, const QString &number, std::int32_t subContractor) const;
    void fillCustomers(bool byName);

    std::optional<Order> m_saving;   // the order being written, between saverecord and writeLines
    std::int32_t m_takenEntry = 0;
};
