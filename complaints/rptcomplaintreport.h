#pragma once
// rptComplaintReport: previews the complaints of a period by date, for one customer, or for one
// item (by the item's PartNo, which a complaint stores), through rptComplaintReport.rpt and
// RptEnquiryEntry.rpt. Formula x carries the period.

#include "common/registerscreen.h"

class rptComplaintReport : public PickReportScreen {
    Q_OBJECT
public:
    rptComplaintReport();

    void Form_Load() override;
    void Form_Resize() override;
    void cmdOk_Click() override;

protected:
    void CreateControls() override;
    QString partyLookupSql() const override;
};
