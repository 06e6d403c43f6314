#pragma once
// rptannexure: Annexure IV of 57F4 job work (subcontract/annexure4.h) for the period of its two
// date pickers, built into tmpcommen and printed on "annexure5.rpt" with the period in its
// heading. The excise launcher opens it as a window of its own. The option buttons and the party
// list select nothing.

#include "common/annexurescreen.h"

class rptannexure : public AnnexureScreen {
    Q_OBJECT
public:
    rptannexure();

    forms::Label *lblHeading = nullptr;   // "For 57F4"

protected:
    void CreateControls() override;
    void build(const rt::Date &from, const rt::Date &to) override;
    Report report() const override;
};
