/*
 * Once the user has answered yes, clears the report formulas and empties the work tables of the
 * company database.
 */
#include "common/reportworktables.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "state/runstate.h"

void EmptyReportWorkTables()
{
    if (forms::MsgBox(QStringLiteral("refresh data?"), forms::vbYesNo) != forms::vbYes)
        return;
    try {
        for (int i = 0; i < 7; ++i)
            ClearReportFormulas();
        // No transaction is opened here: an error at one table ends the loop, and those listed
        // after it keep their rows.
        for (const char *table : {"tmpcommen", "tmpcommenITEMDTL", "tmpcommenVENDER", "tmpcommenLEDGER",
                                  "tmpcommenSUMMERY", "tmpcommenGROUP", "tmpcommenOUTIN"})
            run::CompanyConnection().execute(QStringLiteral("delete from ") + QString::fromLatin1(table));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
