#include "salesreg/salesregscreens.h"

#include "common/screenregistry.h"
#include "salesreg/rptsalesreg.h"

void registerSalesRegisterScreens() { registerScreen<rptSalesReg>(QStringLiteral("rptSalesReg")); }
