#include "app/utilities/utilities.h"

#include "app/utilities/frmbackupmanual.h"
#include "app/utilities/frmmyutility1.h"
#include "app/utilities/frmutility.h"
#include "common/screenregistry.h"

void registerUtilityScreens()
{
    registerScreen<frmUtility>(QStringLiteral("frmUtility"));
    registerScreen<frmbackupmanual>(QStringLiteral("frmbackupmanual"));
    registerScreen<FRMMYUTILITY1>(QStringLiteral("FRMMYUTILITY1"));
}
