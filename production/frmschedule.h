#pragma once
// frmSchedule: production schedules. Each line names an item that has a process sheet, the party
// it is made for, the quantity and the planned start and end; a line stays open until a daily
// entry names it.

#include "production/planningscreen.h"

class frmSchedule : public PlanningScreen {
    Q_OBJECT
public:
    enum Column {
        SrNoCol = 0, ItemCol = 1, DescriptionCol = 2, QtyCol = 3, PartyCol = 4, StartCol = 5, EndCol = 6, RemarkCol = 7
    };

    frmSchedule();

    void CreateControls() override;
    bool validate() override;
    bool saverecord() override;

protected:
    QString headTable() const override { return QStringLiteral("ScheduleHEAD"); }
    std::optional<QString> removeDocument(data::Connection &connection, int entryNo) override;
    bool typingDiscarded(int col) const override { return col == ItemCol || col == DescriptionCol; }
    void cellButtonClicked(int row, int col) override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    QString linesStatement() const override;
    void showLine(int row, const data::Recordset &line) override;
    void afterAdd() override { dtpEntDt->SetFocus(); }
};
