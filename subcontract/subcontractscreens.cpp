#include "subcontract/subcontractscreens.h"

#include "common/screenregistry.h"
#include "subcontract/frm57a4.h"
#include "subcontract/frminwmain.h"
#include "subcontract/rptannexure.h"

void registerSubcontractScreens()
{
    registerScreen<frm57A4>(QStringLiteral("frm57A4"));
    registerScreen<frmInwMain>(QStringLiteral("frmInwMain"));
    registerScreen<rptannexure>(QStringLiteral("rptannexure"));
}
