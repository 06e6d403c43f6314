#pragma once
// frmGINEntry: the goods inward note ("AgPO"): one supplier challan received against open lines
// of the supplier's orders, with the quantities accepted and rejected. A save writes the head,
// the lines, the quoted order lines' open quantities, the lines' unbilled quantities and the
// stock marks in one transaction, the entry number (and with automatic numbering the note
// number) taken inside it.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (the find frame), 4 "PRINT",
// 5 "EXIT"/"CANCEL"; 6 "SEARCH" and 7 "CLOSE" stand in the find frame; Command2 "Print" beside.

#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "purchase/supplierbalance.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class frmGINEntry : public EntryScreen {
    Q_OBJECT
public:
    frmGINEntry();

    enum GridColumn {
        ColItemCode = 0, ColDescription = 1, ColPoQty = 2, ColRate = 3, ColChlnQty = 4, ColRejQty = 5, ColOkQty = 6,
        ColBalQty = 7, ColSize = 8, ColPoNo = 9, ColPoDate = 10, ColPoSrNo = 11, ColAmount = 12, ColRem = 13,
        GridColumns = 14,
    };

    forms::Label *lblHeading = nullptr;
    forms::CommandButton *Command2 = nullptr;   // "Print"
    forms::Frame *frmMain = nullptr;

    forms::Frame *frmHeader = nullptr;
    forms::ComboBox *cmbCustName = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::TextBox *txtginno = nullptr;
    forms::DTPicker *dtpgindt = nullptr;
    forms::TextBox *txtPO = nullptr;
    forms::CommandButton *cmdpoNo = nullptr;
    forms::DTPicker *dtppodt = nullptr;
    forms::TextBox *txtChallnNo = nullptr;
    forms::DTPicker *dtpchallndt = nullptr;

    forms::Frame *frmDetail = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::TextBox *TXTREMARK = nullptr;
    forms::TextBox *txtTotal = nullptr;

    forms::Frame *Frame1 = nullptr;
    forms::ComboBox *Combo2 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::ComboBox *txtsuppname = nullptr;
    forms::ComboBox *txtchallanno = nullptr;
    forms::ComboBox *txtveh = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;

    // The note's entry number, and whether the supplier lookups list every party.
    std::int32_t EntryNo = 0;
    bool AllParties = false;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;

    void enabletext(bool on);
    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    bool validate() override;
    bool saverecord();
    void fillGrid();
    bool showrecord(const QString &query, const data::Params &params);
    void FillGirdCombo() {}
    void calTotal();
    void FillTmpGIRN();
    // The three prints: after a save (the report password set), the toolbar's PRINT, the
    // "Print" button (its own selection text).
    enum class PrintFrom { Save, Toolbar, PrintButton };
    void printNote(PrintFrom from);
    // The selection of the note shown.
    QString selectionFormula(PrintFrom from) const;

    // The open lines of the supplier's orders the line pick and the order-line lookup list, with
    // the columns given (%1).
    QString openLinesQuery() const;

    void supplierLookup();
    void orderLookup();
    void orderLineLookup();
    void findSupplierLookup();
    void linePick(int row);
    void findListChoose();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void toolbarPrint() override;
    void toolbarCancel() override;
    void toolbarOther(int Index) override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;

private:
    struct Line {
        int row = 0;
        std::int32_t item = 0, unit = 0;
        QString description, size, orderNo, rem;
        double poQty = 0, rate = 0, received = 0, rejected = 0, accepted = 0, balance = 0, amount = 0, poSrNo = 0;
        rt::Variant orderDate;
    };
    struct Note {
        std::int32_t supplier = 0;
        double number = 0;
        double total = 0;
        std::vector<Line> lines;
    };

    void buildHeader();
    void buildDetail();
    void buildFind();
    void attachKeys();
    QString setting(const char *column) const;
    Note readNote() const;
    entry::Fields headFields();
    // Another note of the supplier with the challan number; `self` is the save's own, written already.
    bool duplicateChallan(data::Connection &connection, std::int32_t supplier, std::int32_t self = 0) const;
    // Why an edit may not be written: it changes what a supplier bill quotes. Empty when it may.
    QString billedRefusal(data::Connection &connection, const Note &note) const;

    void gridAfterEdit(int row, int col);
    void chainKeyPress(forms::Control *field, int &KeyAscii);
    void chainKeyDown(forms::Control *field, int &KeyCode);

    std::optional<Note> m_saving;
    std::int32_t m_takenEntry = 0;
    double m_takenNumber = 0;
    // The order lines the note's stored lines quote, found before its head is written anew.
    std::vector<purchase::OrderLineKey> m_storedOrderLines;
};
