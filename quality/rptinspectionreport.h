#pragma once
// rptInspectionreport: the register of the inward raw-material or the finished goods
// inspections of a period, of the company: all of them, one supplier's, or one item's, through
// Repoinspectionrm.rpt or Repoinspectionfg.rpt. Formula x carries the period.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

class rptInspectionreport : public PickReportScreen {
    Q_OBJECT
public:
    rptInspectionreport();

    forms::CheckBox *Check1 = nullptr;

    void cmdOk_Click() override;

protected:
    void CreateControls() override;
    QString partyLookupSql() const override;
    double partyCodeWidth() const override { return 2000; }
};
