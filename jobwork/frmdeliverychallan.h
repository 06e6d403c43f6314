#pragma once
// FRMDELIVERYCHALLAN: the job-work delivery challan that sends a customer's processed material
// back against the lines of the customer's material receipts. One InvHead row ("DC", "SUBCDC")
// with its InvDtl lines (jobwork/deliverychallan.h); each line lowers what its receipt line still
// holds (jobwork/pendingreturn.h).
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (the find frame, keeping its
// caption), 4 "PRINT", 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" and 7 "Close", never shown.
// A save writes head, lines, stock marks and the receipt lines' pending returns in one transaction,
// its numbers taken inside it.

#include "common/challanscreen.h"
#include "common/keyedlookup.h"
#include "jobwork/deliverychallan.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <optional>
#include <vector>

class FRMDELIVERYCHALLAN : public ChallanScreen {
    Q_OBJECT
public:
    FRMDELIVERYCHALLAN();

    // Columns of the line grid fa.
    enum GridColumn {
        ColSrNo = 0, ColPartNo = 1, ColDescription = 2, ColQty = 3, ColSize = 4, ColUnit = 5, ColWeight = 6,
        ColProcess = 7, ColRate = 8, ColAmount = 9, ColChallan = 10, ColGinNo = 11, ColGinDate = 12, ColSpare = 13,
        GridColumns = 14,
    };

    forms::Label *Label10 = nullptr;

    // The header, with the lines inside it.
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtdcno = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;
    forms::TextBox *cmbname = nullptr;
    forms::TextBox *txtpo = nullptr;
    forms::DTPicker *dtppo = nullptr;
    forms::TextBox *txtchallanno = nullptr;
    forms::TextBox *txtvehno = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::TextBox *TxtREMARK = nullptr;
    forms::TextBox *txtentryno = nullptr;   // hidden: the entry number of the challan shown

    // The find frame.
    forms::Frame *Frame3 = nullptr;
    forms::ComboBox *Combo2 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    forms::TextBox *cmbsubname = nullptr;
    forms::TextBox *txtveh = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;
    forms::Label *Label3 = nullptr;

    bool AllPartiesLookup = false;

    void Form_Load() override;

    void enabletext(bool on) override;
    void cleartext() override;
    bool validate() override;
    bool saverecord() override;
    void fillGrid() override;
    bool showrecord(const QString &query, const data::Params &params);
    void printdc();
    void FillGirdCombo();

    // The lookups and the list, as the user's keys and clicks reach them.
    void partyLookup();
    void vehicleLookup();
    void findPartyLookup() override;
    void itemPick(int row);
    void findListChoose() override;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void toolbarPrint() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;

private:
    // Shows the stored challan of the entry number.
    void showChallan(double entry);
    void buildHeader();
    void buildFind();
    void attachKeys();

    QString setting(const char *column) const;
    std::int32_t itemCode(int row) const;
    // A grid row as the challan stores it.
    // The codes of the lines' names, looked up together before the lines are read.
    struct LineCodes {
        KeyedLookup items{QStringLiteral("select productcode from ProductMaster where PartNo=? and Description=?"), 1};
        KeyedLookup units{QStringLiteral("select UnitCode from UnitMaster where UnitName=?"), 1};
        KeyedLookup processes{QStringLiteral("select processcode from ProcessMaster where processname=?"), 1};
    };
    jobwork::ChallanLine lineOf(int row, const LineCodes &codes) const;
    // The challan of the entry number shown, or 0 for a new one.
    std::int32_t ownEntry() const;
    // What the row may still return against its receipt line, the other rows quoting that line
    // taken off; null when the row quotes no receipt line.
    std::optional<double> pendingForRow(data::Connection &connection, std::int32_t customer, int row) const;
    // Message P for the row and what was available.
    QString pendingMessage(int row, double available) const;
    QString stockMessage(int row, double available) const;
    // The stock on hand of the item at the challan's date, this challan's own stored lines counted back.
    double stockForRow(std::int32_t item) const;

    void gridAfterEdit(int row);
    void gridKeyDown(int &KeyCode, int Shift);
    void showSizeBox(int row);
    void chainKeyPress(forms::Control *field, int &KeyAscii);
    void chainKeyDown(forms::Control *field, int &KeyCode);

    // The challan being written, between saverecord and writeLines.
    std::vector<jobwork::ChallanLine> m_lines;
    std::vector<int> m_lineRows;
    std::int32_t m_customer = 0;
    std::int32_t m_takenEntry = 0;
    std::int32_t m_takenNumber = 0;
};
