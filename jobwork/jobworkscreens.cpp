#include "jobwork/jobworkscreens.h"

#include "common/screenregistry.h"
#include "jobwork/frmmaterialreceipt.h"

void registerJobworkScreens() { registerScreen<frmMaterialReceipt>(QStringLiteral("frmMaterialReceipt")); }
