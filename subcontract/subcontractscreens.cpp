/*
 * Enters each of the six sub-contracting screens in the screen registry under a string spelled
 * exactly like its class, so a screen added to this area needs both its include and a line here.
 */
#include "subcontract/subcontractscreens.h"

#include "common/screenregistry.h"
#include "subcontract/frm57a4.h"
#include "subcontract/frmoutwardpacking.h"
#include "subcontract/frmpackingslip.h"
#include "subcontract/rptchallanreg.h"
#include "subcontract/frminwmain.h"
#include "subcontract/rptannexure.h"

void registerSubcontractScreens()
{
    registerScreen<frm57A4>(QStringLiteral("frm57A4"));
    registerScreen<rptChallanReg>(QStringLiteral("rptChallanReg"));
    registerScreen<FrmOutwardPacking>(QStringLiteral("FrmOutwardPacking"));
    registerScreen<FrmPackingSlip>(QStringLiteral("FrmPackingSlip"));
    registerScreen<frmInwMain>(QStringLiteral("frmInwMain"));
    registerScreen<rptannexure>(QStringLiteral("rptannexure"));
}
