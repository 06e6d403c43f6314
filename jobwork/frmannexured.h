#pragma once
// frmAnnexureD: Annexure D of labour-charge work (jobwork/annexured.h) for the period of its two
// date pickers, built into tmpcommen and printed on "rptAnnexureD.rpt". The excise launcher opens
// it as a window of its own. The option buttons and the party list select nothing.

#include "common/annexurescreen.h"

class frmAnnexureD : public AnnexureScreen {
    Q_OBJECT
public:
    frmAnnexureD();

protected:
    void CreateControls() override;
    void build(const rt::Date &from, const rt::Date &to) override;
    Report report() const override;
};
