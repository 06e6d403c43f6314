#pragma once
// FRMPROCESSSHEETMASTER: the process sheet of an item for a party, its route of steps, each a
// process, the machine that does it and the check made there.

#include "production/planningscreen.h"

class FRMPROCESSSHEETMASTER : public PlanningScreen {
    Q_OBJECT
public:
    enum Column { SrNoCol = 0, ProcessCol = 1, MachineCol = 2, CheckPointCol = 3 };

    FRMPROCESSSHEETMASTER();

    forms::TextBox *partno1 = nullptr;       // "Product No"
    forms::TextBox *txtItemDesc = nullptr;   // "Item Description"
    forms::TextBox *txtpartyname = nullptr;  // "Party Name"
    forms::CheckBox *chkcopypaste = nullptr; // "Copy Paste Entry"

    void CreateControls() override;
    void cleartext() override;
    bool validate() override;
    bool saverecord() override;

protected:
    QString headTable() const override { return QStringLiteral("PROCESSSHEETHEAD"); }
    std::optional<QString> removeDocument(data::Connection &connection, int entryNo) override;
    void cellButtonClicked(int row, int col) override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void showHead(const entry::Record &head) override;
    QString linesStatement() const override;
    void showLine(int row, const data::Recordset &line) override;
    void afterAdd() override { partno1->SetFocus(); }

private:
    void partno1_KeyPress(int &KeyAscii);
    void txtpartyname_KeyPress(int &KeyAscii);
};
