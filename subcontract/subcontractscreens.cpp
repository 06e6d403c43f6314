#include "subcontract/subcontractscreens.h"

#include "common/screenregistry.h"
#include "subcontract/frm57a4.h"

void registerSubcontractScreens() { registerScreen<frm57A4>(QStringLiteral("frm57A4")); }
