/*
 * Pairs three screen classes with text keys in the screen registry; each key spells its class name
 * exactly, capitals included.
 */
#include "complaints/complaintsscreens.h"

#include "common/screenregistry.h"
#include "complaints/frmcomplententry.h"
#include "complaints/frmfeddbkentry.h"
#include "complaints/rptcomplaintreport.h"

void registerComplaintsScreens()
{
    registerScreen<frmcomplententry>(QStringLiteral("frmcomplententry"));
    registerScreen<FrmFeddBkEntry>(QStringLiteral("FrmFeddBkEntry"));
    registerScreen<rptComplaintReport>(QStringLiteral("rptComplaintReport"));
}
