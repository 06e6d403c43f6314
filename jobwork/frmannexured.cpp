/*
 * Supplies what AnnexureScreen asks of one annexure: the window's design, the fill for a date
 * range under the current company, and the report that prints it.
 */
#include "jobwork/frmannexured.h"

#include "jobwork/annexured.h"
#include "state/runstate.h"

frmAnnexureD::frmAnnexureD() : AnnexureScreen(QStringLiteral("frmAnnexureD")) {}

void frmAnnexureD::CreateControls() { designAnnexure(QStringLiteral("ANNEXURE D"), 4300, 0); }

void frmAnnexureD::build(const rt::Date &from, const rt::Date &to)
{
    jobwork::FillAnnexureD(run::CompanyConnection(), run::CompanyCode, from, to);
}

AnnexureScreen::Report frmAnnexureD::report() const
{
    return {.file = QStringLiteral("rptAnnexureD.rpt"), .title = QStringLiteral("Register")};
}
