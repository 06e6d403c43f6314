#pragma once
// frmMaterialReceipt: the goods-inward note (GIN) of material a customer sends in for labour-charge
// job work, against the customer's "LI" order and the customer's own challan. One InvHead row
// ("Material Receipt", "MR") with its InvDtl lines; each line keeps what is still to be returned
// (jobwork/pendingreturn.h).
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (the find frame, keeping its
// caption), 4 "PRINT" (nothing), 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" (never shown) and
// 7 "CANCEL". A save writes head, lines, pending returns and stock marks in one transaction, its
// numbers taken inside it.

#include "common/challanscreen.h"
#include "jobwork/pendingreturn.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <optional>
#include <vector>

class frmMaterialReceipt : public ChallanScreen {
    Q_OBJECT
public:
    frmMaterialReceipt();

    // Columns of the line grid fa.
    enum GridColumn {
        ColSrNo = 0, ColPartNo = 1, ColDescription = 2, ColQty = 3, ColWeight = 4, ColProdCode = 5, ColRate = 6,
        ColAmount = 7, ColChallan = 8, ColProcess = 9, ColSize = 10, ColSpare = 11, GridColumns = 12,
    };

    forms::Label *Label10 = nullptr;
    forms::Frame *Frame1 = nullptr;

    // The header.
    forms::Frame *frmHeader = nullptr;
    forms::TextBox *cmbname = nullptr;
    forms::TextBox *txtdcno = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;
    forms::TextBox *cmbpo = nullptr;
    forms::DTPicker *DTPicker5 = nullptr;
    forms::TextBox *txtchallanno = nullptr;
    forms::DTPicker *DTPicker4 = nullptr;
    forms::ComboBox *cmbprocess = nullptr;
    forms::TextBox *txtdono = nullptr;
    forms::TextBox *txtvehno = nullptr;
    forms::CheckBox *Check1 = nullptr;      // "Billable": outside the frame's visible area
    forms::TextBox *txtentryno = nullptr;   // hidden: the entry number of the receipt shown

    // The lines.
    forms::Frame *frmDetail = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::TextBox *TXTREMARK = nullptr;

    // The find frame.
    forms::Frame *Frame3 = nullptr;
    forms::ComboBox *Combo2 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    forms::ComboBox *cmbsubname = nullptr;
    forms::ComboBox *txtbill = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;
    forms::Label *Label3 = nullptr;

    // Read when the screen loads.
    bool AllPartiesLookup = false;

    void Form_Load() override;

    void enabletext(bool on) override;
    void cleartext() override;
    bool validate() override;
    bool saverecord() override;
    void fillGrid() override;
    bool showrecord(const QString &query, const data::Params &params);
    void FillGirdCombo();

    // The lookups and the list, as the user's keys and clicks reach them.
    void customerLookup();
    void orderLookup();
    void vehicleLookup();
    void findPartyLookup() override;
    void itemPick(int row);
    void findListChoose() override;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;

private:
    // One grid line as the save writes it.
    struct Line {
        int row = 0;
        std::int32_t item = 0;
        std::int32_t process = 0;
        double quantity = 0, weight = 0, rate = 0, amount = 0;
    };
    // The receipt as the screen holds it, read in one pass before the write.
    struct Receipt {
        std::int32_t customer = 0;
        std::int32_t process = 0;
        QString challanNo;
        rt::Date date;
        std::vector<Line> lines;
    };

    // Shows the stored receipt of the entry number.
    void showEntry(double entry);
    void buildHeader();
    void buildDetail();
    void buildFind();
    void attachKeys();

    QString setting(const char *column) const;
    // ReceiptYearFilter: the material receipts dated within the financial year.
    QString yearFilter() const;
    data::Params yearParams() const;
    std::int32_t proposedNumber(data::Connection &connection) const;
    // The lines as the save writes them; a line no item names is the refusal said instead.
    std::optional<Receipt> readReceipt(data::Connection &connection, QString *refusal, int *row) const;
    // Why an edit may not be written: a challan quotes a line it drops or changes. Empty when it may.
    QString quotedRefusal(data::Connection &connection, std::int32_t entry, const Receipt &receipt, double number) const;
    jobwork::ReceiptLineKey lineKey(const Line &line, double number) const;

    void gridAfterEdit(int row);
    void gridKeyDown(int &KeyCode, int Shift);
    void gridKeyPress(int &KeyAscii);
    void renumberLines();
    void showSizeBox(int row);
    void chainKeyPress(forms::Control *field, int &KeyAscii);
    void chainKeyDown(forms::Control *field, int &KeyCode);

    std::optional<Receipt> m_saving;   // the receipt being written, between saverecord and writeLines
    std::int32_t m_takenEntry = 0;
    std::int32_t m_takenNumber = 0;
    std::int32_t m_proposedNumber = 0;   // what ADD proposed
};
