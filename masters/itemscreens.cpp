/*
 * Adds the item and unit screen classes to the screen registry, each under a text key.
 */
#include "masters/itemscreens.h"

#include "common/screenregistry.h"
#include "masters/frmproductmast.h"
#include "masters/frmunitmaster.h"

void registerItemScreens()
{
    registerScreen<frmProductmast>(QStringLiteral("frmProductmast"));
    registerScreen<frmUnitMaster>(QStringLiteral("frmUnitMaster"));
}
