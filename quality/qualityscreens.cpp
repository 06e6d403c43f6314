/*
 * Ties each quality screen class to a text name in a single function. Each string repeats its
 * class name letter for letter, mixed case included, so renaming a class means changing both the
 * template argument and the string on its line.
 */
#include "quality/qualityscreens.h"

#include "common/screenregistry.h"
#include "quality/frminspectionreport.h"
#include "quality/frminspectionrpt.h"
#include "quality/frmtest.h"
#include "quality/inspectionscreen.h"
#include "quality/rptinspectionreport.h"
#include "quality/frmtestitemquality.h"

void registerQualityScreens()
{
    registerScreen<FrmInspectionReport>(QStringLiteral("FrmInspectionReport"));
    registerScreen<frminspectionrpt>(QStringLiteral("frminspectionrpt"));
    registerScreen<frmtest>(QStringLiteral("frmtest"));
    registerScreen<frmTESTITEMQUALITY>(QStringLiteral("frmTESTITEMQUALITY"));
    registerScreen<FRMINWARDGOODSINSPECTION>(QStringLiteral("FRMINWARDGOODSINSPECTION"));
    registerScreen<FRMFINISHEDGOODSINSPECTION>(QStringLiteral("FRMFINISHEDGOODSINSPECTION"));
    registerScreen<rptInspectionreport>(QStringLiteral("rptInspectionreport"));
}
