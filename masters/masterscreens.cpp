/*
 * Adds the party screen class to the screen registry under a text key.
 */
#include "masters/masterscreens.h"

#include "common/screenregistry.h"
#include "masters/frmpartymaster.h"

void registerMasterScreens()
{
    registerScreen<frmpartyMaster>(QStringLiteral("frmpartyMaster"));
}
