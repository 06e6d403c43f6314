#pragma once
// rptoutstandingduedate, "outstanding duedate Register": the bills of a period with what vouchers
// settled, the balance, credit days and the age band of the balance, for one party, customers,
// suppliers or every document.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

class rptoutstandingduedate : public PartyPeriodScreen {
    Q_OBJECT
public:
    rptoutstandingduedate();

    forms::Frame *FRAMPARTY = nullptr;
    forms::CheckBox *chkoutstanding = nullptr, *CHKSUMMARY = nullptr;
    forms::OptionButton *opcust = nullptr, *optall = nullptr, *OptCust = nullptr, *optsup = nullptr;
    forms::CommandButton *Command2 = nullptr;

    void Form_Load() override;
    void cleartext() override;
    void cmdOk_Click() override;

protected:
    void CreateControls() override;
    QString partyLookupSql() const override;
};
