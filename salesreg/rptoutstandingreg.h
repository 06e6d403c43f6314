#pragma once
// rptOutStandingReg, "Outstanding Register": the company's bills of a period against the voucher
// lines that settle them, each with the bill's remaining balance; every bill, a customer's or a
// supplier's bills, or the bills still open.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

class rptOutStandingReg : public PartyPeriodScreen {
    Q_OBJECT
public:
    rptOutStandingReg();

    forms::OptionButton *optall = nullptr, *OptCust = nullptr, *optsup = nullptr, *OptSummary = nullptr;

    void Form_Load() override;
    void cleartext() override;
    void cmdOk_Click() override;

protected:
    void CreateControls() override;
    QString partyLookupSql() const override;
};
