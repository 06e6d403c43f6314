#pragma once
// frmPO: the customers' purchase orders (the sales orders), of the kind "Excise" ("EI") or
// "Labour Charges" ("LI"). An order is entered with its lines, numbered within the year, found
// again, changed, deleted, released by the designated user and printed.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (the find frame), 4 "PRINT",
// 5 "EXIT"/"CANCEL"; 6 "SEARCH" and 7 "CLOSE" stand in the find frame. A save writes the head,
// the lines and the balance of every open line in one transaction, the entry number and the
// serial taken inside it.

#include "common/orderscreen.h"

#include <QString>
#include <optional>
#include <vector>

class frmPO : public OrderScreen {
    Q_OBJECT
public:
    frmPO();

    // Columns of the line grid fa.
    enum GridColumn {
        ColSrNo = 0, ColItemCode = 1, ColDescription = 2, ColOD = 3, ColID = 4, ColTHK = 5, ColPCD = 6,
        ColNH = 7, ColHD = 8, ColOther = 9, ColDisc = 10, ColSanvast = 11, ColSize = 12, ColQty = 13,
        ColUnit = 14, ColRate = 15, ColAmount = 16, ColClose = 17, ColSpare = 18, GridColumns = 19,
    };

    forms::ComboBox *cmbpotype = nullptr;

    // The head band.
    forms::ComboBox *cmbCustName = nullptr;
    forms::TextBox *txtsrno = nullptr;
    forms::DTPicker *OADAte = nullptr;
    forms::Frame *Frame2 = nullptr;
    forms::OptionButton *optflanse = nullptr;
    forms::OptionButton *optfabric = nullptr;
    forms::CommandButton *CommandButton1 = nullptr;   // "New Item"
    forms::TextBox *txtentryno = nullptr;             // hidden: the entry number of the order shown
    forms::TextBox *Text3 = nullptr;                  // hidden

    // The release frame in the head band.

    // The detail band: the lines, the floating size box, remarks, total, and the terms frame.
    forms::TextBox *txtRemark = nullptr;
    forms::ComboBox *cmbTax = nullptr;

    // The find frame.
    forms::DTPicker *DTPicker4 = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;

    // Read when the screen loads.
    QString CustomerPartyType = QStringLiteral("Customer");

    void Form_Load() override;

    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    bool validate() override;
    bool saverecord();
    void fillgrid1();
    bool showrecord(const QString &query, const data::Params &params);
    void FillGirdCombo();
    void hiddenCols(bool hidden);
    void calTotal() override;
    void fillList() override { fillgrid1(); }
    void printPO();
    void Command5_Click();

    // The lookups and the list, as the user's keys and clicks reach them.
    void customerLookup();
    void taxLookup();
    void itemLookup(int row);
    void findListChoose();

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
    // One line of the grid as it is saved.
    struct Line {
        int row = 0;
        double srno = 0;
        std::int32_t item = 0;
        std::optional<std::int32_t> unit;
        double quantity = 0, rate = 0, amount = 0;
        QString rem;
    };
    // The order as a save writes it, worked out from the screen in one pass.
    struct Order {
        QString number;
        std::int32_t customer = 0;
        std::int32_t taxLedger = 0;
        double total = 0;
        double tax = 0;
        std::vector<Line> lines;
    };

    void buildHeader(double top);
    void buildDetail(double top);
    void buildTerms();
    void buildFind(double top);
    void buildGrid();
    void attachKeys();

    entry::Fields headFields();
    // "LI" for the kind text "Labour Charges", else "EI".
    static QString kindCode(const QString &kindText);
    // The kind the find list and its choice work on: that of the kind box as last read.
    static QString listedKind();
    std::int32_t customerCode() const;
    // The order as the screen holds it; a line no master can name, or a serial given twice, is
    // the refusal said instead.
    std::optional<Order> readOrder(QString *refusal, forms::Control **focus, int *row);
    // The number is the customer's for another order of this year.
    bool duplicateNumber(data::Connection &connection, const QString &number, std::int32_t customer) const;
    // Why an edit may not be written: it changes what an invoice quotes. Empty when it may.
    QString quotedRefusal(data::Connection &connection, const Order &order) const;

    void gridAfterEdit(int row, int col) override;
    bool duplicateItem(int row, int col) const;
    void addBlankLineAfter(int row);
    void chainKeyPress(forms::Control *field, int &KeyAscii);
    void chainKeyDown(forms::Control *field, int &KeyCode);
    void takeKindText();
    void customerListChanged();
    double ledgerRate(const QString &ledgerName) const;

    std::vector<forms::Control *> m_headChain, m_termsChain;
    std::optional<Order> m_saving;        // the order being written, between saverecord and writeLines
    std::int32_t m_takenEntry = 0;
    double m_takenSerial = 0;
    // The number and customer an edited order had before the save: the orders sharing them may
    // get invoices back.
    QString m_earlierNumber;
    std::int32_t m_earlierCustomer = 0;
};
