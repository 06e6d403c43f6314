#pragma once
// FRMCRMENTRY: the daily production entry. It is made against one open schedule line: the grid
// starts with the steps of the item's process sheet for the line's party, and each step records
// what was accepted, rejected and sent for rework, the check's answer, the employee and the date.
// The line is closed while an entry names its schedule, item and party.

#include "production/planningscreen.h"

class FRMCRMENTRY : public PlanningScreen {
    Q_OBJECT
public:
    enum Column {
        SrNoCol = 0, ProcessCol = 1, MachineCol = 2, BalQtyCol = 3, AccQtyCol = 4, RejCol = 5, ReworkCol = 6,
        CheckCol = 7, EmployeeCol = 8, EntryDateCol = 9, RemarkCol = 10
    };

    FRMCRMENTRY();

    forms::TextBox *partno1 = nullptr;          // "Product No": a key opens the schedule picker
    forms::TextBox *txtItemDesc = nullptr;      // "Item Description"
    forms::TextBox *txtpartyname = nullptr;     // "Party Name"
    forms::TextBox *TXTSCHEDULEQTY = nullptr;   // "Schedule Qty"
    forms::TextBox *txtscheduleno = nullptr;    // the picked line's schedule
    forms::TextBox *txtbatchno = nullptr;       // "Batch no"

    // The picked line's item and party.
    int PickedItem = 0;
    int PickedParty = 0;

    void CreateControls() override;
    void Form_Load() override;
    bool validate() override;
    bool saverecord() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void FillGirdCombo();
    void LoadProcessSteps();

protected:
    QString headTable() const override { return QStringLiteral("CRMHEAD"); }
    std::optional<QString> removeDocument(data::Connection &connection, int entryNo) override;
    bool typingDiscarded(int col) const override { return col == ProcessCol || col == MachineCol; }
    void afterCellEdit(int row) override;
    void cellButtonClicked(int row, int col) override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void toolbarView() override;
    void showHead(const entry::Record &head) override;
    QString linesStatement() const override;
    void showLine(int row, const data::Recordset &line) override;
    void afterAdd() override { partno1->SetFocus(); }

private:
    void partno1_KeyPress(int &KeyAscii);
    // A step's number, process and machine, as the sheet and the entry show them.
    void showStep(int row, const data::Recordset &step);
};
