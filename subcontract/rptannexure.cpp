/*
 * Supplies what AnnexureScreen asks of this screen through its overrides: a heading and design
 * size, the fill of the Annexure IV rows for the period handed in, and the description of the
 * report that prints them.
 */
#include "subcontract/rptannexure.h"

#include "state/runstate.h"
#include "subcontract/annexure4.h"

rptannexure::rptannexure() : AnnexureScreen(QStringLiteral("rptannexure")) {}

void rptannexure::CreateControls()
{
    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("For 57F4"));
    lblHeading->setFontBold(true);
    lblHeading->Move(120, 120, 6960, 330);
    designAnnexure(QStringLiteral("Annexure"), 4800, 400);
}

void rptannexure::build(const rt::Date &from, const rt::Date &to)
{
    subcontract::FillAnnexureIV(run::CompanyConnection(), run::CompanyCode, from, to);
}

AnnexureScreen::Report rptannexure::report() const
{
    return {.file = QStringLiteral("annexure5.rpt"),
            .title = QStringLiteral("Inward Outward Register"),
            .ownConnection = true,
            .periodFormula = true};
}
